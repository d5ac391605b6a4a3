#include "hilfen.h"

#include <gtest/gtest.h>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace wellar::dovrak;

TEST(DovrakZeiten, MillisecondsToTextCutsHundredths) {
    struct Fall { uint32_t ms; const char* text; const char* acht; };
    const Fall faelle[] = {
        {65430, "1:05,43", " 1:05,43"},   {600000, "10:00,00", "10:00,00"}, {754329, "12:34,32", "12:34,32"},
        {0, "0:00,00", " 0:00,00"},       {5000, "0:05,00", " 0:05,00"},    {3599990, "59:59,99", "59:59,99"},
        {6000000, "100:00,00", "100:00,0"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(MsToTimeText(f.ms), QString::fromLatin1(f.text)) << f.ms;
        EXPECT_EQ(TimeText8(f.ms), QString::fromLatin1(f.acht)) << f.ms;
    }
    EXPECT_EQ(TimeTextToMs(QStringLiteral("01:05.430")), 65430u);
    EXPECT_EQ(TimeTextToMs(QString()), 0u);
    EXPECT_EQ(TimeTextToMs(QStringLiteral("01:05.  4")), 65004u);
    EXPECT_EQ(TimeTextToMs(QStringLiteral(" 1:05,43")), 65043u);  // meet times serve only for ordering
    EXPECT_EQ(ClockText(QTime(9, 5, 59)), QStringLiteral("09:05"));
}

TEST(DovrakTexte, PaddingBlanksAndQuotes) {
    EXPECT_EQ(ZeroPad(7, 3), QStringLiteral("007"));
    EXPECT_EQ(ZeroPad(12345, 3), QStringLiteral("12345"));
    EXPECT_EQ(PadEventNumber(QStringLiteral("12a"), 4, true), QStringLiteral("012a"));
    EXPECT_EQ(PadEventNumber(QStringLiteral("7"), 4, true), QStringLiteral("007 "));
    EXPECT_EQ(PadEventNumber(QStringLiteral("7"), 4, false), QStringLiteral("0007"));
    EXPECT_EQ(PadEventNumber(QString(), 4, true), QString());
    EXPECT_EQ(AlignRight(QStringLiteral("abc"), 5), QStringLiteral("  abc"));
    EXPECT_EQ(AlignRight(QStringLiteral("abcdef"), 4), QStringLiteral("abcd"));
    EXPECT_EQ(PadWithBlanks(QStringLiteral("ab"), 4), QStringLiteral("ab  "));
    EXPECT_EQ(PadWithNul(QStringLiteral("ab"), 3), QString(QStringLiteral("ab")) + QChar(0));
    EXPECT_EQ(StripBlanks(QStringLiteral("  a b\t ")), QStringLiteral("a b\t"));
    EXPECT_EQ(CollapseBlanks(QStringLiteral("4  x   50 m")), QStringLiteral("4 x 50 m"));
    EXPECT_EQ(EscapeQuotes(QStringLiteral("a \"b\" c")), QStringLiteral("a \\\"b\\\" c"));
    EXPECT_EQ(DosUmlautsToAnsi(QByteArray("\x81\x84\x94\xe1x")), QByteArray("\xfc\xe4\xf6\xdfx"));

    QStringList l{QStringLiteral("z"), QStringLiteral("010"), QStringLiteral("002"), QStringLiteral(" 9"), QStringLiteral("a")};
    SortNumberList(l, 1, 3);
    EXPECT_EQ(l, QStringList({"z", " 9", "002", "010", "a"}));
}
