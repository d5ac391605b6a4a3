#include "eingabefelder.h"
#include "satzrueckschrieb.h"
#include "testhilfe.h"
#include "tstartzeit.h"
#include "tzeitplan_editieren.h"
#include "wettkampffolge.h"
#include "widgettest.h"
#include "zeitplan.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include <functional>

using namespace wellar;
using namespace wellar::test;

namespace {

// Eight events with a plan as the start list writes it.
struct Planmeet {
    MeetBuilder builder;
    Planmeet() {
        for (int i = 0; i < 8; ++i) builder.addEvent({.name = QStringLiteral("%1 m Brust").arg(50 * (i + 1))});
        std::vector<ME_Start_Satz> plan(9);
        for (int n = 0; n <= 8; ++n) {
            plan[size_t(n)].Startzeit.set(QStringLiteral("%1:00:00.00").arg(8 + n, 2, 10, QLatin1Char('0')));
            plan[size_t(n)].PauseLauf = 30;
            plan[size_t(n)].Endzeit.set(QStringLiteral("%1:30:00.00").arg(8 + n, 2, 10, QLatin1Char('0')));
        }
        plan[1].Startzeit.set(QStringLiteral(" 9: 5:00.00"));
        meet().meStartDatei().replaceAll(plan);
    }
    Meet& meet() { return builder.meet(); }
};

} // namespace

TEST(Zeitplan, LadenUndZellen) {
    Planmeet p;
    const Zeitplantabelle t = LadeZeitplan(p.meet());
    ASSERT_EQ(t.zeilen(), 8);
    EXPECT_EQ(t.nummer[0], QStringLiteral("    1"));
    EXPECT_EQ(t.zellen[0][0], QStringLiteral("   9:05:00,00"));  // blank minute digit and '.' mended for the view
    EXPECT_EQ(t.zellen[0][1], QStringLiteral("  30 Sek."));
    EXPECT_EQ(t.zellen[1][2], QStringLiteral("  10:30:00,00"));

    struct Fall {
        const char* zelle;
        int spalte;
        const char* edit;
    };
    const Fall faelle[] = {{"   9:05:00,00", 1, "09:05:00,00"}, {"  300 Sek.", 2, "300"}, {"  12:00:00,00", 3, "12:00:00,00"},
                           {"  :30", 1, "00:30"},            // at most two zeros
                           {"  1200", 1, "1200"}};          // without ':' as it is
    for (const Fall& f : faelle) EXPECT_EQ(ZelleFuerEdit(QString::fromLatin1(f.zelle), f.spalte), QString::fromLatin1(f.edit)) << f.zelle;

    const std::pair<const char*, bool> uhren[] = {{"23:59:59,99", true}, {"24:00:00,00", false}, {"12:60:00,00", false},
                                                  {"12:00:60,00", false}, {"09:05:00,00", true}, {"  :  :  ,  ", false}};
    for (const auto& [u, ok] : uhren) EXPECT_EQ(UhrzeitGueltig(QString::fromLatin1(u)), ok) << u;
    const std::pair<const char*, bool> pausen[] = {{"0", true}, {"300", true}, {"301", false}, {"", false}, {"-1", false}};
    for (const auto& [s, ok] : pausen) EXPECT_EQ(PauseGueltig(QString::fromLatin1(s)), ok) << s;
    EXPECT_EQ(UhrzeitZelle(QStringLiteral("09:05:00,00")), QStringLiteral("   9:05:00,00"));
    EXPECT_EQ(PauseZelle(QStringLiteral("120")), QStringLiteral("  120 Sek."));
}

TEST(Zeitplan, NurMarkierteZeilenWerdenGespeichertAuchBeiFehler) {
    Planmeet p;
    Meet& m = p.meet();
    Zeitplantabelle t = LadeZeitplan(m);
    t.zellen[2][0] = QStringLiteral("  23:00:00,00");  // row 3: begin after end, not marked
    t.zellen[6][1] = PauseZelle(QStringLiteral("120"));
    SetzeKorrekturVermerk(t, 6);
    SetzeKorrekturVermerk(t, 6);
    EXPECT_EQ(t.nummer[6], QStringLiteral("»     7"));
    const int fehler = ErsterZeitplanFehler(t);
    EXPECT_EQ(fehler, 2);
    EXPECT_EQ(ZeitplanFehlertext(t, fehler), QStringLiteral("Fehler bei WK 3 !\n\n\"Beginn\" und \"Ende\" vertragen sich nicht."));

    const QByteArray vorher = recordBytes(m.meStartDatei().read(3));
    SpeichereZeitplan(m, t);
    EXPECT_EQ(recordBytes(m.meStartDatei().read(3)), vorher);
    const ME_Start_Satz s7 = m.meStartDatei().read(7);
    EXPECT_EQ(uint16_t(s7.PauseLauf), 120);
    EXPECT_EQ(s7.Startzeit.text(), QStringLiteral("15:00:00,00"));  // a changed row is stored with ','
}

