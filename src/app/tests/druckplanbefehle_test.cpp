// The print job plan run through the main window's commands.
#include "druckplanbefehle.h"
#include "hauptfenster.h"

#include "befehle.h"
#include "meetbuilder.h"
#include "print/druckplanung.h"
#include "print/tdruckauftragplanen.h"
#include "recordfile.h"
#include "satzvergabe.h"
#include "scriptedmessages.h"
#include "updatefrei.h"
#include "widgettest.h"

#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace wellar;

TEST(Druckplanbefehle, PlanRunsCommandsWithTheirSendersAndEndsAtAnError) {
    QTemporaryDir home;
    test::ScriptedMessages msgs;
    StartOptionen opt;
    opt.programmOrdner = home.path() + QStringLiteral("/wellar");
    test::updatePruefungHeuteErledigt(opt.programmOrdner);
    opt.wartezeitProzent = 0;
    opt.bildschirm = QSize(1366, 768);
    TForm1 f(opt);
    ASSERT_EQ(f.FormActivate(), TForm1::Startergebnis::Fertig);
    test::MeetBuilder b;
    b.addEvent({});
    f.meet().setFolder(b.meetFolder());
    f.meet().listeWkFolge = b.meet().listeWkFolge;

    std::vector<std::pair<QString, int>> gelaufen;  // sender, Wert1 as seen by the command
    const auto merke = [&](QObject* s) {
        gelaufen.emplace_back(s ? s->objectName() : QString(), sitzungsschalter().PlannedJobParams.Wert1);
    };
    f.registriereBefehl(QStringLiteral("WettkampffolgeClick"), merke);
    f.registriereBefehl(QStringLiteral("ENMListe1Click"), merke);
    // A command whose function is switched off stands for one that is not available.
    f.registriereBefehl(QStringLiteral("Grafikseite1Click_Ausfuehren"), merke, [] { return false; });
    f.registriereBefehl(QStringLiteral("Leerseite1Click"), [&](QObject* s) {
        merke(s);
        f.fuehreAus(Befehlsart{}, [] { throw MeetIoError(QStringLiteral("Leer.dat"), QStringLiteral("gesperrt")); });
    });

    DruckePlanenSatz plan = planVorlage();
    plan.SatzNr = 1;
    plan.Bezeichnung.set(QStringLiteral("Abend"));
    plan.EinzelAuftrag[0] = neuerAuftrag(3, 1, 1);
    plan.EinzelAuftrag[1] = neuerAuftrag(15, 1, 1);  // not available yet: said, and the plan goes on
    plan.EinzelAuftrag[2] = neuerAuftrag(10, 1, 1);
    DruckePlanenSatz zweiter = plan;
    zweiter.SatzNr = 2;
    zweiter.Bezeichnung.set(QStringLiteral("Fehler"));
    zweiter.EinzelAuftrag[0] = neuerAuftrag(17, 1, 1);
    zweiter.EinzelAuftrag[1] = neuerAuftrag(3, 1, 1);
    zweiter.EinzelAuftrag[2].leeren();
    RecordFile<DruckePlanenSatz>(b.meet().path(kDruckplanungDat)).replaceAll({planVorlage(), plan, zweiter});

    // "starten" with plan 1 chosen: the plan runs after the dialog has gone.
    test::bedieneModal<TDruckauftragPlanen>(
        [&](TDruckauftragPlanen* d) {
            EXPECT_TRUE(gelaufen.empty());
            d->ComboBezeichnung->setCurrentIndex(1);
            d->ComboBezeichnungClick();
            d->SchalterOK->click();
        },
        [&] { f.befehl(QStringLiteral("Druckauftrgeplanen1Click"), nullptr); });
    ASSERT_EQ(gelaufen.size(), 2u);
    EXPECT_EQ(gelaufen[0], std::make_pair(QStringLiteral("Wettkampffolge"), 1));
    EXPECT_EQ(gelaufen[1].first, QStringLiteral("Rekordliste1"));
    EXPECT_TRUE(msgs.anyContains(kNochNichtVerfuegbar));
    EXPECT_EQ(msgs.shown.back().text, QStringLiteral("Die Liste der Druckaufträge ist abgearbeitet."));

    // A command that ends in a file error ends the plan without the closing note.
    gelaufen.clear();
    msgs.shown.clear();
    Befehlsplanausfuehrer ausfuehrer(f);
    RunPrintPlan(f.meet(), 2, ausfuehrer);
    ASSERT_EQ(gelaufen.size(), 1u);
    EXPECT_EQ(gelaufen[0].first, QStringLiteral("Leerseite1"));
    EXPECT_FALSE(msgs.anyContains(QStringLiteral("abgearbeitet")));
    EXPECT_EQ(sitzungsschalter().PlannedJobParams.Wert1, 0);

    // "Ende" runs nothing.
    gelaufen.clear();
    test::bedieneModal<TDruckauftragPlanen>([](TDruckauftragPlanen* d) { d->SchalterAbbruch->click(); },
                                            [&] { f.befehl(QStringLiteral("Druckauftrgeplanen1Click"), nullptr); });
    EXPECT_TRUE(gelaufen.empty());
}

