// The judges panel commands: "Kampfgericht", "Kampfgericht exportieren",
// "Kampfrichter" and "Kampfrichter-QR-Codes", and the judges dialogs that the club
// dialog and the entries export open.
#pragma once

namespace wellar {

class TForm1;

void registriereKampfgerichtBefehle(TForm1& fenster);

} // namespace wellar
