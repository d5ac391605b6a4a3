#include "abschnitte.h"
#include "aenderungsschritte.h"
#include "kindprozesse.h"
#include "ordnerstand.h"
#include "satzvergabe.h"
#include "testdateien.h"
#include "testhilfe.h"
#include "tveranstaltungsabschnitte.h"
#include "widgettest.h"
#include "scaling.h"
#include "eingabefelder.h"

#include "events/twettkampfeinrichten.h"
#include "meet/standardvorlagen.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTest>

#include <functional>
#include <iostream>

using namespace wellar;
using namespace wellar::test;

namespace {

// Abschnitt.Dat of 100 records whose reserved bytes all carry data.
std::vector<Abschnittsatz> abschnitteMitReserve(Meet& m) {
    std::vector<Abschnittsatz> saetze;
    for (int i = 0; i < 100; ++i) {
        Abschnittsatz a = meet::abschnittVorlage(i);
        a.Datum.set(i <= 2 ? QStringLiteral("12.05.2024") : QStringLiteral("13.05.2024"));
        a.Frei31 = unsigned(i);
        a.Frei32 = int16_t(1000 + i);
        a.Frei34 = 2.5 * i;
        a.Frei40 = 'x';
        a.Frei41.set(QStringLiteral("frei %1").arg(i));
        saetze.push_back(a);
    }
    m.abschnittDatei().replaceAll(saetze);
    return saetze;
}

} // namespace

TEST(Abschnitte, OkBehaeltReserveUndSetztDieDatenDerWettkaempfe) {
    MeetBuilder b;
    Meet& m = b.meet();
    const std::vector<Abschnittsatz> vorher = abschnitteMitReserve(m);
    const int wk1 = b.addEvent({.abschnitt = 1, .datum = QStringLiteral("12.05.2024")});
    const int wk2 = b.addEvent({.abschnitt = 2, .datum = QStringLiteral("12.05.2024")});
    const int wk3 = b.addEvent({.abschnitt = 2, .datum = QStringLiteral("01.01.2000")});
    const int wk4 = b.addEvent({.abschnitt = 3, .datum = QStringLiteral("13.05.2024")});

    QByteArray gelesen;
    std::vector<AbschnittZeile> zeilen = LiesAbschnitte(m, false, QDate::currentDate(), &gelesen);
    ASSERT_EQ(zeilen.size(), 99u);
    EXPECT_EQ(zeilen[1].datum, QStringLiteral("12.05.2024"));
    zeilen[1].datum = QStringLiteral("19.05.2024");
    zeilen[1].einlass = QStringLiteral("08:00");
    zeilen[1].beginn = QStringLiteral("09:30");
    zeilen[1].relativ = true;
    const QByteArray wk1Vorher = recordBytes(m.wkTitelDatei().read(wk1));
    EXPECT_TRUE(SpeichereAbschnitte(m, zeilen, false, gelesen));

    const std::vector<Abschnittsatz> nachher = m.abschnittDatei().readAll();
    ASSERT_EQ(nachher.size(), 100u);
    for (int i = 0; i < 100; ++i) {
        Abschnittsatz erwartet = vorher[size_t(i)];
        if (i == 2) {
            erwartet.Datum.set(QStringLiteral("19.05.2024"));
            erwartet.Einlass.set(QStringLiteral("08:00"));
            erwartet.Beginn.set(QStringLiteral("09:30"));
            erwartet.NachEnde = true;
        }
        EXPECT_EQ(recordBytes(nachher[size_t(i)]), recordBytes(erwartet)) << "Abschnitt " << i;
    }
    // Every event of section 2 takes its date, also one that had another.
    EXPECT_EQ(m.wkTitelDatei().read(wk2).Datum.text(), QStringLiteral("19.05.2024"));
    EXPECT_EQ(m.wkTitelDatei().read(wk3).Datum.text(), QStringLiteral("19.05.2024"));
    EXPECT_EQ(m.wkTitelDatei().read(wk4).Datum.text(), QStringLiteral("13.05.2024"));
    EXPECT_EQ(recordBytes(m.wkTitelDatei().read(wk1)), wk1Vorher);
}

