#include "teambefehle.h"

#include "befehle.h"
#include "hauptfenster.h"
#include "heats/tsortieren_st.h"
#include "meet/neueveranstaltung.h"
#include "teams/tdms_initialisieren.h"
#include "teams/teingabemannschaft.h"
#include "teams/trotationsverfahren.h"

#include <QApplication>

namespace wellar {

void registriereTeamBefehle(TForm1& f) {
    // "Mannschafts-Aufstellung": the swimmers of a club's team entries.
    f.registriereBefehl(QStringLiteral("MannschaftsAufstellung1Click"), [&f](QObject*) {
        Befehlsart art;
        art.sperre = Sperrmodus::Registriert;
        f.fuehreAus(art, [&f] {
            teams::TEingabeMannschaft dialog(f.meet(), &f);
            dialog.Scalieren();
            dialog.exec();
        });
    });

    // The rotation of the start-list sorting.
    setzeRotation([&f](int vonWk, int bisWk) {
        teams::TRotationsverfahren dialog(f.meet(), QApplication::activeWindow());
        dialog.vonWk = vonWk;
        dialog.bisWk = bisWk;
        dialog.Scalieren();
        return dialog.exec() == QDialog::Accepted;
    });
}

void setzeDmsEinrichtung(meet::DialogAnlegenUmgebung& umgebung, ProgramContext& ctx, QWidget* parent) {
    umgebung.dms = [&ctx, parent](const QString& meetFolder) { return teams::dmsEinrichten(ctx, meetFolder, parent); };
}

} // namespace wellar
