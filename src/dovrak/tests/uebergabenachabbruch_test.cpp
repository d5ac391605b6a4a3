// The timing bridge hands a heat over while an operation over several files of the main
// program lies interrupted in the meet folder: the operation (swim-offs worked in or
// restored, a relay team moved, an event inserted, the events reordered) was killed at a
// step after its note was settled, and no station has opened the meet since.
#include "hilfen.h"
#include "uebergabe.h"

#include "scriptedmessages.h"
#include "unterbrochenevorgaenge.h"

#include <QTime>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::dovrak;

namespace {

// Heat 1 of `wk` with a result in lane `bahn` alone (4 laps), the others without one.
LaufzeitenSatz laufMitErgebnis(int wk, int bahn) {
    LaufzeitenSatz s{};
    s.Wettkampf = uint8_t(wk);
    s.Lauf = 1;
    s.Runden = 4;
    s.Strecke = 200;
    s.BahnenBelegt = 4;
    s.bahn(bahn).Kennung = 1;
    for (int r = 1; r <= 4; ++r) s.bahn(bahn).Rundenzeit[size_t(r - 1)] = uint32_t(r * 30000 + 770);
    return s;
}

} // namespace

// The hand-over reads the meet in the state the settled note stands for, completes the
// operation under the entry file's lock before it writes, and reports the heat saved: the
// completion the next opening would do finds nothing left to do, and the time is in the
// team's entry of the new state, with the event's protocol marked out of date.
TEST(UebergabeNachAbbruch, AHeatHandedOverAfterAKillIsKept) {
    wellar::test::ScriptedMessages msgs;
    wellar::test::Staffelpaar s;
    QString ordner = s.ordner;
    while (ordner.endsWith(QLatin1Char('/'))) ordner.chop(1);
    for (const wellar::test::Unterbrechung& u : wellar::test::unterbrechungen(s)) {
        const LaufzeitenSatz lauf = laufMitErgebnis(u.wk, u.bahn);
        const QString zeit = TimeText8(lauf.endzeit(u.bahn));
        const int festgelegte = wellar::test::nachJedemFestgelegtenAbbruch(
            s, u,
            [&] {
                const UebergabeErgebnis r = WriteResultsToMeetFiles(ordner, lauf, false, QTime(10, 0));
                return r.ergebnis && r.fehler.isEmpty() ? 0 : 5;
            },
            [&] {
                // What the next opening does first.
                vollendeUnterbrochenenVorgang(s.ordner, Schreibrecht::fuerTests());
                EXPECT_EQ(s.mitZeit(u.team, zeit), 1) << "the time handed over was lost";
                EXPECT_EQ(int(s.meet.prSperreDatei().read(u.wk)), 1) << "the protocol is not marked out of date";
            });
        std::cout << u.name << ": " << festgelegte << " Abbrüche nach dem Festlegen" << std::endl;
        EXPECT_GT(festgelegte, 2) << u.name;
    }
}
