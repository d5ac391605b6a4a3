// Club flat fees: the amount edit, the sums per section, person and relay team, and
// a second run with and without clearing first.
#include "tmeldegeldpauschale.h"
#include "vereinspauschale.h"

#include "meetbuilder.h"
#include "scriptedmessages.h"
#include "widgettest.h"

#include <QComboBox>
#include <QLineEdit>

#include <functional>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::test;

TEST(Vereinspauschale, AmountTexts) {
    struct Fall {
        const char* ein;
        const char* aus;
    };
    for (const Fall& f : {Fall{"12345", "123,45"}, Fall{"-50", "-0,50"}, Fall{"1500", "15,00"}, Fall{"15,00", "15,00"}, Fall{"5", "0,05"}})
        EXPECT_EQ(PauschaleEingabeText(QString::fromUtf8(f.ein)), QString::fromUtf8(f.aus)) << f.ein;
    EXPECT_EQ(PauschaleCent(QStringLiteral("123,45")), 12345);
    EXPECT_EQ(PauschaleCent(QStringLiteral("-0,50")), -50);
    EXPECT_EQ(PauschaleCent(QStringLiteral("7")), 700);
    EXPECT_FALSE(PauschaleCent(QStringLiteral("zehn")).has_value());
    EXPECT_FALSE(PauschaleCent(QStringLiteral("1,2,3")).has_value());
}

namespace {

// Club Nord: Anna in events 1 (section 1) and 3 (section 3), team "Nord 1" in the
// relays 4 and 5 (section 3), Bert without entries; club Süd only in event 2 (section 2).
struct Pauschalmeet {
    test::ScriptedMessages msgs;
    test::MeetBuilder b;
    int nord = 0, sued = 0;
    Pauschalmeet() {
        nord = b.addClub(QStringLiteral("SV Nord"));
        sued = b.addClub(QStringLiteral("SC Süd"));
        const int anna = b.addSwimmer(nord, QStringLiteral("Berg"), QStringLiteral("Anna"), QStringLiteral("2010"), 'W');
        b.addSwimmer(nord, QStringLiteral("Kurz"), QStringLiteral("Bert"), QStringLiteral("2010"), 'M');
        const int team = b.addSwimmer(nord, QStringLiteral("Nord 1"), QString(), QStringLiteral("1980"), 'S');
        const int w1 = b.addEvent({.alpha = "1"});
        const int w2 = b.addEvent({.alpha = "2"});
        const int w3 = b.addEvent({.alpha = "3"});
        const int w4 = b.addEvent({.alpha = "4", .staffelteilnehmer = 4});
        const int w5 = b.addEvent({.alpha = "5", .staffelteilnehmer = 4});
        for (auto [wk, abschnitt] : {std::pair{w1, 1}, std::pair{w2, 2}, std::pair{w3, 3}, std::pair{w4, 3}, std::pair{w5, 3}})
            b.changeEvent(wk, [a = abschnitt](WkTitelSatz& w) { w.Abschnitt = uint8_t(a); });
        b.addEntry(w1, anna, QStringLiteral(" 1:00,00"));
        b.addEntry(w2, b.addSwimmer(sued, QStringLiteral("Süd"), QStringLiteral("S"), QStringLiteral("2010"), 'W'), QStringLiteral(" 1:00,00"));
        b.addEntry(w3, anna, QStringLiteral(" 1:00,00"));
        b.addEntry(w4, team, QStringLiteral(" 2:00,00"));
        b.addEntry(w5, team, QStringLiteral(" 2:00,00"));
        Vereinssatz v = b.meet().vereineDatei().read(nord);
        v.Pauschale = 1.0;
        b.meet().vereineDatei().write(nord, v);
    }
    double pauschale(int club) { return b.meet().vereineDatei().read(club).Pauschale; }
};

} // namespace

TEST(Vereinspauschale, SectionsPersonsRelayTeamsAndSecondRun) {
    Pauschalmeet p;
    Meet& m = p.b.meet();
    // North: sections 1 and 3 (2 x 15,00), one person (2,00), one team however many
    // relay entries (3,00); Bert with no entry counts nothing. South: section 2 only.
    const VereinspauschaleBetraege betraege{1500, 200, 300};
    const auto rechne = [&](bool loeschen) { BerechneVereinspauschalen(m, 1, 5, betraege, loeschen); };
    rechne(false);
    EXPECT_DOUBLE_EQ(p.pauschale(p.nord), 1.0 + 30.0 + 2.0 + 3.0);
    EXPECT_DOUBLE_EQ(p.pauschale(p.sued), 15.0 + 2.0);
    rechne(false);
    EXPECT_DOUBLE_EQ(p.pauschale(p.nord), 1.0 + 2 * 35.0);
    rechne(true);
    EXPECT_DOUBLE_EQ(p.pauschale(p.nord), 35.0);
    // One event: only its section.
    BerechneVereinspauschalen(m, 1, 1, betraege, true);
    EXPECT_DOUBLE_EQ(p.pauschale(p.nord), 15.0 + 2.0);
    EXPECT_DOUBLE_EQ(p.pauschale(p.sued), 0.0);
    const VeranstaltungOptSatz o = m.optDatei().read(0);
    EXPECT_DOUBLE_EQ(double(o.Vereinspauschale_Abschnitt), 15.0);
    EXPECT_DOUBLE_EQ(double(o.Vereinspauschale_Staffel), 3.0);
}

