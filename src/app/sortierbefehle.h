// Commands of the sort dialog: entry list, results protocol, test protocol, final
// times as entry times and deleting final times; and the parts of the protocol sort
// that the main window provides.
#pragma once

namespace wellar {

class TForm1;

void registriereSortierBefehle(TForm1& fenster);

} // namespace wellar