namespace {

struct Planumgebung {
    Planumgebung() {
        opt.programmOrdner = b.ctx().programFolder;
        test::updatePruefungHeuteErledigt(opt.programmOrdner);
        opt.wartezeitProzent = 0;
        f = std::make_unique<TForm1>(opt);
        f->meet().setFolder(b.meet().folder());
        DruckePlanenSatz plan = DruckePlanenSatz::leer(QStringLiteral("Abschnitt 1"));
        plan.SatzNr = 1;
        plan.EinzelAuftrag[2].Art = 7;                        // entry 3: protocol
        plan.EinzelAuftrag[2].Wert1 = 4;
        plan.EinzelAuftrag[6].Art = 10;                       // entry 7: records list
        plan.EinzelAuftrag[6].Text1.setPadded(QStringLiteral("Profil"));
        plan.EinzelAuftrag[8].Art = 99;                       // unknown: nothing runs
        b.meet().file<DruckePlanenSatz>(kDruckplanungDat).replaceAll({planVorlage(), plan});
        for (const char* h : {"Protokoll2Click", "ENMListe1Click"}) {
            const QString name = QString::fromLatin1(h);
            f->registriereBefehl(name, [this, name](QObject* sender) {
                const PlannedJobParamsSatz& p = sitzungsschalter().PlannedJobParams;
                gerufen << name + QLatin1Char('/') + (sender ? sender->objectName() : QString()) + QLatin1Char('/') +
                               QString::number(p.Wert1) + QLatin1Char('/') + p.Text1.trimmed();
                if (fehlerIn == name) throw std::runtime_error("Schreibfehler");
            });
        }
    }
    test::ScriptedMessages msgs;
    test::MeetBuilder b;
    StartOptionen opt;
    std::unique_ptr<TForm1> f;
    QStringList gerufen;
    QString fehlerIn;
};

} // namespace

TEST(Druckplan, EntriesRunInOrderWithTheirValuesWhichAreClearedAfterwards) {
    Planumgebung u;
    fuehreDruckplanAus(*u.f, 1);
    EXPECT_EQ(u.gerufen, (QStringList{QStringLiteral("Protokoll2Click/Protokoll3/4/"),
                                      QStringLiteral("ENMListe1Click/Rekordliste1/0/Profil")}));
    const PlannedJobParamsSatz& p = sitzungsschalter().PlannedJobParams;
    EXPECT_EQ(p.Wert1, 0);
    EXPECT_EQ(p.Text1, QString(70, QLatin1Char(' ')));
    ASSERT_FALSE(u.msgs.shown.empty());
    EXPECT_EQ(u.msgs.shown.back().text, QStringLiteral("Die Liste der Druckaufträge ist abgearbeitet."));
}

TEST(Druckplan, AnErrorInACommandEndsThePlanWithoutTheFinalNote) {
    Planumgebung u;
    u.fehlerIn = QStringLiteral("Protokoll2Click");
    fuehreDruckplanAus(*u.f, 1);
    EXPECT_EQ(u.gerufen.size(), 1);
    EXPECT_EQ(sitzungsschalter().PlannedJobParams.Wert1, 0);
    EXPECT_FALSE(u.msgs.anyContains(QStringLiteral("abgearbeitet")));

    // A plan beyond the file: the standard error, nothing runs.
    u.gerufen.clear();
    u.msgs.shown.clear();
    fuehreDruckplanAus(*u.f, 5);
    EXPECT_TRUE(u.gerufen.isEmpty());
    ASSERT_EQ(u.msgs.shown.size(), 1u);
    EXPECT_EQ(u.msgs.shown[0].art, 'E');
}

