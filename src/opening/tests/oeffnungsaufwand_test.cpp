// Opening a meet of 200 events reads each file once: the kernel counts every open of
// a file in the meet folder and every listing of the folder while the opening runs.
#include "beschaedigtedaten.h"
#include "veranstaltungoeffnen.h"

#include "grossmeet.h"
#include "oeffnungszaehler.h"
#include "scriptedmessages.h"

#include <gtest/gtest.h>

#include <functional>

namespace wellar {
namespace {

// The damage report goes over every record file of every event, most of which a meet
// lacks (swim-off entries, test protocols): each file is read once, and a missing
// one is answered from one listing of the folder, not a listing per name.
TEST(Oeffnungsaufwand, DamageReportReadsEachFileOnceAndListsTheFolderOnce) {
    test::ScriptedMessages msgs;
    test::Grossmeet g({.faktor = 0.1});
    Meet& meet = g.meet();
    test::Oeffnungszaehler zaehler(meet.folder());
    ASSERT_TRUE(zaehler.bereit());

    EXPECT_EQ(BeschaedigteDaten(meet), QStringList{});

    ASSERT_TRUE(zaehler.leere());
    ASSERT_TRUE(zaehler.vollstaendig()) << "the kernel's event queue overflowed";
    EXPECT_EQ(zaehler.oefterGeoeffnet(), "");
    EXPECT_GE(zaehler.anzahl().value(QStringLiteral("Meldung.200")), 1);
    // The orphan check lists the folder once for itself.
    EXPECT_LE(zaehler.listungen(), 2);
}

// Opens the meet, then opens it again with the opens of its files counted, and
// hands the count of the second opening to `pruefe`.
void oeffneErneut(Meet& meet, const std::function<void(test::Oeffnungszaehler&)>& pruefe) {
    Hauptfensterwerte fenster;
    OeffnenHooks hooks;
    hooks.zeigeAuswahl = [](Meet&, bool) { return MeetAuswahl{.gewaehlt = true}; };
    OpenMeet(meet, fenster, hooks, false);
    ASSERT_TRUE(meet.isOpen());

    test::Oeffnungszaehler zaehler(meet.folder());
    ASSERT_TRUE(zaehler.bereit());
    OpenMeet(meet, fenster, hooks, false);
    ASSERT_TRUE(meet.isOpen());
    ASSERT_TRUE(zaehler.leere());
    ASSERT_TRUE(zaehler.vollstaendig()) << "the kernel's event queue overflowed";
    pruefe(zaehler);
}

// The whole opening with its checks, of a meet opened before (nothing to complete):
// the folder is listed a few times, not once per file the meet lacks.
TEST(Oeffnungsaufwand, OpeningListsTheFolderAFewTimesOnly) {
    test::ScriptedMessages msgs;
    test::Grossmeet g({.faktor = 0.1});
    oeffneErneut(g.meet(), [](test::Oeffnungszaehler& zaehler) {
        EXPECT_LE(zaehler.listungen(), 20);
        std::printf("opening: %d listings of the folder, Meldung.001 opened %d times\n", zaehler.listungen(),
                    zaehler.anzahl().value(QStringLiteral("Meldung.001")));
    });
}

// Opening a meet opened before, which lacks nothing: its checks and clean-ups list the
// folder once between them, not once each, and rewrite no record that is as it should be
// (the events' template records, the filled extra-name file).
TEST(Oeffnungsaufwand, ReopeningListsTheFolderOnceAndRewritesNoTemplate) {
    test::ScriptedMessages msgs;
    test::Grossmeet g({.faktor = 0.1});
    oeffneErneut(g.meet(), [](test::Oeffnungszaehler& zaehler) {
        const QStringList geschrieben = zaehler.geschrieben();
        for (const QString& art : {wkdateien::Meldung, dateien::Namen2Dat})
            EXPECT_EQ(geschrieben.filter(art, Qt::CaseInsensitive).join(QStringLiteral(", ")).toStdString(), "");
        EXPECT_LE(zaehler.listungen(), 2);
        // Too large to keep for single records (5000 of them): read whole by the damage report,
        // under its lock by the clean-up that completes its records and by the few checks that
        // look at it; not once more for the fill, nor at each look at its length.
        EXPECT_LE(zaehler.anzahl().value(QStringLiteral("Namen2.dat")), 5);
    });
}

} // namespace
} // namespace wellar