// A meet of sections dated 12.05. with events in section 2, another station registered
// in it (the normal case on meet day, where the meet lock is refused), and the table
// with section 2 moved to 19.05.
struct NebenAndererStation {
    MeetBuilder b{"ABSCHNITT"};
    Meet& m = b.meet();
    const QString ordner = b.meetFolder();
    int wk2 = 0, wk3 = 0;
    std::vector<AbschnittZeile> zeilen;
    QByteArray gelesen;
    test::Stand anfang;

    NebenAndererStation() {
        abschnitteMitReserve(m);
        b.addEvent({.abschnitt = 1});
        wk2 = b.addEvent({.abschnitt = 2});
        wk3 = b.addEvent({.abschnitt = 2});
        zeilen = LiesAbschnitte(m, false, QDate::currentDate(), &gelesen);
        zeilen[1].datum = QStringLiteral("19.05.2024");
        anfang = test::standVon(ordner);
        anmelden();
    }
    void anmelden() { schreibe(ordner + "TEMP/Client.009", ""); }
    void speichere() { SpeichereAbschnitte(m, zeilen, false, gelesen); }
    // Section 2's date and its events' dates.
    QStringList daten() {
        return {m.abschnittDatei().read(2).Datum.text(), m.wkTitelDatei().read(wk2).Datum.text(),
                m.wkTitelDatei().read(wk3).Datum.text()};
    }
};

// "Abschnitte speichern" beside another station changes the sections and their events'
// dates in one operation: killed before any of its changes, the next station finds the
// section and its events on the same day, old or new, never the section moved and its
// events not (their date feeds the LENEX session date and the age classes). Counted down,
// the save wrote Abschnitt.Dat whole and then each event's date.
TEST(Abschnitte, BesideAnotherStationAKillLeavesTheSectionAndItsEventsOnOneDay) {
    ScriptedMessages msgs;
    NebenAndererStation s;
    const int aenderungen = test::aenderungenVon([&] { s.speichere(); });
    ASSERT_EQ(s.daten(), QStringList({"19.05.2024", "19.05.2024", "19.05.2024"}));
    std::cout << aenderungen << " Änderungen" << std::endl;
    int alte = 0, neue = 0;
    for (int k = 1; k <= aenderungen; ++k) {
        SCOPED_TRACE(k);
        test::setzeStand(s.ordner, s.anfang);
        s.anmelden();
        ASSERT_EQ(test::killeVorAenderung(k, [&] { s.speichere(); }), 0) << "the station was not killed";
        // The next station that writes a section or reads the events.
        aendereSatz(s.m.abschnittDatei(), 5, [](Satzaenderung<Abschnittsatz>& a) { a.feld(&Abschnittsatz::Beginn).set("10:00"); });
        const QStringList d = s.daten();
        if (d == QStringList({"12.05.2024", "12.05.2024", "12.05.2024"})) ++alte;
        else if (d == QStringList({"19.05.2024", "19.05.2024", "19.05.2024"})) ++neue;
        else ADD_FAILURE() << "section and events on different days: " << d.join(", ").toStdString();
    }
    EXPECT_GT(alte, 0);
    EXPECT_GT(neue, 0);
}