// "starten" runs the plan the dialog showed: another station deleting a plan before it
// meanwhile moves it to another number, and one deleted itself is said and not run.
TEST(Druckplan, StartRunsThePlanShownWhereverAnotherStationMovedIt) {
    Planumgebung u;
    std::vector<DruckePlanenSatz> plaene{planVorlage()};
    for (const char* name : {"Vorher", "Gewählt", "Danach"}) {
        DruckePlanenSatz p = DruckePlanenSatz::leer(QString::fromUtf8(name));
        p.SatzNr = int16_t(plaene.size());
        p.EinzelAuftrag[0].Art = 10;
        p.EinzelAuftrag[0].Text1.setPadded(QString::fromUtf8(name));
        plaene.push_back(p);
    }
    const RecordFile<DruckePlanenSatz> datei = u.b.meet().file<DruckePlanenSatz>(kDruckplanungDat);
    datei.replaceAll(plaene);
    const auto andereStationLoescht = [&](const QString& name) {
        entferneSaetze(
            datei, [&](const DruckePlanenSatz& p, qint64) { return p.Bezeichnung.text() == name; },
            [](Satzaenderung<DruckePlanenSatz>& p, qint64 n) { p.feld(&DruckePlanenSatz::SatzNr) = int16_t(n); });
    };
    const auto starte = [&](int nr, const QString& wegDerweil) {
        test::bedieneModal<TDruckauftragPlanen>(
            [&](TDruckauftragPlanen* d) {
                d->ComboBezeichnung->setCurrentIndex(nr);
                d->ComboBezeichnungClick();
                andereStationLoescht(wegDerweil);
                d->SchalterOK->click();
            },
            [&] { u.f->befehl(QStringLiteral("Druckauftrgeplanen1Click"), nullptr); });
    };

    starte(2, QStringLiteral("Vorher"));
    EXPECT_EQ(u.gerufen, QStringList{QStringLiteral("ENMListe1Click/Rekordliste1/0/Gewählt")});
    EXPECT_TRUE(u.msgs.anyContains(QStringLiteral("abgearbeitet")));

    u.gerufen.clear();
    u.msgs.shown.clear();
    starte(1, QStringLiteral("Gewählt"));
    EXPECT_TRUE(u.gerufen.isEmpty());
    EXPECT_TRUE(u.msgs.anyContains(QStringLiteral("Gewählt\n\nwurde inzwischen an einem anderen Arbeitsplatz")));
    EXPECT_FALSE(u.msgs.anyContains(QStringLiteral("abgearbeitet")));
}

// A plan made for more events than the meet has: "starten" runs its range as the dialog
// showed it, lowered to the meet, and the shared file keeps the plan's own range.
TEST(Druckplan, StartRunsAPlanLoweredToTheMeetAsShownAndLeavesItsFileAsItWas) {
    Planumgebung u;
    u.b.addEvent({});
    u.b.addEvent({});
    DruckePlanenSatz plan = DruckePlanenSatz::leer(QStringLiteral("Ganzes Meeting"));
    plan.SatzNr = 1;
    plan.EinzelAuftrag[0] = neuerAuftrag(7, 9, 3);
    const QString pfad = u.b.meet().path(kDruckplanungDat);
    u.b.meet().file<DruckePlanenSatz>(kDruckplanungDat).replaceAll({planVorlage(), plan});
    const auto bytes = [&] {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray vorher = bytes();
    QStringList bereiche;
    u.f->registriereBefehl(QStringLiteral("Protokoll2Click"), [&](QObject*) {
        const PlannedJobParamsSatz& p = sitzungsschalter().PlannedJobParams;
        bereiche << QStringLiteral("%1-%2").arg(int(p.Wert1)).arg(int(p.Wert2));
    });
    test::bedieneModal<TDruckauftragPlanen>(
        [&](TDruckauftragPlanen* d) {
            d->ComboBezeichnung->setCurrentIndex(1);
            d->ComboBezeichnungClick();
            d->SchalterOK->click();
        },
        [&] { u.f->befehl(QStringLiteral("Druckauftrgeplanen1Click"), nullptr); });
    EXPECT_EQ(bereiche, QStringList{QStringLiteral("1-2")});
    EXPECT_TRUE(bytes() == vorher);
    EXPECT_TRUE(u.msgs.anyContains(QStringLiteral("abgearbeitet")));
    EXPECT_FALSE(u.msgs.anyContains(QStringLiteral("gespeichert")));
}
