// The participant list commands: "Teilnehmerliste" and "Melde-Bestätigung" of the
// print menus and their export counterparts.
#pragma once

namespace wellar {

class TForm1;

void registriereTeilnehmerlistenBefehle(TForm1& fenster);

} // namespace wellar
