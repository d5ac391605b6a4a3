#include "teambefehle.h"

#include "hauptfenster.h"
#include "meet/neueveranstaltung.h"
#include "teams/tdms_initialisieren.h"

namespace wellar {

void registriereTeamBefehle(TForm1& f) {
    (void)f;
}

void setzeDmsEinrichtung(meet::DialogAnlegenUmgebung& umgebung, ProgramContext& ctx, QWidget* parent) {
    umgebung.dms = [&ctx, parent](const QString& meetFolder) { return teams::dmsEinrichten(ctx, meetFolder, parent); };
}

} // namespace wellar
