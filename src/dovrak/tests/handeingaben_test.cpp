#include "handeingaben.h"

#include <gtest/gtest.h>

using namespace wellar::dovrak;

TEST(DovrakHandeingaben, RaceInput) {
    struct Fall { const char* text; int gezeigt; bool gueltig; int von; int bis; };
    const Fall faelle[] = {
        {"12", -1, true, 12, 12},  {"12-10", -1, true, 10, 12}, {"10-12", -1, true, 10, 12},
        {"+1", 42, true, 43, 43},  {"-2", 42, true, 40, 40},    {"0042", -1, true, 42, 42},
        {"5-", -1, false, 0, 0},   {"-", -1, false, 0, 0},      {"1a", -1, false, 0, 0},
        {"1-2-3", -1, false, 0, 0}, {"5+3", -1, false, 0, 0},   {" 5", -1, false, 0, 0},
    };
    for (const Fall& f : faelle) {
        const RennBereich r = leseRennEingabe(QString::fromLatin1(f.text), f.gezeigt);
        EXPECT_EQ(r.gueltig, f.gueltig) << f.text;
        if (f.gueltig) {
            EXPECT_EQ(r.von, f.von) << f.text;
            EXPECT_EQ(r.bis, f.bis) << f.text;
        } else {
            EXPECT_EQ(r.fehler, kNurZiffern) << f.text;
        }
    }
    const RennBereich leer = leseRennEingabe(QString(), 3);
    EXPECT_FALSE(leer.gueltig);
    EXPECT_TRUE(leer.fehler.isEmpty());  // cancel: nothing asked, nothing said
    EXPECT_FALSE(leseRennEingabe(QStringLiteral("+1"), -1).fehler.isEmpty());
    EXPECT_EQ(exportNotizText(5, 3), QStringLiteral("EXPORT#5#3"));
}
