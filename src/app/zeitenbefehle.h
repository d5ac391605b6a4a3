// Commands of the times entry.
#pragma once

namespace wellar {

class TForm1;

void registriereZeitenBefehle(TForm1& fenster);

} // namespace wellar
