// The print job planning dialog with a second station on the same meet folder: a plan
// or a profile group is saved only over what the dialog showed.
#include "tdruckauftragplanen.h"

#include "kindprozesse.h"
#include "meetbuilder.h"
#include "recordfile.h"
#include "scriptedmessages.h"
#include "tablistbox.h"
#include "widgettest.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>

namespace wellar {
namespace {

constexpr int kRangProfilSatz = 20322;

// Ranking profiles by name: the records the ranking group mode offers.
void legeRanglistenProfileAn(Meet& meet, const QStringList& namen) {
    RawRecordFile f(meet.path(QStringLiteral("RangProf.Dat")), kRangProfilSatz);
    QByteArray alle;
    for (const QString& n : namen) {
        QByteArray r(kRangProfilSatz, '\0');
        r[0] = char(n.size());
        r.replace(1, n.size(), n.toLatin1());
        alle += r;
    }
    f.replaceAllRaw(alle);
}

// Clicks line `zeile` of a list as the user does.
void klickeZeile(QListWidget* liste, int zeile) {
    QListWidgetItem* item = liste->item(zeile);
    ASSERT_NE(item, nullptr);
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(item).center());
}

} // namespace

// The dialog shows a saved plan (or profile group); the user adds a job and saves it
// under its own name ("Ja" to the question to overwrite it). Meanwhile another station
// removed a job from the same record: the save is refused and names the record, the
// removed job does not come back, and no note says it was saved.
TEST(Druckplandialog, SavingOverTheShownRecordKeepsAJobAnotherStationRemoved) {
    struct Fall {
        const char* name;
        bool rangliste;
        QString datei;
    };
    for (const Fall& fall : {Fall{"print job plan", false, kDruckplanungDat},
                             Fall{"ranking profile group", true, kRangProfilgruppenPlanDat}}) {
        SCOPED_TRACE(fall.name);
        test::ScriptedMessages msgs;
        test::MeetBuilder b;
        b.addEvent({});
        Meet& meet = b.meet();
        legeRanglistenProfileAn(meet, {QStringLiteral("Jahrgang"), QStringLiteral("Gesamt"), QStringLiteral("Staffel")});
        const RecordFile<DruckePlanenSatz> datei(meet.path(fall.datei));
        {
            // The record "Abend" with two jobs, saved before the dialog opens.
            DruckePlanenSatz p = fall.rangliste ? gruppenVorlage() : planVorlage();
            datei.replaceAll({p});
            p.Bezeichnung.set(QStringLiteral("Abend"));
            p.SatzNr = 1;
            for (int i = 0; i < 2; ++i) {
                EinzelAuftragSatz& e = p.EinzelAuftrag[size_t(i)];
                e.Art = int16_t(fall.rangliste ? i + 1 : 13 + i);
                if (fall.rangliste) e.Text1.setPadded(i == 0 ? QStringLiteral("Jahrgang") : QStringLiteral("Gesamt"));
            }
            datei.write(1, p);
        }

        TDruckauftragPlanen d(meet);
        d.Scalieren();
        d.RanglistenProfilgruppen = fall.rangliste;
        test::zeigeOhneAktivierung(&d);
        ASSERT_EQ(d.ComboBezeichnung->count(), 2);
        QTest::keyClick(d.ComboBezeichnung, Qt::Key_Down);
        ASSERT_EQ(d.aktuellePlanung().Bezeichnung.text(), QStringLiteral("Abend"));
        ASSERT_EQ(d.ListeGeplant->count(), 2);
        klickeZeile(d.ListeVerfuegbar, 2);
        ASSERT_TRUE(d.rechts->isEnabled());
        QTest::mouseClick(d.rechts, Qt::LeftButton);
        ASSERT_EQ(d.ListeGeplant->count(), 3);

        // The other station takes the second job out of "Abend".
        const auto codes = test::inKindprozessen(1, [&] {
            DruckePlanenSatz p = datei.read(1);
            p.EinzelAuftrag[1] = EinzelAuftragSatz{};
            datei.write(1, p);
            return 0;
        });
        ASSERT_EQ(codes, std::vector<int>{0});
        const QByteArray dort = recordBytes(datei.read(1));

        msgs.shown.clear();
        msgs.answer(mrJa);
        QTest::mouseClick(d.speichern, Qt::LeftButton);
        ASSERT_FALSE(msgs.shown.empty());
        EXPECT_TRUE(msgs.shown[0].text.startsWith(QStringLiteral("Ein Datensatz \"Abend\"\nist bereits vorhanden !")));
        EXPECT_EQ(recordBytes(datei.read(1)), dort);
        EXPECT_EQ(datei.count(), 2);
        EXPECT_TRUE(msgs.anyContains(QStringLiteral("Abend\n\nwurde inzwischen an einem anderen Arbeitsplatz geändert")));
        EXPECT_FALSE(msgs.anyContains(QStringLiteral("Der Datensatz wurde gespeichert.")));
        d.hide();
    }
}

