#include "teams/dmsbogen.h"

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::teams;

TEST(DmsBogen, LayoutsAndColumns) {
    EXPECT_EQ(bogenLayout(72, 0), BogenLayout::F104);
    EXPECT_EQ(bogenLayout(68, 14), BogenLayout::F105_2020);
    EXPECT_EQ(bogenLayout(68, 7), BogenLayout::F105);
    EXPECT_EQ(bogenLayout(64, 0), BogenLayout::F105);
    EXPECT_EQ(bogenLayout(52, 0), BogenLayout::F105_2014);
    EXPECT_EQ(bogenLayout(78, 0), BogenLayout::F105_2014);
    EXPECT_EQ(bogenLayout(24, 0), BogenLayout::Keins);

    EXPECT_EQ(bogenSpalten(BogenLayout::F104, true)[5].kopf, QStringLiteral("800 F"));
    EXPECT_EQ(bogenSpalten(BogenLayout::F104, false)[5].kopf, QStringLiteral("1500 F"));
    const auto s2020 = bogenSpalten(BogenLayout::F105_2020, true);
    ASSERT_EQ(s2020.size(), 18u);
    EXPECT_EQ(s2020[7].kopf, QStringLiteral("800 F"));
    EXPECT_EQ(s2020[8].kopf, QStringLiteral("1500 F"));
    EXPECT_EQ(bogenSpalten(BogenLayout::F105, false).size(), 17u);
    EXPECT_EQ(bogenSpalten(BogenLayout::F105_2014, false).size(), 13u);

    struct Fall {
        BogenLayout l;
        int wkMax, e, spalte;
    };
    for (const Fall f : {Fall{BogenLayout::F104, 72, 11, 6}, Fall{BogenLayout::F104, 72, 60, 6}, Fall{BogenLayout::F104, 72, 24, 12},
                         Fall{BogenLayout::F105_2020, 68, 49, 9}, Fall{BogenLayout::F105_2020, 68, 50, 8},
                         Fall{BogenLayout::F105_2020, 68, 15, 8}, Fall{BogenLayout::F105_2020, 68, 16, 9},
                         Fall{BogenLayout::F105_2020, 68, 17, 10}, Fall{BogenLayout::F105_2020, 68, 68, 18},
                         Fall{BogenLayout::F105, 68, 1, 1}, Fall{BogenLayout::F105, 64, 1, 2}, Fall{BogenLayout::F105, 64, 33, 2},
                         Fall{BogenLayout::F105, 64, 64, 17}, Fall{BogenLayout::F105_2014, 78, 77, 13},
                         Fall{BogenLayout::F105_2014, 52, 9, 5}})
        EXPECT_EQ(BestimmeSpalte(f.l, f.wkMax, f.e), f.spalte) << f.wkMax << "/" << f.e;

    EXPECT_EQ(maxStartsSchwimmer(52), 4);
    EXPECT_EQ(maxStartsSchwimmer(68), 5);
    EXPECT_EQ(maxTeamStartsSpalte(78), 3);
    EXPECT_EQ(maxTeamStartsSpalte(68), 2);
}

TEST(DmsBogen, ClubPointsOverTheWholeProgramme) {
    Vereinssatz v{};
    v.Speicher[75] = 120.0; // event 76, men
    v.Speicher[76] = 80.0;  // event 77, women
    EXPECT_EQ(vereinsPunkte(v, 'M', 78), 120.0);
    EXPECT_EQ(vereinsPunkte(v, 'W', 78), 80.0);
    EXPECT_EQ(vereinsPunkte(v, 'M', 72), 0.0);
}

TEST(DmsBogen, HeaderTexts) {
    const QString a = QStringLiteral("12.05.2024"), b = QStringLiteral("13.05.2024");
    EXPECT_EQ(datumstext105(a, b, false), QStringLiteral("12.05. / 13.05.2024"));
    EXPECT_EQ(datumstext105(a, a, false), QStringLiteral("12.05.2024"));
    EXPECT_EQ(datumstext105(a, b, true), QStringLiteral("2024-05-12 / 05-13"));
    EXPECT_EQ(datumstext105(a, a, true), QStringLiteral("2024-05-12"));
    EXPECT_EQ(datumstext104(a, a, false, QStringLiteral("Kiel")), QStringLiteral("am 12.05. / 12.05.2024 in Kiel"));
    EXPECT_EQ(datumstext104(a, b, true, QStringLiteral("Kiel")), QStringLiteral("am 2024-05-12 / 05-13 in Kiel"));
    EXPECT_EQ(ortstext(QStringLiteral("Kiel"), b, false), QStringLiteral("Kiel, 13.05.2024"));
    EXPECT_EQ(ortstext(QStringLiteral("Kiel"), b, true), QStringLiteral("Kiel, 2024-05-13"));
    EXPECT_EQ(verbandstext(QStringLiteral("DSV - Hessen [07]")), QStringLiteral("(LSV 07)"));
    EXPECT_EQ(verbandstext(QStringLiteral("Österreich   ( AUT )")), QStringLiteral("(AUT)"));
}
