// The out-of-date mark of an event's protocol (PRSPERRE) goes before what the protocol
// is built from changes, and comes off only after it is rebuilt: the protocol sort,
// "Endzeit wie Meldezeit" and the entry list clean-up that deletes final times, killed
// before any of their changes, leave every event whose entries, relay legs, remarks or
// protocol are neither as before nor as after the run marked out of date.
#include "heats/meldungsliste.h"
#include "heats/protokollsortierung.h"

#include "aenderungsschritte.h"
#include "kindprozesse.h"
#include "meetbuilder.h"
#include "ordnerstand.h"
#include "scriptedmessages.h"
#include "wktitel.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <map>

namespace wellar {
namespace protokollmarke {

using test::Stand;
using test::standVon;
using test::setzeStand;

// Two events with timed entries in a heat, marked as sorted although their protocols
// are not: whatever changes them must mark them first.
struct Markenmeet {
    test::MeetBuilder b{"MARKE"};
    Meet& meet = b.meet();
    const QString ordner = b.meetFolder();
    std::vector<int> wks;
    Stand anfang;

    Markenmeet() {
        const int club = b.addClub("SV Nord", "NORD");
        for (const char* name : {" 100 m Freistil", " 100 m Brust"}) {
            const int wk = b.addEvent({.name = name, .bahnen = 4});
            wks.push_back(wk);
            for (int bahn = 1; bahn <= 4; ++bahn) {
                const int p = b.addSwimmer(club, QStringLiteral("S%1-%2").arg(wk).arg(bahn), "V", "2010", 'W');
                const int m = b.addEntry(wk, p, QStringLiteral(" 1:%1,00").arg(10 + bahn));
                b.setLane(wk, 1, bahn, m);
                b.setResult(wk, m, 'A', QStringLiteral(" 1:%1,00").arg(20 - bahn));
            }
            meet.prSperreDatei().write(wk, U8(0));
        }
        anfang = standVon(ordner);
    }
    void zurueck() {
        setzeStand(ordner, anfang);
        meet.setFolder(ordner);
        meet.OeffneVeranstaltungsdateien();
    }
    // The events not marked out of date whose files are neither as before nor as after
    // the whole run (`fertig`).
    QStringList unmarkiert(const Stand& fertig) const {
        QStringList v;
        const Stand jetzt = standVon(ordner);
        const auto gleich = [&](const Stand& s, const QString& name) {
            const bool da = jetzt.count(name), dort = s.count(name);
            return da == dort && (!da || jetzt.at(name) == s.at(name));
        };
        for (int wk : wks) {
            if (meet.prSperreDatei().read(wk) != U8(0)) continue;
            bool alt = true, neu = true;
            for (const QString& art : {wkdateien::Meldung, wkdateien::Staffel, wkdateien::Protokol, wkdateien::Meldtext}) {
                alt = alt && gleich(anfang, Meet::eventFileName(art, wk));
                neu = neu && gleich(fertig, Meet::eventFileName(art, wk));
            }
            if (!alt && !neu) v << QStringLiteral("WK %1").arg(wk);
        }
        return v;
    }
};

struct Lauf {
    const char* name;
    std::function<void(Markenmeet&)> aus;
};

const std::vector<Lauf>& laeufe() {
    static const std::vector<Lauf> l = {
        {"Protokoll sortieren",
         [](Markenmeet& m) {
             ProtokollSortierOptionen o;
             o.automatisch = true;
             Protokollsortierung s(m.meet, m.wks.front(), m.wks.back(), o);
             ASSERT_TRUE(s.lauf());
         }},
        {"Endzeit wie Meldezeit", [](Markenmeet& m) { SetzeEndzeitenWieMeldezeiten(m.meet, m.wks.front(), m.wks.back()); }},
        {"Endzeiten löschen",
         [](Markenmeet& m) {
             MeldungslistenOptionen o;
             o.Endzeiten = true;
             ASSERT_TRUE(SortiereMeldungsliste(m.meet, m.wks.front(), m.wks.back(), 'M', o, nullptr));
         }},
    };
    return l;
}

TEST(Protokollmarke, KilledBeforeAnyOfItsChangesEveryChangedEventIsMarkedOutOfDate) {
    test::ScriptedMessages msgs;
    Markenmeet m;
    for (const Lauf& l : laeufe()) {
        SCOPED_TRACE(l.name);
        m.zurueck();
        const int aenderungen = test::aenderungenVon([&] { l.aus(m); });
        const Stand fertig = standVon(m.ordner);
        ASSERT_GT(aenderungen, 1);
        std::cout << l.name << ": " << aenderungen << " Änderungen" << std::endl;
        for (int k = 1; k <= aenderungen; ++k) {
            SCOPED_TRACE(k);
            m.zurueck();
            ASSERT_EQ(test::killeVorAenderung(k, [&] { l.aus(m); }), 0) << "the station was not killed";
            EXPECT_EQ(m.unmarkiert(fertig), QStringList());
        }
    }
}

} // namespace protokollmarke
} // namespace wellar