// Another station holds WkTitel.Dat's record lock (it changes an event) while the sections
// are saved: nothing is written while the save waits for it, and then both changes stand.
// Counted down, Abschnitt.Dat was written before the wait, and a save that ended there
// (the lock held too long) left the section moved and its events not.
TEST(Abschnitte, BesideAStationHoldingTheEventsNothingIsWrittenBeforeBothFilesAreHeld) {
    ScriptedMessages msgs;
    NebenAndererStation s;
    const int code = test::aendertWaehrendGewartet(
        s.m.wkTitelDatei(),
        [&] {
            const QStringList geaendert = test::unterschiede(s.anfang, test::standVon(s.ordner));
            if (!geaendert.isEmpty()) {
                std::cerr << "geändert, während auf WkTitel.Dat gewartet wurde: " << geaendert.join(", ").toStdString() << std::endl;
                _exit(4);
            }
            aendereSatz(s.m.wkTitelDatei(), s.wk3, [](Satzaenderung<WkTitelSatz>& wk) {
                wk.feld(&WkTitelSatz::Name).set(QStringLiteral(" 100 m Brust"));
            });
        },
        [&] { s.speichere(); });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(s.daten(), QStringList({"19.05.2024", "19.05.2024", "19.05.2024"}));
    EXPECT_EQ(s.m.wkTitelDatei().read(s.wk3).Name.text(), QStringLiteral(" 100 m Brust"));
}

TEST(Abschnitte, IsoDatenUndKurzeDatei) {
    MeetBuilder b;  // its Abschnitt.Dat holds two records only
    Meet& m = b.meet();
    QByteArray gelesen;
    std::vector<AbschnittZeile> zeilen = LiesAbschnitte(m, true, QDate::currentDate(), &gelesen);
    EXPECT_EQ(zeilen[0].datum, QStringLiteral("2024-05-12"));
    // Undated as a new meet has it: proposed from the section before.
    EXPECT_EQ(zeilen[5].datum, QStringLiteral("2024-05-12"));
    zeilen[0].datum = QStringLiteral("2025-06-30");
    EXPECT_TRUE(SpeichereAbschnitte(m, zeilen, true, gelesen));
    EXPECT_EQ(m.abschnittDatei().count(), 100);
    EXPECT_EQ(m.abschnittDatei().read(1).Datum.text(), QStringLiteral("30.06.2025"));
    EXPECT_EQ(m.abschnittDatei().read(6).Datum.text(), QStringLiteral("12.05.2024"));
    EXPECT_EQ(m.abschnittDatei().read(6).Nummer, 6);
}

TEST(Abschnitte, UndatierteAbschnitteZeigenDieTageDerVeranstaltung) {
    MeetBuilder b;
    Meet& m = b.meet();
    std::vector<Abschnittsatz> neu;
    for (int i = 0; i < 100; ++i) neu.push_back(meet::abschnittVorlage(i));
    m.abschnittDatei().replaceAll(neu);
    const QDate heute(2026, 6, 13);
    const auto daten = [&] {
        QStringList d;
        for (const AbschnittZeile& z : LiesAbschnitte(m, false, heute)) d << z.datum;
        return d.mid(0, 5);
    };
    // No event yet: today rather than a day years ago.
    EXPECT_EQ(daten(), QStringList(5, QStringLiteral("13.06.2026")));

    b.addEvent({.abschnitt = 2, .datum = QStringLiteral("20.06.2026")});
    b.addEvent({.abschnitt = 4, .datum = QStringLiteral("21.06.2026")});
    b.addEvent({.abschnitt = 5, .datum = QStringLiteral("01.01.2023")});  // still the undated section's day
    EXPECT_EQ(daten(), (QStringList{"20.06.2026", "20.06.2026", "20.06.2026", "21.06.2026", "21.06.2026"}));

    // A date the user gave stays, and the next undated section follows it.
    Abschnittsatz drei = meet::abschnittVorlage(3);
    drei.Datum.set(QStringLiteral("27.06.2026"));
    m.abschnittDatei().write(3, drei);
    EXPECT_EQ(daten(), (QStringList{"20.06.2026", "20.06.2026", "27.06.2026", "21.06.2026", "21.06.2026"}));
}