// The start list writes a single-digit hour with a blank in front (" 9:35:00.00"), and
// every reader takes hours, minutes and seconds by position: a row stored by hand keeps
// that form, whether its clock was typed or only its pause changed.
TEST(Zeitplan, StoredClockKeepsItsColumns) {
    struct Fall {
        const char* name;
        std::function<void(Zeitplantabelle&)> tippe;
        const char* beginn;  // as the event sequence reads it back
        const char* ende;
    };
    const Fall faelle[] = {
        {"begin typed", [](Zeitplantabelle& t) { t.zellen[2][0] = UhrzeitZelle(QStringLiteral("09:35:00,00")); }, " 9:35", " 9:55"},
        {"end typed", [](Zeitplantabelle& t) { t.zellen[2][2] = UhrzeitZelle(QStringLiteral("09:48:00,00")); }, " 9:35", " 9:48"},
        {"only the pause", [](Zeitplantabelle& t) { t.zellen[2][1] = PauseZelle(QStringLiteral("60")); }, " 9:35", " 9:55"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Planmeet p;
        Meet& m = p.meet();
        ME_Start_Satz s = m.meStartDatei().read(3);
        s.Startzeit.set(QStringLiteral(" 9:35:00.00"));
        s.Endzeit.set(QStringLiteral(" 9:55:00.00"));
        m.meStartDatei().write(3, s);
        Zeitplantabelle t = LadeZeitplan(m);
        f.tippe(t);
        SetzeKorrekturVermerk(t, 2);
        EXPECT_TRUE(SpeichereZeitplan(m, t).isEmpty());
        const ME_Start_Satz jetzt = m.meStartDatei().read(3);
        EXPECT_EQ(geschaetzteStartzeit(jetzt.Startzeit.text(), 0).text(), QString::fromLatin1(f.beginn));
        EXPECT_EQ(geschaetzteStartzeit(jetzt.Endzeit.text(), 0).text(), QString::fromLatin1(f.ende));
    }
}

// The plan by hand is open while a start list at another station plans too: a row is
// written only over what it showed; a value saved there meanwhile in a cell the user left
// stays (also on a second OK), the same cell changed on both sides leaves the row unsaved.
TEST(Zeitplan, SavesOnlyOverTheRowsAsShown) {
    struct Fall {
        const char* name;
        int satz;  // the record another station changes (0: none)
        std::function<void(ME_Start_Satz&)> aendere;
        QStringList nicht;
        const char* start7;
        int pause7;
        const char* ende7;
    };
    const auto ende = [](ME_Start_Satz& s) { s.Endzeit.set(QStringLiteral("15:45:00.00")); };
    const auto pause = [](ME_Start_Satz& s) { s.PauseLauf = 60; };
    const Fall faelle[] = {
        {"unchanged", 0, {}, {}, "15:00:00,00", 120, "15:30:00,00"},
        {"another row", 3, pause, {}, "15:00:00,00", 120, "15:30:00,00"},
        {"another cell of the row", 7, ende, {}, "15:00:00.00", 120, "15:45:00.00"},
        {"the same cell", 7, pause, {QStringLiteral("WK 7")}, "15:00:00.00", 60, "15:30:00.00"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Planmeet p;
        Meet& m = p.meet();
        Zeitplantabelle t = LadeZeitplan(m);
        t.zellen[6][1] = PauseZelle(QStringLiteral("120"));
        SetzeKorrekturVermerk(t, 6);
        if (f.satz > 0) {
            ME_Start_Satz s = m.meStartDatei().read(f.satz);
            f.aendere(s);
            m.meStartDatei().write(f.satz, s);
        }
        const QByteArray satz3 = recordBytes(m.meStartDatei().read(3));
        for (int ok = 1; ok <= 2; ++ok) {  // a second OK of the open dialog changes nothing
            SCOPED_TRACE(ok);
            EXPECT_EQ(SpeichereZeitplan(m, t), f.nicht);
            // A row stored again once unchanged meanwhile takes the view's ','.
            const auto zeit = [&](QString z) { return ok == 2 ? z.replace(QLatin1Char(','), QLatin1Char('.')) : z; };
            const ME_Start_Satz s7 = m.meStartDatei().read(7);
            EXPECT_EQ(zeit(s7.Startzeit.text()), zeit(QString::fromLatin1(f.start7)));
            EXPECT_EQ(int(uint16_t(s7.PauseLauf)), f.pause7);
            EXPECT_EQ(zeit(s7.Endzeit.text()), zeit(QString::fromLatin1(f.ende7)));
            EXPECT_EQ(recordBytes(m.meStartDatei().read(3)), satz3);
            EXPECT_EQ(t.zellen[6][1], QStringLiteral("  120 Sek."));  // the user's input stays
        }
    }
}

TEST(ZeitplanDialog, PausenMehrererZeilenUndOkBleibtBeiFehlerOffen) {
    Planmeet p;
    ScriptedMessages meldungen;
    TZeitplan_editieren d(p.meet());
    d.Scalieren();
    d.FormActivate();
    EXPECT_FALSE(d.SchalterOK->isEnabled());
    // Five pause cells at once.
    d.ZeitTabelle->setCurrentCell(1, 2);
    d.ZeitTabelle->setRangeSelected(QTableWidgetSelectionRange(1, 2, 5, 2), true);
    EXPECT_TRUE(d.E_Sek->isVisibleTo(&d));
    d.E_Sek->setText(QStringLiteral("301"));
    EXPECT_FALSE(d.E_SekExit());
    d.E_Sek->setText(QStringLiteral("120"));
    d.SchalterZeitplanZuweisenClick();
    for (int r = 1; r <= 5; ++r) {
        EXPECT_EQ(d.ZeitTabelle->item(r, 2)->text(), QStringLiteral("  120 Sek.")) << r;
        EXPECT_TRUE(d.tabelle().markiert(r));
    }
    EXPECT_FALSE(d.tabelle().markiert(0));

    // A begin after its end: the message, the row selected, the dialog open; stored anyway.
    d.ZeitTabelle->clearSelection();
    d.ZeitTabelle->setCurrentCell(3, 1);
    d.E_Uhr->setText(QStringLiteral("23:00:00,00"));
    d.SchalterZeitplanZuweisenClick();
    d.SchalterOKClick();
    ASSERT_EQ(meldungen.shown.size(), 1u);
    EXPECT_EQ(meldungen.shown[0].art, 'E');
    EXPECT_TRUE(meldungen.shown[0].text.startsWith(QStringLiteral("Fehler bei WK 4 !")));
    EXPECT_EQ(d.ZeitTabelle->currentRow(), 3);
    EXPECT_EQ(d.result(), 0);
    EXPECT_EQ(uint16_t(p.meet().meStartDatei().read(2).PauseLauf), 120);
    EXPECT_EQ(p.meet().meStartDatei().read(4).Startzeit.text(), QStringLiteral("23:00:00,00"));
}

// Another station deletes event 7 while the plan is open: the events after it move up
// with their rows. The pause typed for event 7 goes neither into the row that is event
// 8's now nor anywhere else; the user is told, the dialog stays open with the input, and
// a second OK writes nothing either.
TEST(ZeitplanDialog, ZeileEinesInzwischenGeloeschtenWettkampfsWirdNichtGespeichert) {
    Planmeet p;
    Meet& m = p.meet();
    ScriptedMessages meldungen;
    TZeitplan_editieren d(m);
    d.Scalieren();
    d.FormActivate();
    d.ZeitTabelle->setCurrentCell(6, 2);
    ASSERT_TRUE(d.E_Sek->isVisibleTo(&d));
    d.E_Sek->selectAll();
    QTest::keyClicks(d.E_Sek, QStringLiteral("120"));
    d.SchalterZeitplanZuweisenClick();
    ASSERT_TRUE(d.tabelle().markiert(6));

    auto wks = m.wkTitelDatei().readAll();
    auto plan = m.meStartDatei().readAll();
    wks.erase(wks.begin() + 7);
    plan.erase(plan.begin() + 7);
    m.wkTitelDatei().replaceAll(wks);
    m.meStartDatei().replaceAll(plan);
    const QByteArray vorher = RecordFile<ME_Start_Satz>::join(m.meStartDatei().readAll());

    for (int ok = 1; ok <= 2; ++ok) {
        SCOPED_TRACE(ok);
        d.SchalterOKClick();
        ASSERT_EQ(meldungen.shown.size(), size_t(ok));
        EXPECT_EQ(meldungen.shown.back().text,
                  test::kopfSatzInzwischenGeaendert() + QStringLiteral("Nicht gespeichert:\nWK 7"));
        EXPECT_EQ(d.result(), 0);
        EXPECT_EQ(RecordFile<ME_Start_Satz>::join(m.meStartDatei().readAll()), vorher);
        EXPECT_EQ(d.ZeitTabelle->item(6, 2)->text(), QStringLiteral("  120 Sek."));
    }
}

// A wrong clock time or pause typed into the correction field is refused with its
// message when "zuweisen" is clicked: the focus stays in the field and the cell keeps
// what it showed.
TEST(ZeitplanDialog, FalscheUhrzeitOderPauseWirdMitMeldungAbgewiesen) {
    Planmeet p;
    ScriptedMessages meldungen;
    TZeitplan_editieren d(p.meet());
    d.Scalieren();
    d.FormActivate();
    d.show();
    struct Fall {
        int zeile, spalte;
        const char* tasten;
        const char* meldung;
    };
    for (const Fall& f : {Fall{1, 2, "301", "Bitte geben Sie eine Pause von 0 bis 300 Sekunden ein !"},
                          Fall{3, 1, "25000000", "Bitte geben Sie eine gültige Uhrzeit ein !"}}) {
        SCOPED_TRACE(f.tasten);
        meldungen.shown.clear();
        d.ZeitTabelle->setCurrentCell(f.zeile, f.spalte);
        const QString vorher = d.ZeitTabelle->item(f.zeile, f.spalte)->text();
        QLineEdit* feld = f.spalte == 2 ? d.E_Sek : d.E_Uhr;
        ASSERT_TRUE(feld->isVisibleTo(&d));
        QTest::mouseClick(feld, Qt::LeftButton, {}, QPoint(3, feld->height() / 2));
        QTest::keyClicks(feld, QString::fromLatin1(f.tasten));
        QTest::mouseClick(d.SchalterZeitplanZuweisen, Qt::LeftButton);
        ASSERT_EQ(meldungen.shown.size(), 1u);
        EXPECT_EQ(meldungen.shown[0].text, QString::fromUtf8(f.meldung));
        EXPECT_EQ(d.focusWidget(), feld);
        EXPECT_EQ(d.ZeitTabelle->item(f.zeile, f.spalte)->text(), vorher);
        EXPECT_FALSE(d.tabelle().markiert(f.zeile));
    }
}

TEST(Startzeit, Vorschlaege) {
    auto abschnitt = [](const char* beginn, bool relativ) {
        Abschnittsatz a;
        a.Beginn.set(QString::fromLatin1(beginn));
        a.NachEnde = relativ;
        return a;
    };
    struct Fall {
        Startuhr uhr;
        bool gleich;
        Abschnittsatz neu;
        const char* vorschlag;
    };
    const Fall faelle[] = {
        {{18, 12, 25}, true, {}, "1814"},
        {{23, 59, 10}, true, {}, " 001"},
        {{17, 45, 0}, false, abschnitt("09:00", false), " 900"},
        {{17, 45, 0}, false, abschnitt("01:30", true), "1915"},
        {{23, 45, 0}, false, abschnitt("00:30", true), " 015"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(StartzeitVorschlag(f.uhr, f.gleich, f.neu), QString::fromLatin1(f.vorschlag)) << f.vorschlag;
}

TEST(Startzeit, DialogSetztDieUhrOderBrichtAb) {
    MeetBuilder b;
    Meet& m = b.meet();
    const int wk1 = b.addEvent({.alpha = QStringLiteral("1")});
    b.addEvent({.alpha = QStringLiteral("2")});
    m.AssignEventFiles(wk1);
    Startuhr uhr{18, 12, 25};
    bool abbruch = false;
    TStartzeit d(m);
    d.Scalieren();
    d.Uhr = &uhr;
    d.Druckabbruch = &abbruch;
    d.Abschnitt = d.AltAbschnitt = 1;
    d.FormActivate();
    EXPECT_TRUE(d.Anzeige1->text().startsWith(QStringLiteral("Der WK ")));
    EXPECT_TRUE(d.Anzeige1->text().endsWith(QStringLiteral(" endet gegen 18:12:25 Uhr.")));
    EXPECT_EQ(d.anfang(), QStringLiteral("1814"));
    d.EditAnfang->setText(QStringLiteral(" 9:05"));
    d.SchalterOKClick();
    EXPECT_EQ(uhr.stunden, 9);
    EXPECT_EQ(uhr.minuten, 5);
    EXPECT_EQ(uhr.sekunden, 0);
    d.SchalterAbbruchClick();
    EXPECT_TRUE(abbruch);

    // A suggestion with a one-digit hour is shown as it is, not shifted into "0_:01".
    Startuhr spaet{23, 59, 10};
    TStartzeit e(m);
    e.Scalieren();
    e.Uhr = &spaet;
    e.Abschnitt = e.AltAbschnitt = 1;
    e.FormActivate();
    EXPECT_EQ(e.EditAnfang->angezeigterMaskentext(), QStringLiteral(" 0:01"));
    EXPECT_EQ(e.anfang(), QStringLiteral(" 001"));

    TStartzeit p(m);
    p.Version = 'P';
    p.Scalieren();
    p.show();
    p.FormActivate();
    EXPECT_FALSE(p.HelpBtn->isVisible());
    EXPECT_EQ(p.SchalterOK->x(), p.SchalterOK->width() / 2);
}
