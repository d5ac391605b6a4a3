#include "announcer/sprecherteilnehmerliste.h"

#include "testhilfen.h"

#include <gtest/gtest.h>

#include <map>

using namespace wellar;
using namespace wellar::test;

namespace {

QStringList spalte(const AnsagerLauf& lauf, double x, int seite = 1) {
    std::multimap<double, QString> z;
    for (const auto& e : lauf.a().texte(seite))
        if (e.x == x) z.insert({e.y, e.text});
    QStringList l;
    for (const auto& [y, t] : z) l << t;
    return l;
}

AnnouncerOptions teilnehmer(char version, int verein, int von, int bis) {
    AnnouncerOptions o;
    o.Liste = 'T';
    o.TeilnehmerlistenVersion = version;
    o.PresseVereinNr = verein;
    o.PresseVonWkNr = von;
    o.PresseBisWkNr = bis;
    o.nachNamenSortiert = true;
    return o;
}

} // namespace

TEST(AnsagerTeilnehmer, SeitengrenzeEinesBlocks) {
    struct Fall {
        int y, zeilen, grenze;
    };
    const Fall faelle[] = {
        {2600, 10, 2870},  // the last four lines go over together
        {2700, 10, 2950},  // runs on to the bottom
        {2800, 10, 2790},  // too little room even for the first lines
        {2900, 5, 2890},   // a short block that does not fit starts anew
        {300, 5, 2950},
        {2500, 10, 2950},  // fits
    };
    for (const Fall& f : faelle) EXPECT_EQ(TeilnehmerSeitengrenze(f.y, f.zeilen), f.grenze) << f.y << " " << f.zeilen;
}

TEST(AnsagerTeilnehmer, StartlistenpositionenMitBuchstabenUndDoppelbelegung) {
    MeetBuilder b;
    const int club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("SV Nord"));
    b.setClubDetails(club, QString(), QStringLiteral("SV Nord 1900"));
    const int wk = b.addEvent({.alpha = QStringLiteral("1"), .bahnen = 3, .doppelt = true});
    b.addEvent({.alpha = QStringLiteral("2")});
    const int anna = b.addSwimmer(club, QStringLiteral("Berg"), QStringLiteral("Anna"), QStringLiteral("2010"), 'W');
    const int berta = b.addSwimmer(club, QStringLiteral("Kurz"), QStringLiteral("Berta"), QStringLiteral("2008"), 'W');
    const int ohne = b.addSwimmer(club, QStringLiteral("Lang"), QStringLiteral("Cora"), QStringLiteral("2009"), 'W');
    const int ea = b.addEntry(wk, anna, QStringLiteral(" 1:05,00"));
    const int eb = b.addEntry(wk, berta);
    b.addEntry(wk, ohne);
    b.setLane(wk, 3, 5, ea);
    b.setLane(wk, 1, 6, eb);
    b.setLane(wk, 3, 6, 0);
    b.meet().eventFile<IndexSatz>(wkdateien::Meldeerg, wk).write(0, U16(1));  // heats as letters

    AnnouncerOptions o = teilnehmer('S', club, 1, 1);
    o.nachNamenSortiert = false;  // youngest first
    o.mitMeldezeit = true;
    AnsagerLauf lauf(b.meet());
    EXPECT_EQ(lauf.zeichne(b.meet(), o), 1);
    EXPECT_EQ(spalte(lauf, 100), (QStringList{"Berg, Anna", "Lang, Cora", "Kurz, Berta"}));
    EXPECT_EQ(spalte(lauf, 1310), (QStringList{"A", "C"}));
    EXPECT_EQ(spalte(lauf, 1450), (QStringList{"3", "a", "3", "b"}));
    EXPECT_EQ(spalte(lauf, 1240), (QStringList{"Lauf", "nicht im Meldeergebnis"}));
    EXPECT_EQ(spalte(lauf, 1930), (QStringList{"Meldezeit", " 1:05,00", " 0:00,00"}));
    EXPECT_TRUE(lauf.finde(QStringLiteral("Teilnehmerliste des Vereins:")));
    EXPECT_TRUE(lauf.finde(QStringLiteral("SV Nord 1900 ")));
    EXPECT_TRUE(lauf.finde(QStringLiteral("( Wettkampf 1 - 1 )")));

    // The whole range: no range line in the head.
    o.PresseBisWkNr = 2;
    AnsagerLauf alle(b.meet());
    alle.zeichne(b.meet(), o);
    EXPECT_FALSE(alle.finde(QStringLiteral("( Wettkampf 1 - 2 )")));
}

