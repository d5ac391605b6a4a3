// The special-text commands: the menu item "Sondertexte" and the manager behind
// the "Sondertexte" buttons of the print dialogs.
#pragma once

namespace wellar {

class TForm1;

void registriereSondertextBefehle(TForm1& fenster);

} // namespace wellar
