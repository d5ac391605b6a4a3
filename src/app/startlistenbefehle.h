// Commands of the start list: print, time plan, export and heat results.
#pragma once

namespace wellar {

class TForm1;

void registriereStartlistenBefehle(TForm1& fenster);

} // namespace wellar