TEST(AnsagerTeilnehmer, ErgebnisseMitSummenUndNurNamen) {
    MeetBuilder b;
    const int club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("SV Nord"));
    const int vorlage = b.addTemplate([](Wertungskonservensatz& k) { k.Serientitel = true; });
    std::vector<int> wk;
    for (int i = 1; i <= 3; ++i) {
        wk.push_back(b.addEvent({.alpha = QString::number(i)}));
        b.setCategory(wk.back(), 1, vorlage);
        b.setCategory(wk.back(), 2, vorlage);
    }
    const int anna = b.addSwimmer(club, QStringLiteral("Berg"), QStringLiteral("Anna"), QStringLiteral("2010"), 'W');
    const int e1 = b.addEntry(wk[0], anna), e2 = b.addEntry(wk[1], anna), e3 = b.addEntry(wk[2], anna);
    b.setPlacing(wk[0], e1, 1, 'A', QStringLiteral(" 1:00,00"), 1, 400);
    b.setPlacing(wk[0], e1, 2, 'A', QStringLiteral(" 1:00,00"), 3, 350);
    b.setPlacing(wk[1], e2, 1, 'D', QStringLiteral(" 0:00,00"), 0, 0);
    b.setPlacing(wk[2], e3, 1, 'A', QStringLiteral(" 1:10,50"), 2, 300);

    AnnouncerOptions o = teilnehmer('P', club, 1, 3);
    o.Zeitaddition = true;
    o.Punkteaddition = true;
    AnsagerLauf lauf(b.meet());
    lauf.zeichne(b.meet(), o);
    // One name line, three event lines, a second category on a line of its own.
    EXPECT_EQ(lauf.zaehle(QStringLiteral("Berg, Anna")), 1);
    EXPECT_EQ(spalte(lauf, 1080), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(spalte(lauf, 1700), (QStringList{"weitere Wertung:"}));
    EXPECT_EQ(lauf.finde(QStringLiteral("weitere Wertung:"))->y, 315);
    EXPECT_EQ(spalte(lauf, 1750), (QStringList{"disqualifiziert"}));
    EXPECT_EQ(spalte(lauf, 2230), (QStringList{"1", "3", "2"}));
    // A 'D' spoils the time sum; the points sum stands.
    EXPECT_EQ(spalte(lauf, 1900), (QStringList{"------"}));
    EXPECT_EQ(spalte(lauf, 2100), (QStringList{"400", "350", "300", "1050"}));

    // Names only: one line per swimmer with the remarks line.
    AnnouncerOptions n = teilnehmer('N', club, 1, 3);
    AnsagerLauf namen(b.meet());
    namen.zeichne(b.meet(), n);
    EXPECT_EQ(namen.zaehle(QStringLiteral("Berg, Anna")), 1);
    EXPECT_TRUE(namen.finde(QStringLiteral("Bemerkungen")));
    EXPECT_TRUE(namen.finde(QStringLiteral("(2010)")));
}

TEST(AnsagerTeilnehmer, MeldungslistenpositionenStaffelnUndStartnummern) {
    MeetBuilder b;
    const int club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("SV Nord"));
    const int wk1 = b.addEvent({.alpha = QStringLiteral("1")});
    const int wk2 = b.addEvent({.alpha = QStringLiteral("2"), .name = QStringLiteral("2x50 m Freistil"), .staffelteilnehmer = 2});
    const int anna = b.addSwimmer(club, QStringLiteral("Berg"), QStringLiteral("Anna"), QStringLiteral("2010"), 'W');
    const int berta = b.addSwimmer(club, QStringLiteral("Kurz"), QStringLiteral("Berta"), QStringLiteral("2011"), 'W');
    const int e1 = b.addEntry(wk1, anna);
    const int e2 = b.addEntry(wk1, berta);
    const auto liste = b.meet().eventFile<IndexSatz>(wkdateien::Meldlist, wk1);
    liste.write(0, U16(0));
    liste.write(1, U16(uint16_t(e2)));  // Anna is not in the entry list
    const int team = b.addSwimmer(club, QStringLiteral("SV Nord"), QString(), QStringLiteral("2000"), 'S');
    const int staffel = b.addEntry(wk2, team);
    b.relayMember(wk2, staffel, 1, anna);
    b.relayMember(wk2, staffel, 2, berta);
    std::vector<Startnummernsatz> nummern;
    for (auto [wk, satz, pos, nr] : {std::tuple{wk1, e1, 0, "17"}, std::tuple{wk2, staffel, 1, "21"}}) {
        Startnummernsatz s{};
        s.Nr.set(QString::fromLatin1(nr));
        s.WK = int16_t(wk);
        s.Satz = int16_t(satz);
        s.Staffelpos = int16_t(pos);
        nummern.push_back(s);
    }
    b.meet().startNrDatei().replaceAll(nummern);

    AnnouncerOptions o = teilnehmer('M', club, 1, 2);
    o.RadioME = true;
    o.mitStartnummer = true;
    o.CheckTLStaffelteilnehmer = true;
    AnsagerLauf lauf(b.meet());
    lauf.zeichne(b.meet(), o);
    EXPECT_EQ(spalte(lauf, 100), (QStringList{"Berg, Anna", "Kurz, Berta", "SV Nord"}));
    EXPECT_EQ(spalte(lauf, 1350), (QStringList{"1"}));
    EXPECT_EQ(spalte(lauf, 1240), (QStringList{"Position", "nicht in der Meldungsliste", "nicht in der Meldungsliste"}));
    EXPECT_EQ(spalte(lauf, 1180), (QStringList{"1", "1", "2"}));
    EXPECT_EQ(spalte(lauf, 180), (QStringList{"Berg, Anna", "Kurz, Berta"}));
    // A relay team without a number shows none; its members and swimmers show the gap.
    EXPECT_EQ(spalte(lauf, 2300), (QStringList{"Start-Nr.", "17  ", "--- fehlt ---", "21  ", "--- fehlt ---"}));
}
