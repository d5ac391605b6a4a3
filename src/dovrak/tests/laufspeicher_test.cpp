#include "dovrakmeet.h"
#include "laufspeicher.h"
#include "protokoll.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::dovrak;
using wellar::dovrak::test::DovrakMeet;

namespace {

LaufzeitenSatz lauf(int wk, int heat, std::initializer_list<uint32_t> endzeiten) {
    LaufzeitenSatz s;
    s.Wettkampf = uint8_t(wk);
    s.Lauf = uint8_t(heat);
    s.Runden = 2;
    s.Strecke = 100;
    s.Erstellt = 45000.5;
    int b = 0;
    for (uint32_t z : endzeiten) {
        ++b;
        s.bahn(b).Kennung = z ? 1 : 0;
        s.bahn(b).Rundenzeit[0] = z / 2;
        s.bahn(b).Rundenzeit[1] = z;
    }
    s.BahnenBelegt = uint8_t(b);
    return s;
}

} // namespace

TEST(DovrakLaufspeicher, HeatsAreReplacedInPlaceOrAppendedAndTheFolderIsCreated) {
    DovrakMeet t;
    const QString m = t.meet();
    ASSERT_FALSE(QFileInfo::exists(m + QStringLiteral("/DOVRAK")));
    ASSERT_TRUE(WriteColRecord(m, lauf(7, 3, {65000})));
    ASSERT_TRUE(WriteColRecord(m, lauf(7, 1, {61000})));
    ASSERT_TRUE(WriteColRecord(m, lauf(7, 3, {66000, 67000})));
    const QString pfad = m + QStringLiteral("/DOVRAK/WK007.col");
    ASSERT_EQ(QFileInfo(pfad).size(), 2 * 2456);
    const auto alle = RecordFile<LaufzeitenSatz>(pfad).readAll();
    EXPECT_EQ(alle[0].Lauf, 3);
    EXPECT_EQ(alle[0].endzeit(2), 67000u);
    EXPECT_EQ(alle[1].Lauf, 1);

    LaufzeitenSatz s;
    EXPECT_TRUE(ReadColRecord(m, 7, 1, s));
    EXPECT_EQ(s.endzeit(1), 61000u);
    EXPECT_FALSE(ReadColRecord(m, 7, 2, s));
    EXPECT_FALSE(ReadColRecord(m, 8, 1, s));
}

TEST(DovrakLaufspeicher, CompareCodes) {
    DovrakMeet t;
    const QString m = t.meet();
    const LaufzeitenSatz gespeichert = lauf(7, 2, {65430, 64100, 66000, 70000});
    ASSERT_TRUE(WriteColRecord(m, gespeichert));

    struct Fall { const char* was; std::function<void(LaufzeitenSatz&)> aendern; int code; };
    const Fall faelle[] = {
        {"gleich", [](LaufzeitenSatz&) {}, 0},
        {"nicht gespeichert", [](LaufzeitenSatz& s) { s.Lauf = 5; }, 1},
        {"nur später erstellt", [](LaufzeitenSatz& s) { s.Erstellt = 45000.6; }, 2},
        {"andere Rennnummer", [](LaufzeitenSatz& s) { s.Rennen = 12; }, 2},
        {"Bahn 4 korrigiert", [](LaufzeitenSatz& s) { s.bahn(4).Rundenzeit[1] = 69990; }, 3},
        {"Bahn 2 disqualifiziert", [](LaufzeitenSatz& s) { s.bahn(2).Kennung = -1; }, 3},
        {"Lauf 0", [](LaufzeitenSatz& s) { s.Lauf = 0; }, 4},
        {"Wettkampf 0", [](LaufzeitenSatz& s) { s.Wettkampf = 0; }, 4},
    };
    for (const Fall& f : faelle) {
        LaufzeitenSatz s = gespeichert;
        f.aendern(s);
        EXPECT_EQ(CompareWithStoredHeat(m, s), f.code) << f.was;
    }
}

