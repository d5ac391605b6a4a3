// Commands of the times tools: heat offsets and the swim-off merge, and the
// installation of the tools into the hooks of the heat overview and the entry
// correction.
#pragma once

namespace wellar {

class TForm1;

void registriereZeitwerkzeugBefehle(TForm1& fenster);

} // namespace wellar
