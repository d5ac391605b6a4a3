// Commands of the sort dialog: entry list, results protocol, test protocol, final
// times as entry times and deleting final times; and the parts of the protocol sort
// that the main window provides.
#pragma once

namespace wellar {

class Meet;
class TForm1;

void registriereSortierBefehle(TForm1& fenster);

// Deletes every TestProt.001 .. TestProt.200 of the meet folder, in any spelling.
void LoescheTestprotokolle(const Meet& meet);

} // namespace wellar
