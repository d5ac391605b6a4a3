#include "timing/zuordnung.h"

#include "laufzahl.h"

#include <gtest/gtest.h>

using namespace wellar;

TEST(Abschnitte, ExtendedPrecisionTable) {
    const std::pair<int, int> faelle[] = {{0, 1},   {50, 1},  {100, 1}, {105, 1}, {110, 2},
                                          {200, 2}, {210, 2}, {400, 4}, {800, 8}, {1500, 15}};
    for (auto [d, s] : faelle) EXPECT_EQ(abschnitte(d), s) << d;
}

TEST(Titel, DistanceTextAndValue) {
    EXPECT_EQ(titelDistanz(QStringLiteral(" 400 m Lagen"), false), QStringLiteral("400"));
    EXPECT_EQ(titelDistanz(QStringLiteral(" 4x100 m Freistil"), true), QStringLiteral("100"));
    EXPECT_EQ(titelDistanz(QStringLiteral(" 4 x 100 m Freistil"), true), QStringLiteral("100"));
    EXPECT_EQ(titelDistanz(QStringLiteral(" 100m Freistil"), false), QString());
    EXPECT_EQ(zahlWert(QStringLiteral("  75 m")), 75);
    EXPECT_EQ(zahlWert(QStringLiteral("abc")), 0);
}

TEST(Laeufe, ItemsAndLetteredFinals) {
    EXPECT_EQ(laufTexte(3, true), (QStringList{QStringLiteral("  C"), QStringLiteral("  B"), QStringLiteral("  A")}));
    const QStringList dreissig = laufTexte(30, true);
    ASSERT_EQ(dreissig.size(), 30);
    EXPECT_EQ(dreissig.mid(0, 5), (QStringList{QStringLiteral("  1"), QStringLiteral("  2"), QStringLiteral("  3"),
                                               QStringLiteral("  4"), QStringLiteral("  Z")}));
    EXPECT_EQ(dreissig.last(), QStringLiteral("  A"));
    EXPECT_EQ(laufTexte(30, false).last(), QStringLiteral(" 30"));
    // The heat lists count with the shared heat count.
    const QString pfad = QStringLiteral("Meldeerg.001");
    EXPECT_EQ(ganzeLaeufe(std::vector<IndexSatz>(17), 8, pfad), 2);  // record 0 + two heats of 8
    EXPECT_EQ(ganzeLaeufe(std::vector<IndexSatz>(8), 8, pfad), 0);   // fewer than lanes + 1 empty records: no heat
    EXPECT_EQ(ganzeLaeufe(std::vector<IndexSatz>(33), 0, pfad), 0);
}

namespace {

Streckenzuordnung gebaut(const QString& anlage, const QString& name, int splits, int staffel = 0, int pro100 = 1,
                         std::array<int16_t, 31> zz = {}, int bahnlaenge = 25) {
    Streckenzuordnung z;
    Streckenzuordnung::Ereignis e;
    e.anlage = anlage;
    e.wkName = name;
    e.zwischenzeiten = splits;
    e.staffelteilnehmer = staffel;
    e.zeitenPro100 = pro100;
    e.zZeiten = zz;
    e.bahnlaenge = bahnlaenge;
    z.baue(e);
    return z;
}

std::vector<int> splits(const Streckenzuordnung& z) {
    std::vector<int> v;
    for (int k = 1; k <= z.sichtbar(); ++k) v.push_back(z.strecke(k));
    return v;
}

} // namespace

TEST(Zuordnung, LapDeviceInitialAssignment) {
    struct Fall {
        const char* name;
        int splits, pro100, ende;
        std::vector<int> zz;
    };
    const Fall faelle[] = {
        {" 400 m Lagen", 3, 1, 4, {1, 2, 3}},
        {" 800 m Freistil", 3, 1, 8, {1, 2, 4}},
        {" 1500 m Freistil", 4, 1, 15, {1, 2, 3, 8}},
        {" 100 m Brust", 3, 1, 1, {0, 0, 0}},
        {" 200 m Freistil", 1, 2, 4, {2}},
        {" 200 m Freistil", 0, 3, 3, {}},  // no splits: one section whatever the distance
    };
    for (const Fall& f : faelle) {
        const auto z = gebaut(anlage::Alge, QString::fromUtf8(f.name), f.splits, 0, f.pro100);
        EXPECT_EQ(z.strecke(31), f.ende) << f.name;
        EXPECT_EQ(splits(z), f.zz) << f.name;
        EXPECT_EQ(z.endzeile(), QString::number(f.ende) + QStringLiteral(". Zeit"));
    }
    // Two times per 100 m: an unassigned split reads "0. Zeit" and locks nothing.
    const auto z = gebaut(anlage::Alge, QStringLiteral(" 100 m Brust"), 2, 0, 2);
    EXPECT_EQ(z.zeile(2), QStringLiteral("0. Zeit"));
    EXPECT_FALSE(z.gesperrt(1));
}

TEST(Zuordnung, LapDeviceThirtySplitsLockRowsAbove) {
    const auto z = gebaut(anlage::DigiE75, QStringLiteral(" 1500 m Freistil"), 30);
    EXPECT_EQ(z.strecke(14), 14);
    EXPECT_EQ(z.strecke(15), 0);
    EXPECT_EQ(z.zeile(30), QStringLiteral("???. Zeit"));
    for (int k = 1; k <= 29; ++k) EXPECT_TRUE(z.gesperrt(k)) << k;
    EXPECT_FALSE(z.gesperrt(30));
}