TEST(DovrakLaufspeicher, PlacesShareEqualTimes) {
    LaufzeitenSatz s = lauf(7, 1, {65430, 0, 65430, 0, 64100});
    s.bahn(2).Kennung = -1;
    s.bahn(2).Rundenzeit[1] = 60000;  // disqualified with a time: no place
    AssignPlaces(s);
    EXPECT_EQ(s.bahn(5).Kennung, 1);
    EXPECT_EQ(s.bahn(1).Kennung, 2);
    EXPECT_EQ(s.bahn(3).Kennung, 2);
    EXPECT_EQ(s.bahn(2).Kennung, -1);
    EXPECT_EQ(s.bahn(4).Kennung, 0);

    LaufzeitenSatz leer = lauf(7, 1, {0, 0, 0});
    for (int b = 1; b <= 3; ++b) leer.bahn(b).Kennung = 1;
    AssignPlaces(leer);
    for (int b = 1; b <= 3; ++b) EXPECT_EQ(leer.bahn(b).Kennung, 1);
}

TEST(DovrakLaufspeicher, NextHeatFollowsTheMeetOrder) {
    DovrakMeet t;  // event 1: 2 heats, event 2: 1 heat, event 3: 2 heats
    const QString m = t.meet();
    int wk = -1, l = -1;
    getNaechstenWettkampfUndLauf(m, wk, l);
    EXPECT_EQ(wk, 1);
    EXPECT_EQ(l, 1);

    ASSERT_TRUE(WriteColRecord(m, lauf(1, 1, {60000})));
    getNaechstenWettkampfUndLauf(m, wk, l);
    EXPECT_EQ(std::make_pair(wk, l), std::make_pair(1, 2));
    ASSERT_TRUE(WriteColRecord(m, lauf(1, 2, {60000})));
    getNaechstenWettkampfUndLauf(m, wk, l);
    EXPECT_EQ(std::make_pair(wk, l), std::make_pair(2, 1));

    // A stray file without a number is passed over.
    QFile stray(m + QStringLiteral("/DOVRAK/WKalt.col"));
    ASSERT_TRUE(stray.open(QIODevice::WriteOnly));
    stray.close();
    ASSERT_TRUE(WriteColRecord(m, lauf(3, 2, {60000})));
    EXPECT_EQ(getHoechsteEmpfangeneWettkampfNummer(m), 3);
    getNaechstenWettkampfUndLauf(m, wk, l);
    EXPECT_EQ(std::make_pair(wk, l), std::make_pair(0, 0));
}

TEST(DovrakLaufspeicher, DeletingAHeat) {
    DovrakMeet t;
    const QString m = t.meet();
    for (int h : {1, 2, 3}) ASSERT_TRUE(WriteColRecord(m, lauf(4, h, {60000 + uint32_t(h)})));
    bool einziger = true;
    ASSERT_TRUE(DeleteColRecord(m, lauf(4, 2, {}), einziger));
    EXPECT_FALSE(einziger);
    const auto rest = RecordFile<LaufzeitenSatz>(m + QStringLiteral("/DOVRAK/WK004.col")).readAll();
    ASSERT_EQ(rest.size(), 2u);
    EXPECT_EQ(rest[0].Lauf, 1);
    EXPECT_EQ(rest[1].Lauf, 3);

    ASSERT_TRUE(WriteColRecord(m, lauf(5, 1, {60000})));
    ASSERT_TRUE(DeleteColRecord(m, lauf(5, 1, {}), einziger));
    EXPECT_TRUE(einziger);
    EXPECT_EQ(QFileInfo(m + QStringLiteral("/DOVRAK/WK005.col")).size(), 2456);
}

TEST(DovrakLaufspeicher, NumbersAboveAByteAndTheBuildTime) {
    logZuruecksetzen();
    LaufzeitenSatz s;
    EXPECT_TRUE(setzeWettkampfUndLauf(s, 255, 1));
    EXPECT_FALSE(setzeWettkampfUndLauf(s, 256, 1));
    EXPECT_EQ(s.Wettkampf, 255);
    ASSERT_EQ(wartendeLogZeilen().size(), 1);
    EXPECT_TRUE(wartendeLogZeilen()[0].contains(QStringLiteral("Wettkampf 256")));
    logZuruecksetzen();

    EXPECT_DOUBLE_EQ(alsTagesZahl(QDateTime(QDate(1899, 12, 31), QTime(12, 0))), 1.5);
    const QDateTime jetzt(QDate(2024, 5, 12), QTime(10, 4, 12, 345));
    EXPECT_EQ(ausTagesZahl(alsTagesZahl(jetzt)), jetzt);
}
