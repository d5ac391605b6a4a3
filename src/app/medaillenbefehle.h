// The medal table commands "Medaillenspiegel" and "Medaillenspiegel exportieren",
// and "Dashboard konfigurieren".
#pragma once

namespace wellar {

class TForm1;

void registriereMedaillenBefehle(TForm1& fenster);

} // namespace wellar