TEST(Abschnitte, RegelnDerTabelle) {
    auto zeile = [](const char* datum, bool relativ) { return AbschnittZeile{QString::fromLatin1(datum), {}, {}, {}, relativ}; };
    std::vector<AbschnittZeile> z = {zeile("12.05.2024", true), zeile("12.05.2024", true), zeile("12.05.2024", true),
                                     zeile("13.05.2024", true), zeile("01.01.1900", true), zeile("01.01.1900", true)};
    PruefeRelativ(z);
    std::vector<bool> relativ;
    for (const auto& a : z) relativ.push_back(a.relativ);
    EXPECT_EQ(relativ, (std::vector<bool>{false, true, true, false, false, false}));

    const std::pair<const char*, int> zeiten[] = {{"09:30", -1}, {"23:59", -1}, {"24:00", 0}, {"12:60", 3},
                                                  {"25:61", 0},  {"00:00", -1}, {"  :  ", -1}};
    for (const auto& [t, stelle] : zeiten) EXPECT_EQ(FalscheZeitstelle(QString::fromLatin1(t)), stelle) << t;
    EXPECT_EQ(NullDatumLeeren(QStringLiteral("00.00.0000"), false), QStringLiteral("  .  .    "));
    EXPECT_EQ(NullDatumLeeren(QStringLiteral("0000-00-00"), true), QStringLiteral("    -  -  "));
    EXPECT_EQ(NullDatumLeeren(QStringLiteral("01.02.2024"), false), QStringLiteral("01.02.2024"));
}

TEST(Abschnitte, FreiwasserZeitplanUeber99Wettkaempfe) {
    MeetBuilder b;
    Meet& m = b.meet();
    // A plan of 120 events: more rows than sections.
    const std::vector<FreiwasserZeile> gelesen = LiesFreiwasserZeitplan(m, 120);
    std::vector<FreiwasserZeile> plan = gelesen;
    ASSERT_EQ(plan.size(), 120u);
    plan[2] = {QStringLiteral("10:15"), QStringLiteral("11:40"), {}};
    plan[119] = {QStringLiteral("16:00"), QStringLiteral("17:05"), {}};
    EXPECT_TRUE(SpeichereFreiwasserZeitplan(m, gelesen, plan).isEmpty());
    const ME_Start_Satz s3 = m.meStartDatei().read(3);
    EXPECT_EQ(s3.Startzeit.text(), QStringLiteral("10:15:00.00"));
    EXPECT_EQ(uint16_t(s3.PauseLauf), 30);
    EXPECT_EQ(s3.Endzeit.text(), QStringLiteral("11:40:00.00"));
    EXPECT_EQ(m.meStartDatei().read(120).Endzeit.text(), QStringLiteral("17:05:00.00"));
    EXPECT_EQ(LiesFreiwasserZeitplan(m, 120)[119].beginn, QStringLiteral("16:00"));
}

// OK writes the rows the user changed, each over the row as read: a row another
// station saved meanwhile and the user left stays; one both changed is named by the
// event's own number.
TEST(Abschnitte, FreiwasserZeitplanSchreibtNurGeaenderteZeilenUeberDasGelesene) {
    MeetBuilder b;
    Meet& m = b.meet();
    for (int i = 1; i <= 3; ++i) b.addEvent({.alpha = QStringLiteral("%1B").arg(i)});
    const std::vector<FreiwasserZeile> gelesen = LiesFreiwasserZeitplan(m, 3);
    std::vector<FreiwasserZeile> plan = gelesen;
    plan[0].beginn = QStringLiteral("10:00");
    plan[2].beginn = QStringLiteral("12:00");
    const auto fremd = [&](int wk, const char* start) {
        ME_Start_Satz s = m.meStartDatei().read(wk);
        s.Startzeit.set(QString::fromLatin1(start));
        m.meStartDatei().write(wk, s);
    };
    fremd(2, "11:00:00.00");
    fremd(3, "13:00:00.00");
    EXPECT_EQ(SpeichereFreiwasserZeitplan(m, gelesen, plan), QStringList{QStringLiteral("WK 3B")});
    EXPECT_EQ(m.meStartDatei().read(1).Startzeit.text(), QStringLiteral("10:00:00.00"));
    EXPECT_EQ(m.meStartDatei().read(2).Startzeit.text(), QStringLiteral("11:00:00.00"));
    EXPECT_EQ(m.meStartDatei().read(3).Startzeit.text(), QStringLiteral("13:00:00.00"));
}

