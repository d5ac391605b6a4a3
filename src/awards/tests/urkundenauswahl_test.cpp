#include "awards/urkundenauswahl.h"

#include "awards/urkundenexport.h"

#include <gtest/gtest.h>

namespace wellar::test {
namespace {

TEST(Urkundenauswahl, FileNameProposalsAndRows) {
    EXPECT_EQ(urkundenDateivorschlag(QStringLiteral("  1A"), QStringLiteral("  12")), QStringLiteral("1A-12.txt"));
    EXPECT_EQ(urkundenDateivorschlag(QStringLiteral("101A"), QStringLiteral("102B")), QStringLiteral("101A102B.txt"));
    EXPECT_EQ(urkundenDateivorschlag(QStringLiteral("   7"), QStringLiteral("   7")), QStringLiteral("7.txt"));
    EXPECT_EQ(urkundenDateivorschlag(QStringLiteral("1 A "), QStringLiteral("1000")), QStringLiteral("1_A-1000.txt"));
    EXPECT_EQ(jahrgangszeile(kJahrOhne), QStringLiteral(" ohne"));
    EXPECT_EQ(jahrgangszeile(2010), QStringLiteral(" 2010"));
    Wertungskonservensatz k{};
    k.alt.set(QStringLiteral("u.ä."));
    k.jung.set(QStringLiteral("2008"));
    k.Serientitel = true;
    k.Einzelwertung = true;
    EXPECT_EQ(urkundenWertungszeile(k), QStringLiteral(" 2008 u.ä.  ( einzeln )"));
    k.Serientitel = false;
    k.Gruppentitel.set(QStringLiteral("Jugend B"));
    EXPECT_EQ(urkundenWertungszeile(k), QStringLiteral(" Jugend B"));
}

} // namespace
} // namespace wellar::test
