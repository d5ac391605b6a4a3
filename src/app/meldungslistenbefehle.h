// The entry list commands: "Meldungsliste" of the print menu and the dashboard,
// "Meldungsliste exportieren", and the open-water items "Meldeergebnis" /
// "Meldeergebnis exportieren" (the start list by start waves).
#pragma once

namespace wellar {

class TForm1;

void registriereMeldungslistenBefehle(TForm1& fenster);

} // namespace wellar