TEST(Zuordnung, RelayLegOnDistanceDevice) {
    auto z = gebaut(anlage::Omega, QStringLiteral(" 4x100 m Freistil"), 0, 4);
    EXPECT_EQ(z.endTitel(), QStringLiteral("Abschnittszeit:"));
    EXPECT_EQ(z.endzeile(), QStringLiteral("100 m"));
    EXPECT_FALSE(z.schritt(31, true));  // 125 beyond the leg
    EXPECT_EQ(z.strecke(31), 100);
    EXPECT_TRUE(z.schritt(31, false));
    EXPECT_EQ(z.strecke(31), 75);
    EXPECT_EQ(z.endzeile(), QStringLiteral("75 m"));
}

TEST(Zuordnung, DistanceOffTheGridAndSplitsFromFile) {
    std::array<int16_t, 31> zz{};
    zz[0] = 50;
    zz[1] = 110;
    auto z = gebaut(anlage::OmniSport, QStringLiteral(" 110 m Spezial"), 0);
    EXPECT_FALSE(z.schritt(31, true));  // 135 beyond the distance
    EXPECT_TRUE(z.schritt(31, false));
    EXPECT_EQ(z.strecke(31), 85);

    auto s = gebaut(anlage::ZuvDovrak, QStringLiteral(" 200 m Brust"), 2, 0, 1, zz);
    EXPECT_EQ(splits(s), (std::vector<int>{50, 110}));
    EXPECT_EQ(s.zeile(2), QStringLiteral("110 m"));
    EXPECT_TRUE(s.schritt(2, true));
    EXPECT_EQ(s.strecke(2), 135);
    // A split stepped down to 0 becomes unassigned and locks the rows above it.
    zz[0] = 25;
    zz[1] = 50;
    auto u = gebaut(anlage::ZuvDovrak, QStringLiteral(" 200 m Brust"), 2, 0, 1, zz);
    EXPECT_TRUE(u.schritt(1, false));
    EXPECT_EQ(u.zeile(1), QStringLiteral("??? m"));
    EXPECT_FALSE(u.gesperrt(1));       // an unassigned row 1 locks nothing
    EXPECT_FALSE(u.schritt(1, false)); // below 0 refused
    EXPECT_TRUE(u.schritt(2, false));
    EXPECT_TRUE(u.schritt(2, false));
    EXPECT_EQ(u.strecke(2), 0);
    EXPECT_EQ(u.zeile(2), QStringLiteral("??? m"));
    EXPECT_TRUE(u.gesperrt(1));
}

TEST(Zuordnung, TitleWithoutDistanceRefusesTheFinalStep) {
    auto z = gebaut(anlage::Omega, QStringLiteral(" 100m Freistil"), 1);
    EXPECT_EQ(z.endzeile(), QStringLiteral(" m"));
    EXPECT_EQ(z.strecke(31), 0);
    EXPECT_FALSE(z.schritt(1, true));   // no split while the final is 0
    EXPECT_FALSE(z.schritt(31, true));  // no whole distance in the title
    EXPECT_EQ(z.strecke(31), 0);
    // Lap device: one section.
    EXPECT_EQ(gebaut(anlage::Dolphin4, QStringLiteral(" 100m Freistil"), 1).strecke(31), 1);
}

TEST(Zuordnung, RelayOnLapDeviceEverySecondMember) {
    EXPECT_TRUE(gebaut(anlage::Alge, QStringLiteral(" 4x25 m Freistil"), 0, 4, 1, {}, 25).jederZweite());
    EXPECT_FALSE(gebaut(anlage::Alge, QStringLiteral(" 4x50 m Freistil"), 0, 4, 1, {}, 25).jederZweite());
    EXPECT_TRUE(gebaut(anlage::Alge, QStringLiteral(" 4x50 m Freistil"), 0, 4, 1, {}, 50).jederZweite());
    // The 3-split rule never applies to relays.
    const auto z = gebaut(anlage::Alge, QStringLiteral(" 4x800 m Freistil"), 3, 4);
    EXPECT_EQ(splits(z), (std::vector<int>{1, 2, 3}));
}

TEST(Zuordnung, DevicesWithoutStepsChangeNothing) {
    for (const QString& a : {anlage::ZuvZeiteingabe, anlage::ProTime, anlage::ColoradoSystem}) {
        auto z = gebaut(a, QStringLiteral(" 400 m Lagen"), 3);
        const auto vorher = z.strecken();
        EXPECT_FALSE(z.schritt(31, false)) << a.toStdString();
        EXPECT_FALSE(z.schritt(1, true));
        EXPECT_EQ(z.strecken(), vorher);
    }
    EXPECT_EQ(Streckenzuordnung::ZuordnungSchritt(QStringLiteral("??? m"), 'G', Anlagengruppe::Distanz),
              QStringLiteral("25"));
    EXPECT_EQ(Streckenzuordnung::ZuordnungSchritt(QStringLiteral("3. Zeit"), 'K', Anlagengruppe::Runden),
              QStringLiteral("2"));
}

TEST(Anlagen, TwelveItemsComparedWithLeadingBlank) {
    const QStringList l = anlagenListe();
    ASSERT_EQ(l.size(), 12);
    EXPECT_EQ(l[3], QStringLiteral(" OMEGA TimeHandling"));
    EXPECT_EQ(anlagengruppe(QStringLiteral("OMEGA TimeHandling")), Anlagengruppe::Keine);
    EXPECT_EQ(anlagengruppe(l[3]), Anlagengruppe::Distanz);
    EXPECT_EQ(anlagengruppe(l[0]), Anlagengruppe::Keine);
    EXPECT_EQ(anlagengruppe(l[0], true), Anlagengruppe::Runden);
    EXPECT_TRUE(istDateianlage(l[1]) && istDateianlage(l[8]) && istDateianlage(QString()));
    EXPECT_FALSE(istDateianlage(l[2]));
}
