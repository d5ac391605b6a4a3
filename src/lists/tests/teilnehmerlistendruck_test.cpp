// The printed participant list on the recording surface, and one real PDF.
#include "teilnehmerlistendruck.h"

#include "meetbuilder.h"
#include "print/druckauftrag.h"
#include "scriptedmessages.h"

#include <QCoreApplication>
#include <QFile>

#include <gtest/gtest.h>

using namespace wellar;

namespace {

struct Druck {
    Aufzeichnungsflaeche flaeche;
    Druckauftraege auftraege;
    QStringList titel;
    explicit Druck(Meet& m) : auftraege(m) {
        auftraege.kit().nachrichten = [] {};
        auftraege.flaecheErzeugen = [this](const QString& t) {
            titel << t;
            return std::make_unique<Weiterleitung>(flaeche);
        };
    }
    bool hat(const QString& text) const {
        for (const auto& e : flaeche.elemente())
            if (e.art == Aufzeichnungselement::Art::Text && !e.uebermalt && e.text == text) return true;
        return false;
    }
    // Lines within the withdrawal column.
    int kreuzLinien() const {
        int n = 0;
        for (const auto& e : flaeche.elemente()) n += e.art == Aufzeichnungselement::Art::Linie && e.x >= 2250 && e.x2 >= 2250;
        return n;
    }
};

struct Meet1 {
    test::MeetBuilder b;
    int club = 0, anna = 0, wk1 = 0, wk2 = 0, e1 = 0, e2 = 0;
    Meet1() {
        club = b.addClub(QStringLiteral("TSV Würzburg"), QStringLiteral("TSV"));
        b.setClubDetails(club, QStringLiteral("DSV"), QStringLiteral("TSV Würzburg"));
        wk1 = b.addEvent({.bahnen = 4, .doppelt = true});
        wk2 = b.addEvent({.bahnen = 2});
        anna = b.addSwimmer(club, QStringLiteral("Berg"), QStringLiteral("Anna"), QStringLiteral("2010"), 'W');
        e1 = b.addEntry(wk1, anna, QStringLiteral(" 1:05,40"));
        e2 = b.addEntry(wk2, anna, QStringLiteral(" 1:10,00"));
        b.setLane(wk1, 1, 5, e1);  // slot 5 of double occupancy: lane 3a
        b.setLane(wk1, 1, 8, 0);
        for (int h = 1; h <= 4; ++h) b.setLane(wk2, h, 2, 0);
        b.setLane(wk2, 4, 1, e2);  // heat 4 of 4 lettered: "A"
        b.meet().eventFile<IndexSatz>(wkdateien::Meldeerg, wk2).write(0, U16(1));
    }
    TeilnehmerlistenOptionen optionen(Listenvariante v) const {
        TeilnehmerlistenOptionen o;
        o.prVonWK = 1;
        o.prBisWK = 2;
        o.variante = v;
        o.CheckMeldezeit = true;
        return o;
    }
};

} // namespace

TEST(Teilnehmerlistendruck, BlockRule) {
    struct Fall {
        int y, zeilen, soll;
    };
    const int unten = 3075;
    const Fall faelle[] = {
        {1000, 7, 3075},                 // fits
        {2900, 7, 2890},                 // 7 lines that do not fit move whole
        {unten - 9 * 45, 12, unten - 9 * 45 + 8 * 45},  // 9 fit of 12: 8 here, 4 over
        {unten - 100, 12, unten - 110},  // not even four lines fit
    };
    for (const Fall& f : faelle) EXPECT_EQ(BerechneBlockende(f.y, f.zeilen, unten), f.soll) << f.y << " " << f.zeilen;
}

TEST(Teilnehmerlistendruck, StartListJobPerClubWithLettersAndDoubleOccupancy) {
    Meet1 m;
    test::ScriptedMessages meldungen;
    Druck d(m.b.meet());
    const Teilnehmerdaten daten(m.b.meet(), 1, 2);
    const TeilnehmerlistenOptionen o = m.optionen(Listenvariante::ST);
    Teilnehmerlistendruck druck(d.auftraege, daten, o);
    ASSERT_TRUE(druck.AusdruckNeu({m.club}, 1, 1));
    ASSERT_EQ(d.titel.size(), 1);
    EXPECT_EQ(d.titel.first(), QStringLiteral("TL_TSV_Wuerzburg"));
    EXPECT_TRUE(d.hat(QStringLiteral("3a")));
    EXPECT_TRUE(d.hat(QStringLiteral("A")));
    EXPECT_TRUE(d.hat(QStringLiteral("Lauf")));
    EXPECT_EQ(d.flaeche.beendet(), 1);
}