// Another station deletes event 2 while the open-water plan is open: event 3 and its
// row move up. The time typed for event 2 goes neither into event 3's row nor anywhere
// else; the row is named by the event it showed.
TEST(Abschnitte, FreiwasserZeitplanSchreibtNichtInDieZeileEinesAnderenWettkampfs) {
    MeetBuilder b;
    Meet& m = b.meet();
    for (int i = 1; i <= 3; ++i)
        b.addEvent({.alpha = QString::number(10 * i), .name = QStringLiteral("%1 km Freiwasser").arg(i)});
    const std::vector<FreiwasserZeile> gelesen = LiesFreiwasserZeitplan(m, 3);
    std::vector<FreiwasserZeile> plan = gelesen;
    plan[1].beginn = QStringLiteral("10:00");
    auto wks = m.wkTitelDatei().readAll();
    auto zeilen = m.meStartDatei().readAll();
    wks.erase(wks.begin() + 2);
    zeilen.erase(zeilen.begin() + 2);
    m.wkTitelDatei().replaceAll(wks);
    m.meStartDatei().replaceAll(zeilen);
    const QByteArray vorher = RecordFile<ME_Start_Satz>::join(m.meStartDatei().readAll());
    EXPECT_EQ(SpeichereFreiwasserZeitplan(m, gelesen, std::vector<FreiwasserZeile>(plan.begin(), plan.begin() + 2)),
              QStringList{QStringLiteral("WK 20")});
    EXPECT_EQ(RecordFile<ME_Start_Satz>::join(m.meStartDatei().readAll()), vorher);
}

TEST(AbschnitteDialog, RelativNurNachGleichemDatumUndOkSpeichert) {
    MeetBuilder b;
    Meet& m = b.meet();
    abschnitteMitReserve(m);
    const int wk = b.addEvent({.abschnitt = 3});
    TVeranstaltungsAbschnitte d(m);
    d.Aufbau();
    d.Scalieren();
    d.FormActivate();
    ASSERT_EQ(d.zeilen(), 99);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Veranstaltungs-Abschnitte"));
    // The date field shows all its digits, and it does not run into the admission field.
    for (int i : {1, 99}) {
        const QLineEdit* e = d.datumEdit(i);
        const int rahmen = e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e);
        EXPECT_GE(e->width(), e->fontMetrics().horizontalAdvance(e->displayText()) + 2 * rahmen + 4)
            << e->displayText().toStdString() << " in " << e->width();
        EXPECT_LE(e->geometry().right(), d.einlassEdit(i)->x()) << i;
    }
    EXPECT_FALSE(d.SchalterOK->isDefault());

    // Section 1 never stays ticked; section 2 shares section 1's date, section 3 not 2's.
    for (int i : {1, 2, 3}) d.relativBox(i)->click();
    EXPECT_FALSE(d.relativBox(1)->isChecked());
    EXPECT_TRUE(d.relativBox(2)->isChecked());
    EXPECT_FALSE(d.relativBox(3)->isChecked());

    d.datumEdit(3)->setText(QStringLiteral("20.05.2024"));
    d.beginnEdit(3)->setText(QStringLiteral("14:00"));
    d.datumEdit(5)->setText(QStringLiteral("00.00.0000"));
    d.DatumExit(5);
    EXPECT_EQ(d.datumEdit(5)->QLineEdit::displayText(), QStringLiteral("__.__.____"));
    d.SchalterOKClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(m.abschnittDatei().read(3).Beginn.text(), QStringLiteral("14:00"));
    EXPECT_TRUE(m.abschnittDatei().read(2).NachEnde);
    EXPECT_EQ(m.abschnittDatei().read(5).Datum.text(), QStringLiteral("  .  .    "));
    EXPECT_EQ(m.wkTitelDatei().read(wk).Datum.text(), QStringLiteral("20.05.2024"));
}

