#include "announcer/sprecherwettkampffolge.h"

#include "testhilfen.h"

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::test;

namespace {

AnnouncerOptions folge(int von, int bis, bool uhr) {
    AnnouncerOptions o;
    o.Liste = 'W';
    o.PresseVonWkNr = von;
    o.PresseBisWkNr = bis;
    o.UhrzeitAusgabe = uhr;
    return o;
}

} // namespace

TEST(AnsagerWettkampffolge, KopfAbschnitteUndRahmen) {
    MeetBuilder b;
    b.addEvent({.alpha = QStringLiteral("1"), .abschnitt = 1});
    b.addEvent({.alpha = QStringLiteral("2"), .abschnitt = 2});
    for (bool uhr : {false, true}) {
        if (uhr) {
            ME_Start_Satz s;
            s.Startzeit.set(QStringLiteral(" 9:30: 0.00"));
            s.PauseLauf = 30;
            s.Endzeit.set(QStringLiteral("10: 5: 0.00"));
            b.meet().meStartDatei().replaceAll({s, s, s});
        }
        AnnouncerOptions o = folge(1, 2, uhr);
        AnsagerLauf lauf(b.meet());
        EXPECT_EQ(lauf.zeichne(b.meet(), o), 1);
        const auto titel = lauf.finde(QStringLiteral("Wettkampffolge"));
        ASSERT_TRUE(titel);
        EXPECT_EQ(titel->y, 75);
        EXPECT_EQ(titel->x, 1200);
        double linie = 0;
        for (const auto& e : lauf.a().elemente())
            if (e.art == Aufzeichnungselement::Art::Linie && linie == 0) linie = e.y;
        EXPECT_EQ(linie, uhr ? 250 : 195);
        if (uhr) {
            EXPECT_EQ(lauf.finde(QStringLiteral("( Uhrzeiten ohne Gewähr )"))->y, 160);
        }
        // Both sections head their event; the first event line 100 below the line.
        const auto a1 = lauf.finde(QStringLiteral("1. Veranstaltungs-Abschnitt"));
        const auto a2 = lauf.finde(QStringLiteral("2. Veranstaltungs-Abschnitt"));
        ASSERT_TRUE(a1 && a2);
        EXPECT_EQ(a1->y, linie + 100);
        EXPECT_EQ(a2->y, a1->y + 45 + 45 + 45);
        EXPECT_TRUE(lauf.finde(QStringLiteral("WK")));
        bool rahmen = false;
        for (const auto& e : lauf.a().elemente())
            if (e.art == Aufzeichnungselement::Art::RundRechteck && e.x == 120 && e.x2 == 2280) rahmen = true;
        EXPECT_TRUE(rahmen);
    }
}

TEST(AnsagerWettkampffolge, DieLetztenVierGehenZusammen) {
    MeetBuilder b;
    for (int i = 1; i <= 62; ++i) b.addEvent({.alpha = QString::number(i)});
    AnnouncerOptions o = folge(1, 62, false);
    AnsagerLauf lauf(b.meet());
    ASSERT_EQ(lauf.zeichne(b.meet(), o), 2);
    // Event 59 would stand below 2640: it starts page 2 with the three after it.
    int aufSeite2 = 0;
    for (const auto& e : lauf.a().texte(2))
        if (e.text == QStringLiteral("WK")) ++aufSeite2;
    EXPECT_EQ(aufSeite2, 4);
    const auto erste = lauf.a().texte(2);
    ASSERT_FALSE(erste.empty());
    EXPECT_EQ(erste.front().y, 75);
}
