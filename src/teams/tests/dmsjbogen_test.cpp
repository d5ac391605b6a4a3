#include "teams/dmsjbogen.h"

#include "print/druckauftrag.h"
#include "print/druckflaeche.h"
#include "print/druckkit.h"

#include "meetbuilder.h"
#include "scriptedmessages.h"

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::teams;

namespace {

// Five stroke blocks of two categories: Jugend E mixed, Jugend D weiblich.
struct JugendMeet {
    wellar::test::MeetBuilder b;
    int nord = 0, team = 0, team2 = 0;
    std::vector<int> schwimmer;
    Meet& meet() { return b.meet(); }

    JugendMeet() {
        const QStringList lagen{QStringLiteral("Freistil"), QStringLiteral("Brust"), QStringLiteral("Rücken"),
                                QStringLiteral("Schmetterling"), QStringLiteral("Lagen")};
        for (const QString& l : lagen) {
            b.addEvent({.name = QStringLiteral(" 4x50 m ") + l + QStringLiteral(", Jugend E"), .geschlecht = 'X', .staffelteilnehmer = 4,
                        .datum = QStringLiteral("04.03.2023"), .zwischenzeiten = 1});
            b.addEvent({.name = QStringLiteral(" 4x100 m ") + l + QStringLiteral(", Jugend D"), .geschlecht = 'W',
                         .staffelteilnehmer = 4, .datum = QStringLiteral("05.03.2023")});
        }
        nord = b.addClub(QStringLiteral("SC Nord"), QStringLiteral("NORD"));
        b.setClubDetails(nord, QStringLiteral("DSV - Hessen [07]"), QStringLiteral("Sportclub Nord"));
        team = b.addSwimmer(nord, QStringLiteral("Jugend E (2)"), QString(), QStringLiteral("1900"), 'S');
        team2 = b.addSwimmer(nord, QStringLiteral("Jugend E"), QString(), QStringLiteral("1900"), 'S');
        for (const char* n : {"Alt", "Berg", "Cram", "Dorn"})
            schwimmer.push_back(b.addSwimmer(nord, QString::fromLatin1(n), QStringLiteral("Eva"), QStringLiteral("2014"), 'W'));
    }

    // A swum relay of `person` in event e with its members and their splits.
    int staffel(int e, int person, const QString& endzeit, char status = 'A') {
        const int entry = b.addEntry(e, person);
        b.setResult(e, entry, status, endzeit);
        const auto datei = meet().eventFile<Staffelsatz>(QStringLiteral("Staffel."), e);
        for (int q = 1; q <= 4; ++q) {
            const int nr = b.relayMember(e, entry, q, schwimmer[size_t(q - 1)]);
            Staffelsatz s = datei.read(nr);
            s.Zeiten[1].set(QStringLiteral(" 0:%1,00").arg(30 * q, 2, 10, QLatin1Char('0')).right(8));
            datei.write(nr, s);
        }
        meet().eventFile<IndexSatz>(QStringLiteral("Meldlist."), e).append(IndexSatz(uint16_t(entry)));
        return entry;
    }
};

QString druckeTeam(JugendMeet& m, int team) {
    Aufzeichnungsflaeche f;
    Druckkit k(m.meet());
    f.beginneDokument(QStringLiteral("DSV-Form"));
    k.setzeFlaeche(&f);
    DmsjOptionen o;
    o.klasse = 0;
    o.geschlecht = 2;
    o.liga = QStringLiteral("Bezirk");
    o.lapZeiten = true;
    SetzeDSVFormular111(k, o);
    SetzeVereinsangaben111(k, m.meet(), m.nord, team, BestimmeStartWK(m.meet(), 0, 2), o);
    f.beendeDokument();
    return f.seitenText(1);
}

} // namespace

TEST(DmsjBogen, CategoriesAndTeams) {
    JugendMeet m;
    EXPECT_EQ(BestimmeStartWK(m.meet(), 0, 2), 1);
    EXPECT_EQ(BestimmeStartWK(m.meet(), 1, 1), 2);
    EXPECT_EQ(BestimmeStartWK(m.meet(), 1, 0), 0);
    m.staffel(5, m.team, QStringLiteral(" 2:40,00"));
    const DmsjTeilnahme t = dmsjMannschaften(m.meet(), 0, 2);
    EXPECT_EQ(t.vereine, std::vector<int>{m.nord});
    EXPECT_EQ(t.mannschaften, std::vector<int>{m.team});
    EXPECT_TRUE(dmsjMannschaften(m.meet(), 1, 1).vereine.empty());
    EXPECT_EQ(kategorieLabel(0), QStringLiteral("Jug E"));
    EXPECT_EQ(kategorieLabel(5), QStringLiteral("Jun"));
    EXPECT_EQ(kategorieLabel(6), QStringLiteral("AK 20"));
    EXPECT_EQ(kategorieLabel(7), QStringLiteral("OK"));
}

