#include "druckplanbefehle.h"

#include "befehle.h"
#include "hauptfenster.h"
#include "print/kalibrierdruck.h"
#include "print/startkartenmodi.h"
#include "print/tausdruckstartkarten.h"
#include "print/tdruckauftragplanen.h"
#include "print/tstartkartensetup.h"
#include "print/tausdruckstartnummern.h"
#include "print/tstartnummerndlg.h"
#include "rankings/ranglistenschreiber.h"
#include "rankings/tausdruckmedaillenspiegel.h"
#include "rankings/tranglistendlg.h"

#include "hinweis.h"

#include <QComboBox>
#include <QLineEdit>

namespace wellar {

bool Befehlsplanausfuehrer::fuehreAus(const Auftragsart& art) {
    const QString handler = QString::fromUtf8(art.befehl);
    if (!f_.befehlVerfuegbar(handler)) {
        zeigeHinweis(QString::fromUtf8(art.listText) + QStringLiteral(":\n\n") + kNochNichtVerfuegbar);
        return true;
    }
    const int fehler = f_.befehlsfehler();
    f_.befehl(handler, f_.menuItem(QString::fromUtf8(art.sender)));
    return f_.befehlsfehler() == fehler;
}

void fuehreDruckplanAus(TForm1& f, int satzNr) {
    Befehlsplanausfuehrer ausfuehrer(f);
    mitFehlermeldung([&] { RunPrintPlan(f.meet(), satzNr, ausfuehrer); });
}

void fuehreDruckplanAus(TForm1& f, const DruckePlanenSatz& gelesen, const DruckePlanenSatz& gezeigt) {
    Befehlsplanausfuehrer ausfuehrer(f);
    mitFehlermeldung([&] { RunPrintPlan(f.meet(), gelesen, gezeigt, ausfuehrer); });
}

namespace {

// "Startkarten", "Zielrichter-Formular" (told apart by the sender) and
// "Start-Reihenfolge": the dialog with its calibration in one registered command.
void startkarten(TForm1& f, char version) {
    const bool verfuegbar = version == 'K'   ? kartenfueller() != nullptr
                            : version == 'Z' ? bool(startkartenHaken().zielrichterZettel)
                                             : bool(startkartenHaken().startreihenfolge);
    if (!verfuegbar) {
        zeigeHinweis(kNochNichtVerfuegbar);
        return;
    }
    Befehlsart art;
    art.sperre = Sperrmodus::Registriert;
    // Start cards and finish-judge forms disable the window, the start order list not.
    art.fensterAus = version != 'L';
    f.fuehreAus(art, [&f, version] {
        Druckauftraege& a = f.druckauftraege();
        const QString programm = f.meet().ctx().programFolder;
        TAusdruckStartkarten d(a, programm, &f);
        std::unique_ptr<TStartkartenSetup> setup;
        if (version != 'L') {
            setup = std::make_unique<TStartkartenSetup>(
                a, programm, version == 'Z' ? Kalibrierart::Zielrichter : Kalibrierart::Startkarten, &d);
            setup->Scalieren();
            TStartkartenSetup* s = setup.get();
            if (version == 'K')
                s->probedruckStartkarten = [&a, &d](const Kalibrierwerte& w) {
                    return ProbedruckStartkarten(a, *kartenfueller(), d.ComboFormular->currentIndex(), w);
                };
            d.kalibrierDialog = [s, &d] {
                s->drucker = d.drucker;
                return s->exec() == QDialog::Accepted;
            };
        }
        d.Version = version;
        d.Scalieren();
        d.exec();
    });
}

} // namespace

void registriereDruckplanBefehle(TForm1& f) {
    // Card texts, start order lists and finish-judge slips of the start cards dialog.
    installiereStartkartenDrucke();
    f.registriereBefehl(QStringLiteral("StartKarten1Click"), [&f](QObject* sender) {
        const bool zielrichter = sender && sender->objectName().endsWith(QLatin1String("ZielrichterZettel1"));
        startkarten(f, zielrichter ? 'Z' : 'K');
    });
    f.registriereBefehl(QStringLiteral("Starterliste1Click"), [&f](QObject*) { startkarten(f, 'L'); });
    startkartenHaken().druckerWechsel = [&f] { f.befehl(QStringLiteral("DruckerAuswahl1Click"), nullptr); };
    // Start numbers: typed, assigned and deleted under the meet's exclusive lock.
    f.registriereBefehl(QStringLiteral("Startnummern1Click"), [&f](QObject*) {
        Befehlsart art;
        art.sperre = Sperrmodus::Exklusiv;
        f.fuehreAus(art, [&f] {
            TStartnummernDlg d(f.druckauftraege(), &f);
            d.listendruck = [&f](TStartnummernDlg& s) {
                TAusdruckStartnummern liste(s, &s);
                liste.Scalieren();
                liste.druckerWechsel = [&f] { f.befehl(QStringLiteral("DruckerAuswahl1Click"), nullptr); };
                liste.EditUeberschrift1->setText(QStringLiteral("Startnummern"));
                liste.EditUeberschrift2->clear();
                liste.exec();
            };
            d.Scalieren();
            d.exec();
        });
    });
    f.registriereBefehl(QStringLiteral("Druckauftrgeplanen1Click"), [&f](QObject*) {
        bool starten = false;
        DruckePlanenSatz plan{};
        DruckePlanenSatz gezeigt{};
        Befehlsart art;
        art.sperre = Sperrmodus::Registriert;
        f.fuehreAus(
            art,
            [&] {
                TDruckauftragPlanen d(f.meet(), &f);
                d.Scalieren();
                starten = d.exec() == QDialog::Accepted && d.aktuellePlanung().SatzNr > 0;
                plan = d.gelesenePlanung();
                gezeigt = d.aktuellePlanung();
            },
            // The plan runs after the dialog has gone and the marker is released:
            // each job's command registers the workstation itself. It is the plan
            // shown, found again by its content: another station may renumber it.
            [&] {
                if (starten) fuehreDruckplanAus(f, plan, gezeigt);
            });
    });
    ranglistenSchreiber().profilgruppePlanen = [](TRanglistenDlg& d) {
        TDruckauftragPlanen p(d.meet(), &d);
        p.Scalieren();
        p.RanglistenProfilgruppen = true;
        p.exec();
    };
    medaillenspiegelHaken().profilgruppePlanen = [](TAusdruckMedaillenspiegel& d) {
        TDruckauftragPlanen p(d.meet(), &d);
        p.Scalieren();
        p.MedaillenProfilgruppen = true;
        p.exec();
    };
}

} // namespace wellar
