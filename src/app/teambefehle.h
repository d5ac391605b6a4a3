// Commands of team competitions and the hooks they install in lower subsystems.
#pragma once

class QWidget;

namespace wellar {

class TForm1;
struct ProgramContext;
namespace meet {
class DialogAnlegenUmgebung;
}

void registriereTeamBefehle(TForm1& fenster);

// A new team competition meet gets its programme from the team set-up dialog.
void setzeDmsEinrichtung(meet::DialogAnlegenUmgebung& umgebung, ProgramContext& ctx, QWidget* parent);

} // namespace wellar
