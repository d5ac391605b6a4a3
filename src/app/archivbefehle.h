// The archive commands of the main menu (swimmer, judges and club archives) and the
// entry fee dialog with the fee hooks of the exports and printouts.
#pragma once

namespace wellar {

class TForm1;

void registriereArchivBefehle(TForm1& f);

} // namespace wellar
