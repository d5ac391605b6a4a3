// Relay legs in the entry checks and lists: a relay without member records lacks
// every member (it never borrows the template's or another team's legs), and legs
// beyond Staffel.NNN are the file error naming it.
#include "entries/meldungsliste.h"
#include "entries/staffelpruefung.h"

#include "meetbuilder.h"
#include "scriptedmessages.h"

#include <functional>

#include <gtest/gtest.h>

using namespace wellar;

namespace {

// A mixed 4x50 m relay event: "Voll" (two women, two men, all named) entered first,
// then "Ohne", whose legs are not recorded yet (StaffelAbNr 0).
struct Beinmeet {
    test::ScriptedMessages msgs;
    test::MeetBuilder b;
    int club = 0, wk = 0, voll = 0, ohne = 0;
    Beinmeet() {
        club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
        wk = b.addEvent({.alpha = "1", .name = " 4x50 m Freistil", .geschlecht = 'X', .staffelteilnehmer = 4});
        voll = b.addEntry(wk, b.addSwimmer(club, QStringLiteral("Voll"), QString(), QStringLiteral("1980"), 'S'));
        const char g[] = {'W', 'W', 'M', 'M'};
        for (int k = 1; k <= 4; ++k)
            b.relayMember(wk, voll, k, b.addSwimmer(club, QStringLiteral("S%1").arg(k), QStringLiteral("V"), "2000", g[k - 1]));
        ohne = b.addEntry(wk, b.addSwimmer(club, QStringLiteral("Ohne"), QString(), QStringLiteral("1980"), 'S'));
        b.changeEntry(wk, ohne, [](Meldesatz& m) { m.StaffelAbNr = 0; });
    }
    // "Ohne" gets legs that begin at the last record of Staffel.001: legs 2 to 4 are missing.
    void kuerzeBeine() {
        const qint64 n = b.meet().eventFile<Staffelsatz>(wkdateien::Staffel, wk).count();
        b.changeEntry(wk, ohne, [n](Meldesatz& m) { m.StaffelAbNr = uint16_t(n - 1); });
    }
    std::vector<int> befunde(int version) {
        StaffelPruefOptionen o;
        o.version = version;
        o.vonWk = o.bisWk = wk;
        o.wMax = o.mMax = 4;
        std::vector<int> out;
        for (const StaffelBefund& x : sammleStaffelBefunde(b.meet(), o)) out.push_back(x.satz);
        return out;
    }
    std::vector<int> ohneTeilnehmer() {
        ListenFilter f;
        f.verein = club;
        f.staffelnOhneTeilnehmer = true;
        std::vector<int> out;
        for (const QString& z : SetzeMeldungsliste(b.meet(), HubModus::Staffeln, f)) out.push_back(zeilenMeldung(z));
        return out;
    }
};

} // namespace

TEST(Staffelbeine, ARelayWithoutMemberRecordsLacksEveryMember) {
    Beinmeet t;
    // Both relay checks and the list of relays without members name "Ohne" alone;
    // the filter used to read the template and "Voll"'s legs for it and hide it.
    EXPECT_EQ(t.befunde(kFehlendeTeilnehmer), std::vector<int>{t.ohne});
    EXPECT_EQ(t.befunde(kMixedPruefung), std::vector<int>{t.ohne});
    EXPECT_EQ(t.ohneTeilnehmer(), std::vector<int>{t.ohne});
}

TEST(Staffelbeine, LegsBeyondTheFileAreTheFileError) {
    struct Fall {
        const char* name;
        std::function<void(Beinmeet&)> aufruf;
    };
    const Fall faelle[] = {
        {"missing members check", [](Beinmeet& t) { t.befunde(kFehlendeTeilnehmer); }},
        {"mixed relays check", [](Beinmeet& t) { t.befunde(kMixedPruefung); }},
        {"relays without members", [](Beinmeet& t) { t.ohneTeilnehmer(); }},
        {"entry correction",
         [](Beinmeet& t) {
             const QString zeile = QStringLiteral("Ohne\t\t1980\t   1\t  1\t001\t") + QString::number(t.ohne);
             KorrigiereMeldung(t.b.meet(), HubModus::Korrektur, zeile, [](Korrekturvorgang&, std::optional<Stammfelder>&) {
                 ADD_FAILURE() << "the correction opened with blank legs";
                 return false;
             });
         }},
    };
    for (const Fall& f : faelle) {
        Beinmeet t;
        t.kuerzeBeine();
        try {
            f.aufruf(t);
            ADD_FAILURE() << f.name << ": no file error";
        } catch (const MeetIoError& e) {
            EXPECT_TRUE(e.path().endsWith(QStringLiteral("Staffel.001"))) << f.name << ": " << e.path().toStdString();
        }
    }
}