// Saved under the name of another record, the record of that name is overwritten
// where it stands when written, though another station deleted a record before it
// while the question was open; the shown record stays as it is.
TEST(Druckplandialog, SavingUnderAnotherNameOverwritesThatRecordWhereItStandsNow) {
    test::ScriptedMessages msgs;
    test::MeetBuilder b;
    b.addEvent({});
    Meet& meet = b.meet();
    const RecordFile<DruckePlanenSatz> datei(meet.path(kDruckplanungDat));
    std::vector<DruckePlanenSatz> plaene{planVorlage()};
    for (const char* name : {"Erster", "Zweiter", "Dritter"}) {
        DruckePlanenSatz p = planVorlage();
        p.Bezeichnung.set(QString::fromUtf8(name));
        p.SatzNr = int16_t(plaene.size());
        p.EinzelAuftrag[0].Art = 13;
        plaene.push_back(p);
    }
    datei.replaceAll(plaene);

    TDruckauftragPlanen d(meet);
    d.Scalieren();
    test::zeigeOhneAktivierung(&d);
    QTest::keyClick(d.ComboBezeichnung, Qt::Key_Down);
    ASSERT_EQ(d.aktuellePlanung().Bezeichnung.text(), QStringLiteral("Erster"));
    klickeZeile(d.ListeVerfuegbar, 13);
    QTest::mouseClick(d.rechts, Qt::LeftButton);
    const DruckePlanenSatz erster = datei.read(1);
    QTest::keyClick(d.EditAuftragname, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(d.EditAuftragname, QStringLiteral("Dritter"));
    // The other station deletes "Zweiter" while the question is open: "Dritter" moves to 2.
    bool geloescht = false;
    msgs.beimZeigen = [&](const Meldung&) {
        if (geloescht) return;
        geloescht = true;
        const auto codes = test::inKindprozessen(1, [&] {
            std::vector<DruckePlanenSatz> rest{plaene[0], erster, plaene[3]};
            rest[2].SatzNr = 2;
            datei.replaceAll(rest);
            return 0;
        });
        EXPECT_EQ(codes, std::vector<int>{0});
    };
    msgs.answer(mrJa);
    QTest::mouseClick(d.speichernUnter, Qt::LeftButton);
    ASSERT_TRUE(geloescht);
    msgs.beimZeigen = {};
    ASSERT_EQ(datei.count(), 3);
    const DruckePlanenSatz dritter = datei.read(2);
    EXPECT_EQ(dritter.Bezeichnung.text(), QStringLiteral("Dritter"));
    EXPECT_EQ(int(dritter.SatzNr), 2);
    EXPECT_EQ(int(dritter.EinzelAuftrag[1].Art), 14);
    EXPECT_EQ(recordBytes(datei.read(1)), recordBytes(erster));
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Der Datensatz wurde gespeichert.")));
}

// A plan made for more events than the meet has is shown lowered to the meet; leaving
// it without saving, by every way the dialog is left, asks nothing and leaves the
// shared file's bytes as they were.
TEST(Druckplandialog, APlanLoweredToTheMeetIsLeftUnwrittenByEveryWayOut) {
    struct Weg {
        const char* name;
        std::function<void(TDruckauftragPlanen&)> geh;
    };
    const std::vector<Weg> wege{
        {"&Ende", [](TDruckauftragPlanen& d) { QTest::mouseClick(d.SchalterAbbruch, Qt::LeftButton); }},
        {"Fenster schließen", [](TDruckauftragPlanen& d) { d.close(); }},
        {"Esc", [](TDruckauftragPlanen& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"anderen Datensatz wählen", [](TDruckauftragPlanen& d) { QTest::keyClick(d.ComboBezeichnung, Qt::Key_Up); }},
    };
    for (const Weg& weg : wege) {
        SCOPED_TRACE(weg.name);
        test::ScriptedMessages msgs;
        test::MeetBuilder b;
        b.addEvent({});
        b.addEvent({});
        Meet& meet = b.meet();
        DruckePlanenSatz plan = planVorlage();
        plan.Bezeichnung.set(QStringLiteral("Ganzes Meeting"));
        plan.SatzNr = 1;
        plan.EinzelAuftrag[0] = neuerAuftrag(5, 9, 3);
        RecordFile<DruckePlanenSatz>(meet.path(kDruckplanungDat)).replaceAll({planVorlage(), plan});
        const auto bytes = [&] {
            QFile f(meet.path(kDruckplanungDat));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        const QByteArray vorher = bytes();

        TDruckauftragPlanen d(meet);
        d.Scalieren();
        test::zeigeOhneAktivierung(&d);
        QTest::keyClick(d.ComboBezeichnung, Qt::Key_Down);
        ASSERT_EQ(d.aktuellePlanung().Bezeichnung.text(), QStringLiteral("Ganzes Meeting"));
        ASSERT_EQ(d.ListeGeplant->count(), 1);
        EXPECT_EQ(d.ListeGeplant->item(0)->text(), QStringLiteral("Meldungsliste\t1-2"));
        weg.geh(d);
        EXPECT_TRUE(msgs.shown.empty());
        EXPECT_TRUE(bytes() == vorher);
        d.hide();
    }
}

} // namespace wellar
