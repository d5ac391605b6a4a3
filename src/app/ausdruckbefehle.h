// The commands of the dialog "Ausdruck": event order, withdrawals, ENM lists,
// rejected entries, records, competition settings, judges list and entry counts.
// A kind whose writer is not installed keeps its menu items disabled.
#pragma once

namespace wellar {

class TForm1;

void registriereAusdruckBefehle(TForm1& fenster);

} // namespace wellar
