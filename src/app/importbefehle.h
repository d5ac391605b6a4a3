// Commands of the entry, result and announcement import.
#pragma once

namespace wellar {

class TForm1;

void registriereImportBefehle(TForm1& fenster);

} // namespace wellar
