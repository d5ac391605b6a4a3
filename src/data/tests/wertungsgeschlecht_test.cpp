// The gender of a scoring category lives in a byte that other stations' files
// may hold anything in: only 'W' and 'M' limit a category.
#include "wertungsgeschlecht.h"

#include <gtest/gtest.h>

using namespace wellar;

TEST(Wertungsgeschlecht, OnlyWAndMLimitACategory) {
    struct Fall {
        uint8_t byte76;
        char gruppe;
        bool frau, mann, divers, staffel;
    };
    const Fall faelle[] = {
        {'W', 'W', true, false, false, false}, {'M', 'M', false, true, false, false}, {0, 0, true, true, true, true},
        {' ', 0, true, true, true, true},      {'X', 0, true, true, true, true},     {0xAB, 0, true, true, true, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(int(f.byte76));
        WkWertung w{};
        w.Geschlecht.setCode(f.byte76);
        EXPECT_EQ(wertungsGeschlecht(w), f.gruppe);
        EXPECT_EQ(wertungNimmtGeschlecht(w, 'W'), f.frau);
        EXPECT_EQ(wertungNimmtGeschlecht(w, 'M'), f.mann);
        EXPECT_EQ(wertungNimmtGeschlecht(w, 'D'), f.divers);
        EXPECT_EQ(wertungNimmtGeschlecht(w, 'S'), f.staffel);
    }
    // Stored as the byte at offset 76 of the category, the bytes beside it untouched.
    WkWertung w{};
    w.Frei77.b[0] = 0x5A;
    setzeWertungsGeschlecht(w, 'W');
    EXPECT_EQ(reinterpret_cast<const uint8_t*>(&w)[76], uint8_t('W'));
    EXPECT_EQ(reinterpret_cast<const uint8_t*>(&w)[77], 0x5A);
    setzeWertungsGeschlecht(w, 'X');
    EXPECT_EQ(reinterpret_cast<const uint8_t*>(&w)[76], 0);

    EXPECT_EQ(titelMitGeschlecht(QString(), 'W'), QStringLiteral("weiblich"));
    EXPECT_EQ(titelMitGeschlecht(QStringLiteral("Jahrgänge 2000-2005"), 'M'), QStringLiteral("Jahrgänge 2000-2005, männlich"));
    EXPECT_EQ(titelMitGeschlecht(QStringLiteral("Jugend B"), 0), QStringLiteral("Jugend B"));
}