TEST(Teilnehmerlistendruck, ResultsWithFurtherCategoryAndDashesAfterADisqualification) {
    Meet1 m;
    test::ScriptedMessages meldungen;
    const int t = m.b.addTemplate([](Wertungskonservensatz&) {});
    m.b.setCategory(m.wk1, 1, t);
    m.b.setCategory(m.wk1, 2, t);
    m.b.setPlacing(m.wk1, m.e1, 1, 'A', QStringLiteral(" 1:04,00"), 1, 300);
    m.b.setPlacing(m.wk1, m.e1, 2, 'A', QStringLiteral(" 1:04,00"), 2, 0);
    m.b.setResult(m.wk2, m.e2, 'D');
    Druck d(m.b.meet());
    const Teilnehmerdaten daten(m.b.meet(), 1, 2);
    TeilnehmerlistenOptionen o = m.optionen(Listenvariante::Pro);
    o.CheckZeiten = true;
    Teilnehmerlistendruck druck(d.auftraege, daten, o);
    ASSERT_TRUE(druck.AusdruckNeu({m.club}, 1, 1));
    EXPECT_TRUE(d.hat(QStringLiteral("weitere Wertung:")));
    EXPECT_TRUE(d.hat(QStringLiteral("disqualifiziert")));
    EXPECT_TRUE(d.hat(QStringLiteral("------")));
    EXPECT_TRUE(d.hat(QStringLiteral("300")));
}

TEST(Teilnehmerlistendruck, WithdrawalCircleCrossedForAWithdrawnEntry) {
    Meet1 m;
    test::ScriptedMessages meldungen;
    m.b.setResult(m.wk1, m.e1, 'Z');
    Druck d(m.b.meet());
    const Teilnehmerdaten daten(m.b.meet(), 1, 2);
    TeilnehmerlistenOptionen o = m.optionen(Listenvariante::Melde);
    o.CheckAbmeldung = true;
    Teilnehmerlistendruck druck(d.auftraege, daten, o);
    ASSERT_TRUE(druck.AusdruckNeu({m.club}, 1, 1));
    EXPECT_EQ(d.kreuzLinien(), 2);  // one crossed circle, one empty
}

TEST(Teilnehmerlistendruck, ConfirmationLetterAsARealPdf) {
    Meet1 m;
    test::ScriptedMessages meldungen;
    Druckauftraege auftraege(m.b.meet());
    auftraege.kit().nachrichten = [] {};
    const QString pdf = QCoreApplication::applicationDirPath() + QStringLiteral("/Teilnehmerliste.pdf");
    QFile::remove(pdf);
    auftraege.flaecheErzeugen = [&](const QString&) { return std::make_unique<PdfFlaeche>(pdf); };
    const Teilnehmerdaten daten(m.b.meet(), 1, 2);
    TeilnehmerlistenOptionen o = m.optionen(Listenvariante::Bestaetigung);
    const MeldegeldSumme summe = SammleMeldegeldAngaben(m.b.meet(), 1, 2, true, false);
    Teilnehmerlistendruck druck(auftraege, daten, o, &summe);
    ASSERT_TRUE(druck.AusdruckNeu({m.club}, 1, 1));
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5).startsWith("%PDF"));
    // The confirmation records the club's amount.
    EXPECT_EQ(m.b.meet().file<Verwendungszwecksatz>(kVerwendungszweckDat).count(), 2);
}

// Two swimmers of one name and year told apart by their name addition are two people: the names list
// prints both, the protocol sums each one's times under her own entries.
TEST(Teilnehmerlistendruck, NameAdditionSeparatesTwoPeopleOfOneNameAndYear) {
    Meet1 m;
    test::ScriptedMessages meldungen;
    const int zweite = m.b.addSwimmer(m.club, QStringLiteral("Berg"), QStringLiteral("Anna"), QStringLiteral("2010"), 'W');
    for (auto [satz, zusatz] : {std::pair{m.anna, "I"}, std::pair{zweite, "II"}}) {
        Namensatz n = m.b.meet().namenDatei().read(satz);
        n.Namenzusatz.set(QString::fromLatin1(zusatz));
        m.b.meet().namenDatei().write(satz, n);
    }
    m.b.setResult(m.wk1, m.e1, 'A', QStringLiteral(" 1:04,00"));
    m.b.setResult(m.wk2, m.e2, 'A', QStringLiteral(" 1:09,00"));
    const int e3 = m.b.addEntry(m.wk2, zweite, QStringLiteral(" 1:20,00"));
    m.b.setResult(m.wk2, e3, 'A', QStringLiteral(" 1:19,00"));
    const Teilnehmerdaten daten(m.b.meet(), 1, 2);
    {
        Druck d(m.b.meet());
        Teilnehmerlistendruck druck(d.auftraege, daten, m.optionen(Listenvariante::Name));
        ASSERT_TRUE(druck.AusdruckNeu({m.club}, 1, 1));
        EXPECT_TRUE(d.hat(QStringLiteral("I Berg, Anna")));
        EXPECT_TRUE(d.hat(QStringLiteral("II Berg, Anna")));
    }
    Druck d(m.b.meet());
    TeilnehmerlistenOptionen o = m.optionen(Listenvariante::Pro);
    o.CheckZeiten = true;
    Teilnehmerlistendruck druck(d.auftraege, daten, o);
    ASSERT_TRUE(druck.AusdruckNeu({m.club}, 1, 1));
    EXPECT_TRUE(d.hat(QStringLiteral("2:13,00")));  // I: 1:04,00 + 1:09,00
}
