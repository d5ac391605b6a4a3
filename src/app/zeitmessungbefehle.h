// Commands of the time takeover from timing files.
#pragma once

namespace wellar {

class TForm1;

// "automatische Zeiten" and the heat overview's "einlesen".
void registriereZeitmessungBefehle(TForm1& fenster);

} // namespace wellar
