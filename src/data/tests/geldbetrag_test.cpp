#include "geldbetrag.h"
#include "records.h"

#include <gtest/gtest.h>

using namespace wellar;

TEST(Geldbetrag, TextAndRealRoundTrips) {
    struct Case { const char* text; int64_t cent; const char* ausgabe; };
    const Case cases[] = {
        {"12,50", 1250, "12,50"}, {"-0,50", -50, "-0,50"}, {"0,00", 0, "0,00"}, {" 3 ", 300, "3,00"},
        {"3,5", 350, "3,50"},     {"999,99", 99999, "999,99"}, {"7.05", 705, "7,05"}, {",05", 5, "0,05"},
    };
    for (const auto& c : cases) {
        const auto g = Geldbetrag::ausText(QString::fromUtf8(c.text));
        ASSERT_TRUE(g) << c.text;
        EXPECT_EQ(g->cent(), c.cent) << c.text;
        EXPECT_EQ(g->text(), QString::fromLatin1(c.ausgabe)) << c.text;
        // Through the stored 6-byte real and back, exactly.
        EXPECT_EQ(Geldbetrag::ausReal(Real48(g->alsReal()).get()), *g) << c.text;
    }
    for (const char* falsch : {"", "abc", "1,234", "1,2,3", "-", "12a"})
        EXPECT_FALSE(Geldbetrag::ausText(QString::fromLatin1(falsch))) << falsch;
}

TEST(Geldbetrag, StoredRealsRoundToTheNearestCentAndSumExactly) {
    EXPECT_EQ(Geldbetrag::ausReal(0.1 + 0.2).cent(), 30);
    EXPECT_EQ(Geldbetrag::ausReal(12.4999999).cent(), 1250);
    EXPECT_EQ(Geldbetrag::ausReal(-0.004).cent(), 0);
    EXPECT_EQ(Geldbetrag::ausReal(-0.006).cent(), -1);
    Geldbetrag summe;
    for (int i = 0; i < 1000; ++i) summe += Geldbetrag::ausReal(Real48(0.1).get());
    EXPECT_EQ(summe.text(), QStringLiteral("100,00"));
    EXPECT_EQ(recordBytes(Real48(Geldbetrag::ausCent(10000).alsReal())), QByteArray::fromHex("870000000048"));
}
