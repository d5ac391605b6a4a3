// Commands of the swimmers, relay teams and handicap classes.
#pragma once

namespace wellar {

class TForm1;

void registrierePersonenBefehle(TForm1& fenster);

} // namespace wellar
