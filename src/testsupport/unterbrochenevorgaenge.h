// Operations over several files of the main program (swim-offs worked in and restored,
// a relay team moved, an event inserted, the events reordered), each killed by the test
// at every step after its note is settled, and another station that then saves a time
// through one of the program's save paths before any station opens the meet: the shared
// cases of the tests of the opening and of the timing bridge.
#pragma once

#include "eintraege.h"
#include "events/umnummerierung.h"
#include "kindprozesse.h"
#include "meetbuilder.h"
#include "mehrdateienvorgang.h"
#include "people/tauschkopien.h"
#include "sperren.h"
#include "times/nachschwimmer.h"
#include "vorgangsnotiz.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

namespace wellar::test {

// Two relay events of four lanes with a heat each. Event 1: teams A (lane 2, with a
// result) and B (lane 3); event 2: team C (lane 1), a pending swim-off of team D and one
// of team E worked in earlier.
struct Staffelpaar {
    MeetBuilder b{"MEET"};
    Meet& meet = b.meet();
    const QString ordner = b.meetFolder();
    int e1 = 0, e2 = 0, teamA = 0, teamB = 0, teamC = 0, teamD = 0, teamE = 0, a = 0, c = 0;
    std::map<QString, QByteArray> anfang;

    Staffelpaar() {
        const int club = b.addClub("SV Nord", "NORD");
        std::vector<int> leute;
        for (int i = 0; i < 12; ++i) leute.push_back(b.addSwimmer(club, QStringLiteral("Name%1").arg(i), "V", "2010", 'W'));
        teamA = b.addSwimmer(club, "SV Nord I", "", "", 'S');
        teamB = b.addSwimmer(club, "SV Nord II", "", "", 'S');
        teamC = b.addSwimmer(club, "SV Nord III", "", "", 'S');
        teamD = b.addSwimmer(club, "SV Nord IV", "", "", 'S');
        teamE = b.addSwimmer(club, "SV Nord V", "", "", 'S');
        e1 = b.addEvent({.name = " 4x50 m Freistil", .bahnen = 4, .staffelteilnehmer = 4});
        e2 = b.addEvent({.name = " 4x50 m Lagen", .bahnen = 4, .staffelteilnehmer = 4});
        a = b.addEntry(e1, teamA, " 2:10,00");
        const int bb = b.addEntry(e1, teamB, " 2:20,00");
        c = b.addEntry(e2, teamC, " 2:30,00");
        for (int k = 1; k <= 4; ++k) {
            b.relayMember(e1, a, k, leute[size_t(k - 1)]);
            b.relayMember(e1, bb, k, leute[size_t(k + 3)]);
            b.relayMember(e2, c, k, leute[size_t(k + 7)]);
        }
        b.setResult(e1, a, 'A', " 2:05,33", {" 0:31,10"});
        b.setLane(e1, 1, 2, a);
        b.setLane(e1, 1, 3, bb);
        b.setLane(e1, 1, 4, 0);
        b.setLane(e2, 1, 1, c);
        b.setLane(e2, 1, 4, 0);
        const auto meldungen2 = meet.eventFile<Meldesatz>(wkdateien::Meldung, e2);
        Meldesatz n = meldungen2.read(c);
        n.SatzNr = 1;
        n.Name = uint16_t(teamD);
        n.StaffelAbNr = 0;
        n.Nachschwimmer = true;
        meet.eventFile<Meldesatz>(wkdateien::MeldungN, e2).replaceAll({meldungen2.read(0), n});
        b.changeEntry(e2, b.addEntry(e2, teamE, " 2:40,00"), [](Meldesatz& m) { m.Nachschwimmer = true; });
        // Both protocols sorted: a mark the station's time sets shows.
        for (int wk : {e1, e2}) meet.prSperreDatei().write(wk, U8(0));
        const QDir d(ordner);
        for (const QString& name : d.entryList(QDir::Files | QDir::Hidden)) {
            QFile f(d.filePath(name));
            EXPECT_TRUE(f.open(QIODevice::ReadOnly));
            anfang[name] = f.readAll();
        }
    }

