// The "OK" of the request to check the standard settings opens the settings dialog
// of the main window (the command "Standardeinstellungen").
#pragma once

namespace wellar {

class TForm1;

// Installs the opening for `fenster`; nullptr removes it (before the window goes).
void oeffneEinstellungenNachPruefhinweis(TForm1* fenster);

} // namespace wellar
