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

#include "fortschrittbeiseite.h"
#include "hinweis.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>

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
        // Asked inside the sort run, whose progress dialog would block it.
        ui::FortschrittBeiseite beiseite;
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

    auto befehl = [&f](const char* name, char art, Sperrmodus sperre, bool datenpruefung) {
        f.registriereBefehl(QString::fromLatin1(name), [&f, art, sperre, datenpruefung](QObject*) {
            Befehlsart a;
            a.sperre = sperre;
            a.datenpruefung = datenpruefung;
            f.fuehreAus(a, [&f, art] {
                Meet& meet = f.meet();
                TSortieren_Me_Pro dialog(meet, &f);
                dialog.Scalieren();
                dialog.SortierArt = art;
                const bool ok = dialog.exec() == QDialog::Accepted;
                if (art == 'M') f.MeldungslisteSortiert = ok;
                // The rotating backup after a successful protocol sort, under the
                // window's label; the dialog's own box decides whether it zips.
                if (art == 'P' && dialog.SortierArt == 'P' && dialog.SortierVorgangOK) {
                    QLabel* label = f.LabelDatenpruefung;
                    label->setText(QStringLiteral(" - Datensicherung - \nBitte warten!"));
                    label->show();
                    label->raise();
                    QCoreApplication::processEvents();
                    struct Zurueck {
                        QLabel* l;
                        ~Zurueck() {
                            l->hide();
                            l->setText(QStringLiteral(" - Datenprüfung - \nBitte warten!"));
                            QCoreApplication::processEvents();
                        }
                    } zurueck{label};
                    ErstelleTempSicherung(meet, dialog.anschliessend_sichern, dialog.sichern_SubDir);
                }
            });
            // A test protocol may exist now.
            if (art == 'T')
                for (const char* item : {"TestprotokollLoeschen1", "M2_TestprotokollLoeschen1"})
                    if (QAction* a = f.menuItem(QString::fromLatin1(item))) a->setEnabled(true);
        });
    };
    befehl("Meldungsliste1Click", 'M', Sperrmodus::Registriert, false);
    befehl("Protokoll1Click", 'P', Sperrmodus::Registriert, false);
    befehl("TestProtokollErstellen1Click", 'T', Sperrmodus::Registriert, false);
    befehl("EndzeitWieMeldezeit1Click", 'E', Sperrmodus::Exklusiv, true);
    befehl("Endzeitenloeschen1Click", 'L', Sperrmodus::Exklusiv, true);

    // "Testprotokoll > löschen": every TestProt.nnn of the meet; the note comes also
    // when there was none.
    f.registriereBefehl(QStringLiteral("TestprotokollLoeschen1Click"), [&f](QObject*) {
        Befehlsart a;
        a.sperre = Sperrmodus::Registriert;
        f.fuehreAus(a, [&f] {
            if (ZeigeMeldung(QStringLiteral("Möchten Sie das Testprotokoll löschen ?"), 2, 2, skJa, skNein, 0, 0, 'C', 3, mrNein,
                             true) != mrJa)
                return;
            LoescheTestprotokolle(f.meet());
            ZeigeMeldung(QStringLiteral("Das Testprotokoll wurde gelöscht !"), 1, 1, skOK, 0, 0, 0, 'I', 2, mrOK, false);
            for (const char* item : {"TestprotokollLoeschen1", "M2_TestprotokollLoeschen1"})
                if (QAction* a = f.menuItem(QString::fromLatin1(item))) a->setEnabled(false);
        });
    });
}

} // namespace wellar
