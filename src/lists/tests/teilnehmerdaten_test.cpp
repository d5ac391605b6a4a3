// The name buffer and the small list helpers.
#include "teilnehmerdaten.h"

#include "meetbuilder.h"

#include <gtest/gtest.h>

using namespace wellar;

TEST(Teilnehmerdaten, AgeClassesOf2024) {
    const QString datum = QStringLiteral("12.05.2024");
    const std::pair<const char*, const char*> faelle[] = {
        {"2017", "Jug. F"}, {"2016", "Jug. E"}, {"2007", "Jug. A"}, {"2006", "Junior"}, {"2004", "AK 20"},
        {"1999", "AK 25"},  {"1894", "AK 125"}, {"1893", ""},       {"2025", ""},       {"u.ä.", ""},
    };
    for (const auto& [jahr, klasse] : faelle)
        EXPECT_EQ(AltersklasseText(QString::fromUtf8(jahr), datum, false), QString::fromUtf8(klasse)) << jahr;
    EXPECT_EQ(AltersklasseText(QStringLiteral("2006"), datum, true).left(6), QStringLiteral("Junior"));
}

TEST(Teilnehmerdaten, HeatStartEstimate) {
    ME_Start_Satz start{};
    start.Startzeit.set(QStringLiteral("09:30:00,00"));
    start.PauseLauf = 60;
    struct Fall {
        std::vector<double> langsam;
        int lauf;
        const char* text;
    };
    const Fall faelle[] = {
        {{}, 1, "~09:30"},
        {{65.4, 70.0}, 3, "~09:34"},
        {{65.4, 70.0}, 0, "~09:30"},
        {{14.5 * 3600}, 2, "~00:01"},  // past midnight wraps
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(EstimateHeatStartTime(start, f.langsam, f.lauf), QString::fromLatin1(f.text)) << f.lauf;
    EXPECT_DOUBLE_EQ(MeldezeitInSekunden(QStringLiteral(" 1:05,40")), 65.4);
}

TEST(Teilnehmerdaten, EmptyLanesCountWithTheMaximumTime) {
    test::MeetBuilder b;
    const int club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("Nord"));
    const int wk = b.addEvent({.bahnen = 2});
    b.changeEvent(wk, [](WkTitelSatz& w) { w.maximalZeit.set(QStringLiteral(" 2:00,00")); });
    const int a = b.addEntry(wk, b.addSwimmer(club, QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("2010"), 'W'),
                             QStringLiteral(" 1:05,40"));
    const int c = b.addEntry(wk, b.addSwimmer(club, QStringLiteral("C"), QStringLiteral("C"), QStringLiteral("2010"), 'W'),
                             QStringLiteral(" 1:10,00"));
    b.setLane(wk, 1, 1, a);  // lane 2 of heat 1 empty: 2:00,00
    b.setLane(wk, 2, 1, c);
    b.setLane(wk, 2, 2, 0);
    b.meet().meStartDatei().write(wk, [] {
        ME_Start_Satz s{};
        s.Startzeit.set(QStringLiteral("09:30:00,00"));
        s.PauseLauf = 60;
        return s;
    }());
    const Teilnehmerdaten d(b.meet(), 1, wk);
    // 09:30 + 120 + 60 + 120 + 60
    EXPECT_EQ(d.EstimateHeatStartTime(wk, 3), QStringLiteral("~09:36"));
    ASSERT_TRUE(d.startplatz(wk, c).has_value());
    EXPECT_EQ(d.startplatz(wk, c)->lauf, 2);
}

TEST(Teilnehmerdaten, BufferGroupsAPersonsEntriesAndSortsAsAsked) {
    test::MeetBuilder b;
    const int nord = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("Nord"));
    const int sued = b.addClub(QStringLiteral("SV Süd"), QStringLiteral("Sued"));
    const int e1 = b.addEvent({}), e2 = b.addEvent({}), e3 = b.addEvent({});
    const int zoe = b.addSwimmer(nord, QStringLiteral("Zander"), QStringLiteral("Zoe"), QStringLiteral("2012"), 'W');
    const int ada = b.addSwimmer(nord, QStringLiteral("Ärger"), QStringLiteral("Ada"), QStringLiteral("2010"), 'W');
    const int bea = b.addSwimmer(nord, QStringLiteral("Abel"), QStringLiteral("Bea"), QStringLiteral("2010"), 'W');
    const int fremd = b.addSwimmer(sued, QStringLiteral("Aaron"), QStringLiteral("Udo"), QStringLiteral("2010"), 'M');
    for (int wk : {e3, e1, e2}) b.addEntry(wk, zoe);
    b.addEntry(e2, ada);
    b.addEntry(e1, bea);
    b.addEntry(e1, fremd);

    const Teilnehmerdaten d(b.meet(), 1, 3);
    const auto nachName = d.NamenPufferAnlegen(nord, {});
    ASSERT_EQ(nachName.size(), 5u);
    EXPECT_EQ(nachName[0].Familienname, QStringLiteral("Abel"));
    EXPECT_EQ(nachName[1].Familienname, QStringLiteral("Zander"));  // Ä after Z by its byte
    EXPECT_EQ(nachName[1].WK, e1);
    EXPECT_EQ(nachName[2].WK, e2);
    EXPECT_EQ(nachName[3].WK, e3);
    EXPECT_EQ(nachName[4].Familienname, QStringLiteral("Ärger"));

    const auto nachJahr = d.NamenPufferAnlegen(nord, {.nachJahrgang = true});
    EXPECT_EQ(nachJahr[0].Jahrgang, QStringLiteral("2012"));
    EXPECT_EQ(nachJahr[3].Familienname, QStringLiteral("Abel"));
    EXPECT_EQ(d.NamenPufferAnlegen(sued, {}).size(), 1u);
}

TEST(Teilnehmerdaten, NameAddition) {
    NamenPuffersatz s;
    s.Namenzusatz = QStringLiteral("  jun. ");
    EXPECT_EQ(GetBufferNameAddition(s), QStringLiteral("jun. "));
    s.Namenzusatz = QStringLiteral("   ");
    EXPECT_EQ(GetBufferNameAddition(s), QString());
}
