#include "sortierbefehle.h"

#include "befehle.h"
#include "hauptfenster.h"
#include "heats/protokollsortierung.h"
#include "heats/tsortieren_me_pro.h"
#include "meet.h"
#include "protocol/protokolldruck.h"
#include "protocol/tjgwahl.h"
#include "sicherung.h"
#include "times/laufuebersichthaken.h"
#include "times/trekordeloeschen.h"

#include <QAction>

#include <memory>

namespace wellar {

void registriereSortierBefehle(TForm1& f) {
    ProtokollSortierHaken& haken = protokollSortierHaken();
    haken.rekordvermerkeBearbeiten = RekordvermerkeNachSortierung;
    haken.storeCeremonyPlaces = [](Meet& m, const SiegerehrungEintrag& e) { StoreCeremonyPlaces(m, e); };
    haken.clearCeremonyEntry = [](Meet& m, const SiegerehrungEintrag& e) { ClearCeremonyEntry(m, e); };
    haken.nachschwimmerAktiv = [&f] {
        const QAction* a = f.menuItem(QStringLiteral("Nachschwimmer1"));
        return a && a->isEnabled();
    };

    haken.jahrgangsWahl = [&f](Meet& meet, int ersterWk) -> std::function<bool(const QString&)> {
        auto wahl = std::make_shared<TJgWahl>(meet, &f);
        wahl->vonWK = ersterWk;
        wahl->bisWK = ersterWk;
        wahl->Scalieren();
        wahl->exec();
        return [wahl](const QString& jahr) { return wahl->JgOK(jahr); };
    };
    // The protocol print dialog sorts its range first when asked to.
    protokollHaken().sortieren = [&f](int von, int bis, bool& sichern, bool& unterordner) {
        TSortieren_Me_Pro dialog(f.meet(), &f);
        dialog.Scalieren();
        dialog.SortierArt = 'P';
        dialog.SortiereProtokollAutomatischP = true;
        dialog.vorgabeVon = von;
        dialog.vorgabeBis = bis;
        dialog.exec();
        sichern = dialog.anschliessend_sichern;
        unterordner = dialog.sichern_SubDir;
        return dialog.SortierVorgangOK;
    };

    // The heat overview offers the sort of its event after a heat was saved.
    laufuebersichtHaken().protokollSortieren = [](QWidget* parent, Meet& meet, int wk) {
        TSortieren_Me_Pro dialog(meet, parent);
        dialog.Scalieren();
        dialog.SortierArt = 'P';
        dialog.SortiereProtokollAutomatischE = true;
        dialog.vorgabeVon = wk;
        dialog.exec();
        return Sortierergebnis{dialog.SortierVorgangOK, dialog.anschliessend_sichern, dialog.sichern_SubDir};
    };
    if (!laufuebersichtHaken().sicherungNachSortieren)
        laufuebersichtHaken().sicherungNachSortieren = [](Meet& meet, bool sichern, bool mitUnterordnern) {
            if (sichern) ErstelleTempSicherung(meet, true, mitUnterordnern);
        };

    auto befehl = [&f](const char* name, char art, Sperrmodus sperre) {
        f.registriereBefehl(QString::fromLatin1(name), [&f, art, sperre](QObject*) {
            Befehlsart a;
            a.sperre = sperre;
            f.fuehreAus(a, [&f, art] {
                Meet& meet = f.meet();
                TSortieren_Me_Pro dialog(meet, &f);
                dialog.Scalieren();
                dialog.SortierArt = art;
                const bool ok = dialog.exec() == QDialog::Accepted;
                if (art == 'M') f.MeldungslisteSortiert = ok;
                // The rotating backup after a successful protocol sort.
                if (art == 'P' && ok && dialog.SortierVorgangOK && dialog.anschliessend_sichern)
                    ErstelleTempSicherung(meet, true, dialog.sichern_SubDir);
            });
        });
    };
    befehl("Meldungsliste1Click", 'M', Sperrmodus::Registriert);
    befehl("Protokoll1Click", 'P', Sperrmodus::Registriert);
    befehl("TestProtokollErstellen1Click", 'T', Sperrmodus::Registriert);
    befehl("EndzeitWieMeldezeit1Click", 'E', Sperrmodus::Exklusiv);
    befehl("Endzeitenloeschen1Click", 'L', Sperrmodus::Exklusiv);
}

} // namespace wellar
