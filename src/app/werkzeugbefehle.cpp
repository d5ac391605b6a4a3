#include "werkzeugbefehle.h"

#include "befehle.h"
#include "hauptfenster.h"
#include "namenszusaetze.h"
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

    f.befehlshaken().pruefung.deleteTempFiles = [](Meet& m, bool anzeigen) { DeleteTempFiles(m, anzeigen); };
    f.befehlshaken().pruefung.fillMissingMedalProfiles = [](Meet& m) { FillMissingMedalProfiles(m); };
    f.befehlshaken().tippDesTages = [&f] { ShowTipOfTheDay(f.ctx().programFolder); };
}

} // namespace wellar
