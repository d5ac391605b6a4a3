#include "laufansicht.h"

#include <gtest/gtest.h>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace wellar::dovrak;

TEST(DovrakLaufansicht, RowsHeadersAndTypedTimes) {
    LaufzeitenSatz s;
    s.BahnenBelegt = 5;
    s.Runden = 8;
    const int kennung[] = {2, 1, 2, -1, -2};
    for (int b = 1; b <= 5; ++b) {
        s.bahn(b).Kennung = int8_t(kennung[b - 1]);
        for (int r = 1; r <= 8; ++r) s.bahn(b).Rundenzeit[size_t(r - 1)] = uint32_t(r * 30000 + b);
    }
    const QList<LaufZeile> z = laufZeilen(s);
    ASSERT_EQ(z.size(), 5);
    EXPECT_EQ(z[0].platz, QStringLiteral("1."));
    EXPECT_EQ(z[0].bahn, 2);
    EXPECT_EQ(z[1].bahn, 1);  // ties fill consecutive rows
    EXPECT_EQ(z[2].bahn, 3);
    EXPECT_EQ(z[2].platz, QStringLiteral("2."));
    EXPECT_EQ(z[3].platz, QStringLiteral("DQ"));
    EXPECT_EQ(z[4].platz, QStringLiteral("DQ"));  // a console's own negative code is a DQ too
    EXPECT_EQ(z[4].bahn, 5);
    EXPECT_EQ(z[0].endzeit, QStringLiteral("4:00,00"));
    ASSERT_EQ(z[0].zwischen.size(), 7);
    EXPECT_EQ(z[0].zwischen[0], QStringLiteral("0:30,00"));

    const QStringList k = zwischenKoepfe(400, 8);
    ASSERT_EQ(k.size(), 7);
    EXPECT_EQ(k.front(), QStringLiteral("50 M"));
    EXPECT_EQ(k.back(), QStringLiteral("350 M"));
    EXPECT_TRUE(zwischenKoepfe(100, 1).isEmpty());

    EXPECT_EQ(editorZeitMs(QStringLiteral("005432")), 54320);
    EXPECT_EQ(editorZeitMs(QStringLiteral("05432 ")), 54320);
    EXPECT_EQ(editorZeitMs(QStringLiteral("123456")), 12 * 60000 + 34560);
    EXPECT_EQ(editorZeitMs(QStringLiteral("12    ")), -1);
}
