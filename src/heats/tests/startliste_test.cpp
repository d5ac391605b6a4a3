#include "heats/startliste.h"

#include "meetbuilder.h"

#include <gtest/gtest.h>

using namespace wellar;

TEST(Startliste, BahnfolgeNachDerRegel) {
    EXPECT_EQ(bahnfolge(2), (std::vector<int>{1, 2}));
    EXPECT_EQ(bahnfolge(3), (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(bahnfolge(4), (std::vector<int>{2, 3, 1, 4}));
    EXPECT_EQ(bahnfolge(5), (std::vector<int>{3, 4, 2, 5, 1}));
    EXPECT_EQ(bahnfolge(8), (std::vector<int>{4, 5, 3, 6, 2, 7, 1, 8}));
    EXPECT_EQ(bahnfolge(10), (std::vector<int>{5, 6, 4, 7, 3, 8, 2, 9, 1, 10}));
    const auto& z = bahnfolge(20);
    ASSERT_EQ(z.size(), 20u);
    EXPECT_EQ(z.front(), 10);
    EXPECT_EQ(z[1], 11);
    EXPECT_EQ(z[18], 1);
    EXPECT_EQ(z.back(), 20);
    EXPECT_TRUE(bahnfolge(0).empty());
    EXPECT_TRUE(bahnfolge(21).empty());
}

TEST(Startliste, LaufNamen) {
    EXPECT_EQ(laufName(kModusNormal, 3, 5), QStringLiteral("  3"));
    EXPECT_EQ(laufName(kModusNormal, 12, 12), QStringLiteral(" 12"));
    EXPECT_EQ(laufName(kModusABFinale, 2, 2), QStringLiteral("  A"));
    EXPECT_EQ(laufName(kModusABFinale, 1, 2), QStringLiteral("  B"));
    // Only the last 26 heats get letters.
    EXPECT_EQ(laufName(kModusABFinale, 1, 27), QStringLiteral("  1"));
    EXPECT_EQ(laufName(kModusABFinale, 2, 27), QStringLiteral("  Z"));
}

TEST(Startliste, PlaetzeLaeufeUndErsetzen) {
    test::MeetBuilder b;
    const int wk = b.addEvent({.bahnen = 4, .doppelt = true});
    Meet& meet = b.meet();
    const WkTitelSatz w = meet.wkTitelDatei().read(wk);
    EXPECT_EQ(plaetzeProLauf(w), 8);
    EXPECT_EQ(doppelPlatz(3, false), 5);
    EXPECT_EQ(doppelPlatz(3, true), 6);

    b.setLane(wk, 2, 6, 7);
    const auto kuerze = [&] {
        const auto f = meet.eventFile<IndexSatz>(wkdateien::Meldeerg, wk);
        auto plaetze = f.readAll();
        plaetze.resize(1 + 8 + 6);
        f.replaceAll(plaetze);
    };
    // Heat 2 cut after lane 6, which names entry 7: the file's error, never one heat
    // (a heat tool writing the list back would lose entry 7).
    kuerze();
    try {
        Startliste::lesen(meet, wk, 8);
        ADD_FAILURE() << "der gekürzte Lauf 2 wurde stillschweigend weggelassen";
    } catch (const MeetIoError& e) {
        EXPECT_TRUE(e.meldung().contains(QStringLiteral("Meldeerg."), Qt::CaseInsensitive)) << e.meldung().toStdString();
    }
    // A cut tail of empty places is no heat.
    b.setLane(wk, 2, 6, 0);
    kuerze();
    EXPECT_EQ(Startliste::lesen(meet, wk, 8).anzahlLaeufe(), 1);
    b.setLane(wk, 2, 6, 7);
    b.setLane(wk, 2, 8, 9);
    Startliste s = Startliste::lesen(meet, wk, 8);
    EXPECT_EQ(s.anzahlLaeufe(), 2);
    EXPECT_EQ(s.platz(2, 6), 7);
    EXPECT_EQ(meet.eventFile<IndexSatz>(wkdateien::Meldeerg, wk).read(8 + 6), 7);

    // Fewer than L records after record 0 hold no heat.
    Startliste teil(8, kModusABFinale);
    teil.werte() = {1, 2, 3};
    EXPECT_EQ(teil.anzahlLaeufe(), 0);
    teil.haengeLaufAn({4});
    teil.schreiben(Schreibrecht::fuerTests(), meet, wk);
    const auto alle = meet.eventFile<IndexSatz>(wkdateien::Meldeerg, wk).readAll();
    ASSERT_EQ(alle.size(), 12u);
    EXPECT_EQ(alle[0], kModusABFinale);
    EXPECT_EQ(alle[4], 4);
    loescheStartliste(Schreibrecht::fuerTests(), meet, wk);
    EXPECT_EQ(meet.eventFile<IndexSatz>(wkdateien::Meldeerg, wk).count(), 1);
}
