// The commands of the results protocol printout: "Protokoll" and "Siegerehrung"
// of the print menus and their dashboard buttons.
#pragma once

namespace wellar {

class TForm1;

void registriereProtokollBefehle(TForm1& fenster);

} // namespace wellar