// The start list dialog opens the sections while other stations work: a section another
// station saved after the dialog read the table is never overwritten; the user is told and
// keeps the input.
TEST(AbschnitteDialog, SavesOnlyOverTheSectionsAsShown) {
    struct Fall {
        const char* name;
        std::function<void(Meet&)> andererPlatz;
        bool gespeichert;
    };
    const auto abschnitt4 = [](const char* beginn) {
        return [beginn](Meet& m) {
            Abschnittsatz a = m.abschnittDatei().read(4);
            a.Beginn.set(QString::fromLatin1(beginn));
            m.abschnittDatei().write(4, a);
        };
    };
    const Fall faelle[] = {
        {"unchanged", [](Meet&) {}, true},
        {"another section changed", abschnitt4("16:00"), false},
        {"a section appended", [](Meet& m) { m.abschnittDatei().append(meet::abschnittVorlage(100)); }, false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        ScriptedMessages msgs;
        MeetBuilder b;
        Meet& m = b.meet();
        abschnitteMitReserve(m);
        const int wk = b.addEvent({.abschnitt = 3});
        TVeranstaltungsAbschnitte d(m);
        d.Aufbau();
        d.FormActivate();
        d.datumEdit(3)->setText(QStringLiteral("20.05.2024"));
        d.beginnEdit(3)->setText(QStringLiteral("14:00"));
        const QString beginn4 = m.abschnittDatei().read(4).Beginn.text();
        fall.andererPlatz(m);
        const QString beginn4Anderer = m.abschnittDatei().read(4).Beginn.text();
        d.SchalterOKClick();
        EXPECT_EQ(d.result(), fall.gespeichert ? QDialog::Accepted : 0);
        EXPECT_EQ(msgs.anyContains(QStringLiteral("inzwischen an einem anderen Arbeitsplatz")), !fall.gespeichert);
        // The other station's section stays; ours is written only over the table as shown.
        EXPECT_EQ(m.abschnittDatei().read(4).Beginn.text(), fall.gespeichert ? beginn4 : beginn4Anderer);
        EXPECT_EQ(m.abschnittDatei().read(3).Beginn.text() == QStringLiteral("14:00"), fall.gespeichert);
        EXPECT_EQ(m.wkTitelDatei().read(wk).Datum.text() == QStringLiteral("20.05.2024"), fall.gespeichert);
        EXPECT_EQ(d.beginnEdit(3)->angezeigt(), QStringLiteral("14:00"));  // the input stays
    }
}

TEST(AbschnitteDialog, FalscheZeitBehaeltDenFokus) {
    MeetBuilder b;
    TVeranstaltungsAbschnitte d(b.meet());
    d.Aufbau();
    d.FormActivate();
    ui::Wertfeld* e = d.einlassEdit(1);
    e->setText(QStringLiteral("12:75"));
    EXPECT_FALSE(d.EditExit(e));
    QCoreApplication::processEvents();
    EXPECT_EQ(e->selectionStart(), 3);
    e->setText(QStringLiteral("24:75"));
    EXPECT_FALSE(d.EditExit(e));
    QCoreApplication::processEvents();
    EXPECT_EQ(e->selectionStart(), 0);
    e->setText(QStringLiteral("07:45"));
    EXPECT_TRUE(d.EditExit(e));
}

TEST(AbschnitteDialog, FreiwasserZeilenJeWettkampf) {
    MeetBuilder b;
    Meet& m = b.meet();
    for (int i = 0; i < 3; ++i) b.addEvent({.name = QStringLiteral("5 km Freiwasser")});
    TVeranstaltungsAbschnitte d(m);
    d.FreiwasserZeitplan = true;
    d.Aufbau();
    d.FormActivate();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Zeitplan erstellen"));
    ASSERT_EQ(d.zeilen(), 3);
    EXPECT_TRUE(d.datumEdit(1)->isHidden());
    d.sitzungEdit(3)->setText(QStringLiteral("10:15"));
    d.beginnEdit(3)->setText(QStringLiteral("11:40"));
    d.SchalterOKClick();
    EXPECT_EQ(m.meStartDatei().read(3).Startzeit.text(), QStringLiteral("10:15:00.00"));
    EXPECT_EQ(m.meStartDatei().read(3).Endzeit.text(), QStringLiteral("11:40:00.00"));
}

// An open-water plan may leave an event's times empty: Tab through an empty time
// says nothing and moves on; a wrong time keeps the focus after its message, also
// once the posted steps have run.
TEST(AbschnitteDialog, FreiwasserLeereZeitGehtOhneMeldungDurch) {
    MeetBuilder b;
    Meet& m = b.meet();
    for (int i = 0; i < 2; ++i) b.addEvent({.name = QStringLiteral("5 km Freiwasser")});
    ScriptedMessages msgs;
    TVeranstaltungsAbschnitte d(m);
    d.FreiwasserZeitplan = true;
    d.Aufbau();
    d.show();
    test::aktiviere(&d);
    QLineEdit* e = d.sitzungEdit(1);
    e->setText(QString());
    ui::betreteFeld(e);
    QTest::keyClick(e, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_TRUE(msgs.shown.empty());
    EXPECT_EQ(d.focusWidget(), d.beginnEdit(1));

    ui::betreteFeld(e);
    QTest::keyClicks(e, QStringLiteral("2575"));
    QTest::keyClick(e, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(d.focusWidget(), e);
    d.close();
}

TEST(AbschnitteDialog, DatumDerWettkampfEinrichtungOeffnetDieAbschnitte) {
    MeetBuilder b;
    Meet& m = b.meet();
    b.addEvent({.abschnitt = 1});
    ScriptedMessages msgs;
    int geoeffnet = 0;
    TWettkampfEinrichten::setzeAbschnittsDialog([&](Meet& meet, QWidget*) {
        ++geoeffnet;
        Abschnittsatz a = meet.abschnittDatei().read(1);
        a.Datum.set(QStringLiteral("21.06.2025"));
        meet.abschnittDatei().write(1, a);
    });
    TWettkampfEinrichten d(m);
    d.Scalieren();
    d.show();
    QLineEdit* datum = kind<QLineEdit>(&d, "FeldDatum");
    // A single click only enters the date; a double click opens the sections.
    QTest::mouseClick(datum, Qt::LeftButton);
    EXPECT_EQ(geoeffnet, 0);
    QTest::mouseDClick(datum, Qt::LeftButton);
    TWettkampfEinrichten::setzeAbschnittsDialog({});
    EXPECT_EQ(geoeffnet, 1);
    EXPECT_EQ(datum->text(), QStringLiteral("21.06.2025"));
}

// Every caption over the columns is shown whole, in the design view and on a laptop.
TEST(AbschnitteDialog, ColumnCaptionsAreWhole) {
    for (int breite : {640, 1024}) {
        ui::setViewWidth(breite);
        MeetBuilder b;
        TVeranstaltungsAbschnitte d(b.meet());
        d.Scalieren();
        for (QLabel* l : {d.Label1, d.Label2, d.Label3, d.Label4, d.Label5}) {
            const QRect platz = l->contentsRect();
            const QRect noetig = l->fontMetrics().boundingRect(platz, int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0),
                                                                l->text());
            EXPECT_LE(noetig.width(), platz.width()) << l->text().toStdString() << " " << breite;
            EXPECT_LE(noetig.height(), platz.height()) << l->text().toStdString() << " " << breite;
        }
    }
    ui::setViewWidth(640);
}