    // Back to the meet as built: its files, an empty TEMP.
    void zurueck() {
        QDir d(ordner);
        for (const QString& n : d.entryList(QDir::Files | QDir::Hidden | QDir::System)) QFile::remove(d.filePath(n));
        QDir(ordner + "TEMP").removeRecursively();
        ASSERT_TRUE(d.mkpath("TEMP"));
        for (const auto& [n, bytes] : anfang) {
            QFile f(d.filePath(n));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        meet.setFolder(ordner);
        meet.OeffneVeranstaltungsdateien();
    }

    // The entries of `team` whose final time is `zeit`, over both events and their
    // swim-off files: where the station's time went.
    int mitZeit(int team, const QString& zeit) {
        meet.OeffneVeranstaltungsdateien();
        int n = 0;
        for (int wk = 1; wk < meet.wkTitelDatei().count(); ++wk)
            for (const QString& art : {wkdateien::Meldung, wkdateien::MeldungN}) {
                const auto datei = meet.eventFile<Meldesatz>(art, wk);
                if (!datei.exists()) continue;
                const std::vector<Meldesatz> alle = datei.readAll();
                for (size_t i = 1; i < alle.size(); ++i) n += int(alle[i].Name) == team && alle[i].Endzeit.text() == zeit;
            }
        return n;
    }
};

// One operation and where the station saves after the kill, in the new state (as every
// station reads the meet from the settled note on): event, lane of heat 1, and whose lane
// it is.
struct Unterbrechung {
    const char* name;
    std::function<void(Meet& meet, const Staffelpaar& s)> vorgang;  // under the meet lock
    int wk, bahn, team;
};

inline std::vector<Unterbrechung> unterbrechungen(const Staffelpaar& s) {
    return {
        {"swim-offs worked in",
         [](Meet& m, const Staffelpaar& p) { EXPECT_EQ(arbeiteNachschwimmerEin(*schreibrechtDerMeetsperre(m), m, p.e2), 1); },
         s.e2, 1, s.teamC},
        {"swim-offs restored",
         [](Meet& m, const Staffelpaar& p) { EXPECT_EQ(stelleNachschwimmerWiederHer(*schreibrechtDerMeetsperre(m), m, p.e2), 1); },
         s.e2, 1, s.teamC},
        {"relay team moved",
         [](Meet& m, const Staffelpaar& p) {
             Tauschkopien k(m, *schreibrechtDerMeetsperre(m));
             k.SetzeTauschWK(p.e1);
             k.TempDateienAnlegen();
             k.SetzeTauschWK(p.e2);
             k.TempDateienAnlegen();
             // Team A from event 1 onto lane 2 of event 2's heat.
             k.LaufAnfang = 1;
             QStringList schluessel = {tauschSchluessel(p.e2, p.c), tauschSchluessel(p.e1, p.a), tauschSchluessel(p.e2, 0),
                                       tauschSchluessel(p.e2, 0)};
             EXPECT_TRUE(k.LaufDefinitivSpeichern(schluessel));
             EXPECT_TRUE(k.TempDateienZurueckschreiben());
             k.TempDateienLoeschen();
         },
         s.e2, 2, s.teamA},
        {"event inserted before the first",
         [](Meet& m, const Staffelpaar&) {
             WkTitelSatz neu = m.wkTitelDatei().read(0);
             neu.Name.set(" 100 m Rücken");
             EXPECT_TRUE(fuegeWettkampfEin(m, 1, neu));
         },
         s.e1 + 1, 3, s.teamB},
        {"events reordered",
         [](Meet& m, const Staffelpaar& p) {
             Umnummerierung u;
             u.quelle = {p.e2, p.e1};
             u.bezeichnung = "Wettkämpfe verschieben";
             EXPECT_TRUE(nummeriereWettkaempfeUm(m, u));
         },
         1, 1, s.teamC},
    };
}

inline void fuehreUnterMeetsperreAus(Staffelpaar& s, const Unterbrechung& u) {
    ASSERT_TRUE(SperreAnwendung(s.meet));
    u.vorgang(s.meet, s);
    GibSperreFrei(s.meet);
}

// Whether a kill left the meet folder with a settled note.
inline bool vorgangFestgelegt(const QString& meetOrdner) {
    QFile f(QDir(meetOrdner).filePath(vorgangsnotiz::kName));
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray b = f.readAll();
    return b.size() > vorgangsnotiz::standStelle({}) && b.at(vorgangsnotiz::standStelle({})) == vorgangsnotiz::kFestgelegt;
}

// Kills `u` before each of its steps. After each kill that leaves its note settled,
// `station` runs in a child process (another workstation; its exit code: 0 saved) and then
// `danach` checks; returns how many kills left a settled note.
inline int nachJedemFestgelegtenAbbruch(Staffelpaar& s, const Unterbrechung& u, const std::function<int()>& station,
                                        const std::function<void()>& danach) {
    s.zurueck();
    const int schritte = schritteVon([&] { fuehreUnterMeetsperreAus(s, u); });
    EXPECT_GT(schritte, 3);
    int festgelegte = 0;
    for (int k = 1; k <= schritte; ++k) {
        SCOPED_TRACE(QStringLiteral("%1, Abbruch vor Schritt %2").arg(u.name).arg(k).toStdString());
        s.zurueck();
        EXPECT_EQ(warteAufStation(starteStation(killBeiSchritt(k), [&] { fuehreUnterMeetsperreAus(s, u); })), 0)
            << "the station was not killed";
        if (!vorgangFestgelegt(s.ordner)) continue;
        ++festgelegte;
        EXPECT_EQ(inKindprozessen(1, station).front(), 0) << "the station did not save";
        danach();
    }
    return festgelegte;
}

} // namespace wellar::test