TEST(TMeldegeldPauschale, StoredAmountsAndRefusedText) {
    Pauschalmeet p;
    VeranstaltungOptSatz o = p.b.meet().optDatei().read(0);
    o.Vereinspauschale_Abschnitt = 15.0;
    p.b.meet().optDatei().write(0, o);
    TMeldegeldPauschale d(p.b.meet());
    d.Scalieren();
    d.FormActivate();
    EXPECT_EQ(d.EditPauschaleV->angezeigt(), QStringLiteral("15,00"));
    EXPECT_EQ(d.bisWK->currentIndex(), 4);
    d.EditPauschaleA->setText(QStringLiteral("zwei"));
    EXPECT_FALSE(d.SchalterOKClick());
    EXPECT_TRUE(p.msgs.anyContains(QStringLiteral("kein gültiger Betrag")));
    EXPECT_DOUBLE_EQ(p.pauschale(p.nord), 1.0);  // nothing written
    d.EditPauschaleA->setText(QStringLiteral("2,00"));
    EXPECT_TRUE(d.SchalterOKClick());
    EXPECT_DOUBLE_EQ(p.pauschale(p.nord), 1.0 + 30.0 + 2.0);
    EXPECT_TRUE(p.msgs.anyContains(QStringLiteral("Die Vereinspauschalen wurden entsprechend berechnet.")));
}

// Another station saves into a club between the run's read and its write: its change
// stays; where it touched the fee itself, or the slot is another club now, the club
// keeps what that station saved, the run says so once and reports no success.
TEST(Vereinspauschale, ClubChangedElsewhereDuringTheRun) {
    struct Fall {
        const char* name;
        std::function<void(Vereinssatz&)> andererPlatz;
        bool abgewiesen;
    };
    const Fall faelle[] = {
        {"address", [](Vereinssatz& v) { v.Ort.set(QStringLiteral("Kiel")); }, false},
        {"fee", [](Vereinssatz& v) { v.Pauschale = 7.0; }, true},
        {"other club", [](Vereinssatz& v) { v.Bezeichnung.set(QStringLiteral("TV West")); }, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Pauschalmeet p;
        const auto datei = p.b.meet().vereineDatei();
        Vereinssatz fremd{};
        const bool fertig = BerechneVereinspauschalen(p.b.meet(), 1, 5, {1500, 200, 300}, false, [&](int club) {
            if (club != p.nord) return;
            Vereinssatz v = datei.read(club);
            f.andererPlatz(v);
            datei.write(club, v);
            fremd = v;
        });
        const Vereinssatz jetzt = datei.read(p.nord);
        EXPECT_EQ(fertig, !f.abgewiesen);
        EXPECT_EQ(jetzt.Bezeichnung.text(), fremd.Bezeichnung.text());
        EXPECT_EQ(jetzt.Ort.text(), fremd.Ort.text());
        EXPECT_DOUBLE_EQ(double(jetzt.Pauschale), f.abgewiesen ? double(fremd.Pauschale) : 1.0 + 35.0);
        EXPECT_DOUBLE_EQ(p.pauschale(p.sued), 17.0);  // the other club is written all the same
        EXPECT_EQ(p.msgs.shown.size(), f.abgewiesen ? 1u : 0u);
        EXPECT_EQ(p.msgs.anyContains(QStringLiteral("Nicht gespeichert:\nSV Nord")), f.abgewiesen);
    }
}

// The amounts typed over the shown ones after a click, in a window the window system
// has activated and in one it has not, are what the run takes: 2000 over 15,00 is 20,00.
TEST(TMeldegeldPauschale, AmountsTypedOverAClickedFieldAreTaken) {
    for (const bool aktiv : {true, false}) {
        SCOPED_TRACE(aktiv ? "active window" : "window not activated");
        Pauschalmeet p;
        VeranstaltungOptSatz o = p.b.meet().optDatei().read(0);
        o.Vereinspauschale_Abschnitt = 15.0;
        p.b.meet().optDatei().write(0, o);
        TMeldegeldPauschale d(p.b.meet());
        d.Scalieren();
        d.FormActivate();
        zeigeOhneAktivierung(&d);
        if (aktiv) aktiviere(&d);
        for (const auto& [feld, text] : {std::pair{d.EditPauschaleV, "2000"}, std::pair{d.EditPauschaleA, "200"}}) {
            QTest::mouseClick(feld, Qt::LeftButton);
            QApplication::processEvents();
            QTest::keyClicks(feld, QString::fromLatin1(text));
        }
        EXPECT_TRUE(d.SchalterOKClick());
        EXPECT_FALSE(p.msgs.anyContains(QStringLiteral("kein gültiger Betrag")));
        const VeranstaltungOptSatz n = p.b.meet().optDatei().read(0);
        EXPECT_DOUBLE_EQ(double(n.Vereinspauschale_Abschnitt), 20.0);
        EXPECT_DOUBLE_EQ(double(n.Vereinspauschale_Person), 2.0);
        EXPECT_DOUBLE_EQ(p.pauschale(p.nord), 1.0 + 2 * 20.0 + 2.0);
    }
}
