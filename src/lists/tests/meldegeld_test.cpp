// Fees, deadline texts and the payment reference record.
#include "meldegeld.h"

#include "kindprozesse.h"
#include "meetbuilder.h"

#include <gtest/gtest.h>

#include <set>

using namespace wellar;

namespace {

void vereinGeld(Meet& meet, int club, double pauschale, double prozent) {
    auto v = meet.vereineDatei().read(club);
    v.Pauschale = pauschale;
    v.Meldegeld_Prozent = prozent;
    meet.vereineDatei().write(club, v);
}

void gebuehren(Meet& meet, std::vector<double> werte) {
    std::vector<MeldegeldSatz> s;
    for (double w : werte) s.push_back(MeldegeldSatz(w));
    meet.meldGeldDatei().replaceAll(s);
}

} // namespace

TEST(Meldegeld, FlatPartPlusEntriesAtThePercentage) {
    test::MeetBuilder b;
    const int club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("Nord"));
    const int null = b.addClub(QStringLiteral("SV Null"), QStringLiteral("Null"));
    const int wk = b.addEvent({});
    const int vor = b.addEvent({});
    const int end = b.addEvent({.vorlaufVonWk = vor});
    (void)end;
    vereinGeld(b.meet(), club, 5.0, 50.0);
    vereinGeld(b.meet(), null, 0.0, 0.0);
    gebuehren(b.meet(), {10.0, 4.0, 4.0, 4.0});
    for (const char* n : {"A", "B", "C"})
        b.addEntry(wk, b.addSwimmer(club, QString::fromLatin1(n), QStringLiteral("X"), QStringLiteral("2010"), 'W'));
    const int frei = b.addEntry(wk, b.addSwimmer(club, QStringLiteral("D"), QStringLiteral("X"), QStringLiteral("2010"), 'W'));
    b.changeEntry(wk, frei, [](Meldesatz& m) { m.keinMeldegeld = true; });
    const int ab = b.addEntry(wk, b.addSwimmer(club, QStringLiteral("E"), QStringLiteral("X"), QStringLiteral("2010"), 'W'));
    b.setResult(wk, ab, 'Z');
    b.addEntry(vor, b.addSwimmer(club, QStringLiteral("F"), QStringLiteral("X"), QStringLiteral("2010"), 'W'));
    b.addEntry(wk, b.addSwimmer(null, QStringLiteral("G"), QStringLiteral("X"), QStringLiteral("2010"), 'W'));

    const MeldegeldSumme s = SammleMeldegeldAngaben(b.meet(), 1, 3, true, true);
    EXPECT_DOUBLE_EQ(s.meldegeld(club), 21.0);  // 15 + 12 x 50 %
    EXPECT_EQ(s.einzel(club), 4);               // free entry counted, withdrawal and the heat event not
    EXPECT_DOUBLE_EQ(s.meldegeld(null), 10.0);
    EXPECT_EQ(BetragText(s.meldegeld(club)) + QStringLiteral(" Euro."), QStringLiteral("21,00 Euro."));

    const MeldegeldSumme alle = SammleMeldegeldAngaben(b.meet(), 1, 3, false, false);
    EXPECT_EQ(alle.einzel(club), 6);
    EXPECT_DOUBLE_EQ(alle.meldegeld(club), 15.0 + 5 * 4.0 * 0.5);
    EXPECT_TRUE(IstVorlaufVerweis(b.meet(), vor));
    EXPECT_FALSE(IstVorlaufVerweis(b.meet(), wk));
}

TEST(Meldegeld, DeadlineAndAmountTexts) {
    EXPECT_EQ(FristEnde(QStringLiteral("15.03.2024, 00:00"), false), QStringLiteral("bis 15.03.2024!"));
    EXPECT_EQ(FristEnde(QStringLiteral("15.03.2024, 18:00"), false), QStringLiteral("bis 15.03.2024, 18:00 Uhr!"));
    EXPECT_EQ(FristEnde(QStringLiteral("15.03.2024, 18:00"), true), QStringLiteral("bis 2024-03-15, 18:00 Uhr!"));
    EXPECT_EQ(BetragFeld(1234.5), QStringLiteral("     1234,50"));
    EXPECT_EQ(BetragText(0), QStringLiteral("0,00"));
}

TEST(Meldegeld, PaymentReferenceFoundByClubAndExactReferenceOrAppended) {
    test::MeetBuilder b;
    const int club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("Nord"));
    const int andere = b.addClub(QStringLiteral("SV Süd"), QStringLiteral("Sued"));
    const int p = b.addSwimmer(club, QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("2010"), 'W');
    const int q = b.addSwimmer(andere, QStringLiteral("B"), QStringLiteral("B"), QStringLiteral("2010"), 'W');
    b.anonymise(q, false);  // grows Namen2.dat

    SetzeVZweck(b.meet(), club, QStringLiteral("Meldung Nord"), 1234.5);
    SetzeVZweck(b.meet(), club, QStringLiteral("Meldung Nord"), 20.0);
    SetzeVZweck(b.meet(), club, QStringLiteral("Nachmeldung"), 5.0);
    const auto datei = b.meet().file<Verwendungszwecksatz>(kVerwendungszweckDat);
    ASSERT_EQ(datei.count(), 3);
    EXPECT_EQ(datei.read(0).Zweck.text(), QString(40, QLatin1Char(' ')));
    EXPECT_EQ(datei.read(1).Betrag.text(), QStringLiteral("       20,00"));
    EXPECT_EQ(datei.read(2).Zweck.text(), QStringLiteral("Nachmeldung"));
    EXPECT_EQ(b.meet().namen2Datei().read(p).Verwendungszweck.text(), QStringLiteral("Nachmeldung"));
    EXPECT_TRUE(b.meet().namen2Datei().read(q).Verwendungszweck.text().isEmpty());
}

// Four stations setting their clubs' payment references at once: every reference
// gets a record of its own (the record is chosen and written under the lock).
TEST(Meldegeld, PaymentReferencesOfFourStationsAtOnceAllKept) {
    test::MeetBuilder b;
    SetzeVZweck(b.meet(), 99, QStringLiteral("vorher"), 1);  // the file exists before the stations start
    constexpr int kStationen = 4, kJe = 60;
    const auto codes = test::inKindprozessen(kStationen, [&](int station) {
        for (int j = 0; j < kJe; ++j) SetzeVZweck(b.meet(), station + 1, QStringLiteral("Zweck %1").arg(j), j);
        return 0;
    });
    for (int c : codes) EXPECT_EQ(c, 0);
    const std::vector<Verwendungszwecksatz> alle = b.meet().file<Verwendungszwecksatz>(kVerwendungszweckDat).readAll();
    std::set<std::pair<int, QString>> zwecke;
    for (size_t i = 1; i < alle.size(); ++i) zwecke.insert({int(alle[i].Verein.get()), alle[i].Zweck.text()});
    EXPECT_EQ(zwecke.size(), size_t(kStationen * kJe + 1));
    EXPECT_EQ(alle.size(), size_t(kStationen * kJe + 2));
}
