// "leere Bahnen einfügen" and the time-shifted double occupancy change an event's start
// list and its lane count or double occupancy in WkTitel.Dat: killed before any of
// their changes, each event has its old or its new list under the lanes that fit it;
// and while another station holds WkTitel.Dat's record lock, no list has changed under
// an event that still says otherwise, and what that station wrote stays.
#include "heats/laufwerkzeuge.h"

#include "aenderungsschritte.h"
#include "kindprozesse.h"
#include "meetbuilder.h"
#include "ordnerstand.h"
#include "satzvergabe.h"
#include "scriptedmessages.h"
#include "sperren.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <iostream>
#include <map>

namespace wellar {
namespace bahnenvorgang {

using test::Stand;
using test::standVon;
using test::unterschiede;
using test::setzeStand;

// Two events of 8 lanes with four full heats each.
struct Bahnenmeet {
    test::MeetBuilder b{"BAHNEN"};
    Meet& meet = b.meet();
    const QString ordner = b.meetFolder();
    int e1 = 0, e2 = 0;
    Stand anfang;

    Bahnenmeet() {
        const int club = b.addClub("SV Nord", "NORD");
        e1 = b.addEvent({.name = " 100 m Freistil", .bahnen = 8});
        e2 = b.addEvent({.name = " 100 m Brust", .bahnen = 8});
        for (int wk : {e1, e2})
            for (int lauf = 1; lauf <= 4; ++lauf)
                for (int bahn = 1; bahn <= 8; ++bahn) {
                    const int p = b.addSwimmer(club, QStringLiteral("S%1-%2-%3").arg(wk).arg(lauf).arg(bahn), "V", "2010", 'W');
                    b.setLane(wk, lauf, bahn, b.addEntry(wk, p, QStringLiteral(" 1:%1,00").arg(10 + bahn)));
                }
        anfang = standVon(ordner);
    }
    void zurueck() {
        setzeStand(ordner, anfang);
        meet.setFolder(ordner);
        meet.OeffneVeranstaltungsdateien();
    }
};

struct Aktion {
    const char* name;
    std::function<void(Bahnenmeet&)> aus;
};

const std::vector<Aktion>& aktionen() {
    static const std::vector<Aktion> a = {
        {"leere Bahnen einfügen",
         [](Bahnenmeet& m) { fuegeLeereBahnenEin(Schreibrecht::fuerTests(), m.meet, {m.e1, m.e2}, 8, -1); }},
        {"zeitversetzte Doppelbelegung",
         [](Bahnenmeet& m) {
             ASSERT_TRUE(richteDoppelbelegungEin(Schreibrecht::fuerTests(), m.meet, m.e2, doppelbelegungsAssistent(4, true)));
         }},
    };
    return a;
}

TEST(Bahnenvorgang, KilledBeforeAnyOfItsChangesEveryEventKeepsItsOldOrGetsItsNewLanes) {
    test::ScriptedMessages msgs;
    Bahnenmeet m;
    for (const Aktion& a : aktionen()) {
        SCOPED_TRACE(a.name);
        m.zurueck();
        const int aenderungen = test::aenderungenVon([&] { a.aus(m); });
        const Stand neu = standVon(m.ordner);
        ASSERT_NE(neu, m.anfang);
        std::cout << a.name << ": " << aenderungen << " Änderungen" << std::endl;
        int alte = 0, neue = 0;
        for (int k = 1; k <= aenderungen; ++k) {
            SCOPED_TRACE(k);
            m.zurueck();
            ASSERT_EQ(test::killeVorAenderung(k, [&] { a.aus(m); }), 0) << "the station was not killed";
            // The next station to take the meet lock makes it whole.
            ASSERT_TRUE(SperreAnwendung(m.meet));
            GibSperreFrei(m.meet);
            const Stand s = standVon(m.ordner);
            if (s == m.anfang) ++alte;
            else if (s == neu) ++neue;
            else
                ADD_FAILURE() << "neither the old nor the new lanes; against the old: "
                              << unterschiede(m.anfang, s).join(", ").toStdString()
                              << "; against the new: " << unterschiede(neu, s).join(", ").toStdString();
        }
        EXPECT_GT(alte, 0);
        EXPECT_GT(neue, 0);
    }
}

TEST(Bahnenvorgang, WhileAnotherStationHoldsTheEventsNothingChangesAndWhatItWroteStays) {
    test::ScriptedMessages msgs;
    Bahnenmeet m;
    for (const Aktion& a : aktionen()) {
        SCOPED_TRACE(a.name);
        m.zurueck();
        const Stand vorher = standVon(m.ordner);
        const int code = test::aendertWaehrendGewartet(
            m.meet.wkTitelDatei(),
            [&] {
                // This station waits for the lock: its plan may not have changed a file yet.
                const QStringList geaendert = unterschiede(vorher, standVon(m.ordner));
                if (!geaendert.isEmpty()) {
                    std::cerr << "geändert, während auf WkTitel.Dat gewartet wurde: " << geaendert.join(", ").toStdString()
                              << std::endl;
                    _exit(4);
                }
                aendereSatz(m.meet.wkTitelDatei(), m.e2, [](Satzaenderung<WkTitelSatz>& wk) {
                    wk.feld(&WkTitelSatz::Name).set(QStringLiteral(" 100 m Brust, geändert"));
                });
            },
            [&] { a.aus(m); });
        EXPECT_EQ(code, 0);
        const WkTitelSatz wk = m.meet.wkTitelDatei().read(m.e2);
        EXPECT_EQ(wk.Name.text(), QStringLiteral(" 100 m Brust, geändert"));
        // The list fits the event's lanes: four heats of 9 places, or two of 16.
        const auto liste = m.meet.eventFile<IndexSatz>(wkdateien::Meldeerg, m.e2).readAll();
        EXPECT_EQ(qint64(liste.size()) - 1, qint64(wk.Doppelbelegung ? 2 : 4) * plaetzeProLauf(wk));
        EXPECT_TRUE(wk.Bahnen == 9 || bool(wk.Doppelbelegung));
    }
}

} // namespace bahnenvorgang
} // namespace wellar