// An entry list naming an entry beyond Meldung.NNN (the entry file cut short): the team
// list ends with the file's error, never a club and its team left out of the sheets.
TEST(DmsjBogen, EntryListBeyondTheEntryFileIsItsError) {
    JugendMeet m;
    m.staffel(5, m.team, QStringLiteral(" 2:40,00"));
    m.meet().eventFile<IndexSatz>(QStringLiteral("Meldlist."), 5).append(IndexSatz(uint16_t(40)));
    try {
        dmsjMannschaften(m.meet(), 0, 2);
        ADD_FAILURE() << "kein Dateifehler";
    } catch (const MeetIoError& e) {
        EXPECT_TRUE(e.path().endsWith(QStringLiteral("Meldung.005"), Qt::CaseInsensitive)) << e.meldung().toStdString();
    }
}

TEST(DmsjBogen, AllFiveRelaysGiveTheTotalTime) {
    JugendMeet m;
    for (int e : {1, 3, 5, 7, 9}) m.staffel(e, m.team, QStringLiteral(" 2:00,00"));
    const QString t = druckeTeam(m, m.team);
    EXPECT_TRUE(t.contains(QStringLiteral("E R G E B N I S B O G E N")));
    EXPECT_TRUE(t.contains(QStringLiteral("Jugend E")));
    EXPECT_TRUE(t.contains(QStringLiteral("mixed")));
    EXPECT_TRUE(t.contains(QStringLiteral("2. Mannschaft")));
    EXPECT_TRUE(t.contains(QStringLiteral("LSV 07")));
    EXPECT_TRUE(t.contains(QStringLiteral("Alt, Eva")));
    EXPECT_TRUE(t.contains(QStringLiteral("Gesamtzeit:")));
    EXPECT_TRUE(t.contains(QStringLiteral("10:00,00")));
    EXPECT_TRUE(t.contains(QStringLiteral("(0:30,00)")) || t.contains(QStringLiteral("0:30,00")));
}

TEST(DmsjBogen, MissingAndDoubleRelays) {
    JugendMeet m;
    wellar::test::ScriptedMessages msg;
    m.staffel(1, m.team2, QStringLiteral(" 2:00,00"));
    m.staffel(3, m.team2, QStringLiteral(" 2:00,00"));
    msg.answer(mrJa); // the second entry of the team in one event
    m.staffel(3, m.team2, QStringLiteral(" 2:01,00"));
    m.staffel(5, m.team2, QStringLiteral(" 2:00,00"), 'D');
    const QString t = druckeTeam(m, m.team2);
    EXPECT_TRUE(t.contains(QStringLiteral("--- F e h l e r ---")));
    EXPECT_TRUE(t.contains(QStringLiteral("--- kein Eintrag ---")));
    EXPECT_TRUE(t.contains(QStringLiteral("1 Einzelstaffel")));
    EXPECT_FALSE(t.contains(QStringLiteral("Gesamtzeit:")));
    EXPECT_FALSE(t.contains(QStringLiteral(". Mannschaft")));
}

TEST(DmsjBogen, OneJobPerTeamAndCopyWithItsCaption) {
    JugendMeet m;
    wellar::test::ScriptedMessages msg;
    m.staffel(1, m.team, QStringLiteral(" 2:00,00"));
    m.staffel(1, m.team2, QStringLiteral(" 2:05,00"));
    Aufzeichnungsflaeche flaeche;
    QStringList titel;
    Druckauftraege a(m.meet());
    a.kit().nachrichten = [] {};
    a.flaecheErzeugen = [&](const QString& t) {
        titel << t;
        return std::make_unique<Weiterleitung>(flaeche);
    };
    DmsjOptionen o;
    ASSERT_TRUE(DruckeDmsjBoegen(a, m.meet(), o, {m.nord}, 2));
    ASSERT_EQ(titel.size(), 4);
    EXPECT_EQ(titel[0], QStringLiteral("DSV-Form 106 - Jug E X - Sportclub Nord"));
}

// A team entered without members (StaffelAbNr 0) after a team with members: its sheet
// names none of the other team's swimmers. A list place naming an entry beyond
// Meldung. is the file error naming the file.
TEST(DmsjBogen, TeamWithoutMembersAndListBeyondMeldung) {
    wellar::test::ScriptedMessages msgs;
    JugendMeet m;
    m.staffel(1, m.team, QStringLiteral(" 2:00,00"));
    const int ohne = m.b.addEntry(1, m.team2);
    m.b.setResult(1, ohne, 'A', QStringLiteral(" 2:10,00"));
    m.b.changeEntry(1, ohne, [](Meldesatz& s) { s.StaffelAbNr = 0; });
    m.meet().eventFile<IndexSatz>(QStringLiteral("Meldlist."), 1).append(IndexSatz(uint16_t(ohne)));
    const QString seite = druckeTeam(m, m.team2);
    EXPECT_TRUE(seite.contains(QStringLiteral(" 2:10,00"))) << seite.toStdString();
    for (const char* n : {"Alt", "Berg", "Cram", "Dorn"}) EXPECT_FALSE(seite.contains(QString::fromLatin1(n))) << n;
    EXPECT_TRUE(druckeTeam(m, m.team).contains(QStringLiteral("Alt, Eva")));

    m.meet().eventFile<IndexSatz>(QStringLiteral("Meldlist."), 1).append(IndexSatz(uint16_t(40)));
    try {
        druckeTeam(m, m.team);
        ADD_FAILURE() << "kein Dateifehler";
    } catch (const MeetIoError& e) {
        EXPECT_TRUE(e.path().endsWith(QStringLiteral("Meldung.001"))) << e.meldung().toStdString();
    }
}
