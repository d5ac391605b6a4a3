// The club commands and the club services the person dialogs use.
#pragma once

namespace wellar {

class TForm1;

void registriereVereinsBefehle(TForm1& fenster);

} // namespace wellar
