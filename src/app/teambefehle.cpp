#include "teambefehle.h"

#include "befehle.h"
#include "hauptfenster.h"
#include "heats/tsortieren_st.h"
#include "meet/neueveranstaltung.h"
#include "teams/tdms_initialisieren.h"
#include "teams/teingabemannschaft.h"
#include "teams/tdms_104dlg.h"
#include "teams/tdms_111dlg.h"
#include "protocol/protokollexportteil.h"
#include "hinweis.h"
#include "teams/trotationsverfahren.h"

#include <QApplication>

namespace wellar {

namespace {

// A result sheet dialog under the workstation registration; refused while swim-off
// results are not worked in.
template <typename Dialog>
void zeigeErgebnisformular(TForm1& f) {
    Befehlsart art;
    art.sperre = Sperrmodus::Registriert;
    f.fuehreAus(art, [&f] {
        Dialog dialog(f.meet(), &f.druckauftraege(), &f);
        dialog.Scalieren();
        if (NachschwimmerDateiVorhanden(f.meet())) {
            ZeigeMeldung(kNachschwimmerNichtEingearbeitet, 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
            return;
        }
        dialog.Start = true;
        dialog.exec();
    });
}

} // namespace

void registriereTeamBefehle(TForm1& f) {
    // "DSV-Form 104" / "DSV-Form 105": the team result sheets; the masters programme
    // has none and uses the participant list.
    f.registriereBefehl(QStringLiteral("DSVForm1041Click"), [&f](QObject* sender) {
        if (f.meet().titelSatz().DMSVeranstaltung && f.meet().anzahlWettkaempfe() == 24) {
            ZeigeMeldung(QStringLiteral("Beim DMS der Masters\nwählen Sie bitte den\n\nAusdruck der Teilnehmerliste\n\nin der "
                                        "Version\n\"Endzeit, Punkte, Vereinsangaben\" mit \"Punkteaddition\""),
                         1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, false);
            f.befehl(QStringLiteral("Teilnehmerliste1Click"), sender);
            return;
        }
        zeigeErgebnisformular<teams::TDMS_104Dlg>(f);
    });

    // "DSV-Form 111" / "DSV-Form 106": the youth team result sheets.
    f.registriereBefehl(QStringLiteral("DSVForm1111Click"), [&f](QObject*) { zeigeErgebnisformular<teams::TDMS_111Dlg>(f); });

    // "Mannschafts-Aufstellung": the swimmers of a club's team entries.
    f.registriereBefehl(QStringLiteral("MannschaftsAufstellung1Click"), [&f](QObject*) {
        Befehlsart art;
        art.sperre = Sperrmodus::Registriert;
        art.datenpruefung = true;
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
