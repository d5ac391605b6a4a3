#include "werkzeugbefehle.h"

#include "befehle.h"
#include "hauptfenster.h"
#include "hinweis.h"
#include "namenszusaetze.h"
#include "people/vereinloeschen.h"
#include "print/druckplanprofile.h"
#include "tempdateien.h"
#include "tippdestages.h"

namespace wellar {

void registriereWerkzeugBefehle(TForm1& f) {
    const auto mitVeranstaltung = [&f] { return f.meet().isOpen(); };
    Befehlsart exklusiv;
    exklusiv.sperre = Sperrmodus::Exklusiv;
    f.registriereBefehl(
        QStringLiteral("lschen1Click"), [&f, exklusiv](QObject*) { f.fuehreAus(exklusiv, [&f] { ClearNameAdditions(f.meet()); }); },
        mitVeranstaltung);
    f.registriereBefehl(
        QStringLiteral("wiederherstellen2Click"),
        [&f, exklusiv](QObject*) { f.fuehreAus(exklusiv, [&f] { RestoreNameAdditions(f.meet()); }); }, mitVeranstaltung);
    // Free: the command is the way out when locks of a stopped workstation are left.
    f.registriereBefehl(
        QStringLiteral("tempDateienLoeschen1Click"),
        [&f](QObject*) { f.fuehreAus(Befehlsart{}, [&f] { DeleteTempFiles(f.meet(), true); }); }, mitVeranstaltung);

    // Under the meet lock, so no swimmer entered meanwhile on another workstation is
    // blanked; the start numbers and the ID check follow also after "Nein".
    f.registriereBefehl(
        QStringLiteral("unbenutzteNamenlschen1Click"),
        [&f, exklusiv](QObject*) {
            f.fuehreAus(
                exklusiv,
                [&f] {
                    if (ZeigeMeldung(QStringLiteral("Sollen   a l l e   unbenutzten Namen\nu n w i d e r r u f l i c h\n"
                                                    "gelöscht werden?"),
                                     2, 2, skJa, skNein, 0, 0, 'C', 3, mrNein, true) == mrJa)
                        loescheUnbenutzteNamen(f.meet());
                },
                [&f] {
                    const DatenpruefungHooks& p = f.befehlshaken().pruefung;
                    if (p.pruneStartNumberFile) p.pruneStartNumberFile(f.meet());
                    if (p.pruefeVereinsUndSchwimmerIDs) p.pruefeVereinsUndSchwimmerIDs(f.meet());
                });
        },
        mitVeranstaltung);

    f.befehlshaken().pruefung.deleteTempFiles = [](Meet& m, bool anzeigen) { DeleteTempFiles(m, anzeigen); };
    f.befehlshaken().pruefung.fillMissingMedalProfiles = [](Meet& m) { FillMissingMedalProfiles(m); };
    f.befehlshaken().tippDesTages = [&f] { ShowTipOfTheDay(f.ctx().programFolder); };
}

} // namespace wellar
