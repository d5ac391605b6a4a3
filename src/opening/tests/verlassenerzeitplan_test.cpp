// A station killed while its time plan dialog is open: the rows the dialog wrote into
// ME-Start.Dat go back to the plan that stood before at the next opening, rows another
// station saved meanwhile stay, and a dialog still open at another station keeps its rows.
#include "oeffnenausderliste.h"

#include "print/meldeergebnis.h"
#include "print/meldeergebnisablauf.h"
#include "kindprozesse.h"
#include "meetbuilder.h"
#include "paths.h"
#include "scriptedmessages.h"

#include <QDir>

#include <gtest/gtest.h>

#include <csignal>

#include <unistd.h>

namespace wellar {
namespace {

ME_Start_Satz zeile(const char* start) {
    ME_Start_Satz s = LeererZeitplansatz();
    s.Startzeit.set(QString::fromLatin1(start));
    return s;
}

QStringList startzeiten(Meet& m) {
    QStringList r;
    for (int wk = 1; wk <= 3; ++wk) r << m.meStartDatei().read(wk).Startzeit.text().left(5);
    return r;
}

QStringList zeitplanvermerke(const Meet& m) {
    return QDir(joinPath(m.folder(), dateien::Temp)).entryList({QStringLiteral("Zeitplan.*")}, QDir::Files);
}

struct Zeitplanmeet {
    test::MeetBuilder b{"ZEITPLAN"};
    Meet& meet = b.meet();
    const QString ordner = b.meetFolder();

    Zeitplanmeet() {
        for (int i = 1; i <= 3; ++i) b.addEvent({.alpha = QString::number(10 + i)});
        meet.OeffneVeranstaltungsdateien();
        for (int wk = 1; wk <= 3; ++wk) SchreibeZeitplansatz(meet, wk, zeile("09:00:00.00"));
    }
    // The opening after a choice, with the checks the main program installs.
    bool oeffne() { return test::oeffneAusDerListe(meet, ordner); }
    // Another station whose time plan dialog writes events 1 and 2 (event 1 twice) and
    // deletes the plan of event 3, then stays open until it is killed.
    pid_t offenerDialog() {
        int bereit[2];
        EXPECT_EQ(pipe(bereit), 0);
        const pid_t pid = test::kindprozess();
        if (pid == 0) {
            close(bereit[0]);
            try {
                ZeitplanSicherung s(meet);
                SchreibeZeitplansatz(meet, 1, zeile("10:00:00.00"));
                SchreibeZeitplansatz(meet, 2, zeile("10:10:00.00"));
                SchreibeZeitplansatz(meet, 1, zeile("10:05:00.00"));
                LoescheZeitplan(meet, 3, 3);
                char c = 0;
                (void)!write(bereit[1], &c, 1);
                for (;;) pause();
            } catch (...) {
            }
            _exit(99);
        }
        close(bereit[1]);
        char c = 0;
        EXPECT_EQ(read(bereit[0], &c, 1), 1);
        close(bereit[0]);
        return pid;
    }
};

TEST(VerlassenerZeitplan, TheRowsOfADialogWhoseStationWasKilledGoBackAtTheNextOpening) {
    test::ScriptedMessages msgs;
    Zeitplanmeet z;
    const pid_t dialog = z.offenerDialog();
    ASSERT_GT(dialog, 0);
    EXPECT_EQ(startzeiten(z.meet), (QStringList{"10:05", "10:10", "00:00"}));
    ASSERT_EQ(zeitplanvermerke(z.meet).size(), 1);

    // While the dialog is open, an opening at another station leaves its rows alone.
    ASSERT_TRUE(z.oeffne());
    EXPECT_EQ(startzeiten(z.meet), (QStringList{"10:05", "10:10", "00:00"}));
    EXPECT_FALSE(msgs.anyContains(QStringLiteral("Zeitplan")));

    // Another station saves event 2; then the dialog's station is killed.
    z.meet.meStartDatei().write(2, zeile("11:00:00.00"));
    kill(dialog, SIGKILL);
    EXPECT_EQ(test::warteAufStation(dialog), -1);

    msgs.shown.clear();
    ASSERT_TRUE(z.oeffne());
    EXPECT_EQ(startzeiten(z.meet), (QStringList{"09:00", "11:00", "09:00"}));
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Der vorherige Zeitplan wurde wiederhergestellt:\nWK 11\nWK 13")));
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("nicht wiederhergestellt:\nWK 12")));
    EXPECT_TRUE(zeitplanvermerke(z.meet).isEmpty());

    // The next opening has nothing left to restore.
    msgs.shown.clear();
    ASSERT_TRUE(z.oeffne());
    EXPECT_FALSE(msgs.anyContains(QStringLiteral("Zeitplan")));
}

// "OK" keeps the dialog's plan and cancel restores it, also for the next opening: neither
// leaves a note behind.
TEST(VerlassenerZeitplan, OkAndCancelLeaveNothingForTheNextOpening) {
    test::ScriptedMessages msgs;
    Zeitplanmeet z;
    {
        ZeitplanSicherung s(z.meet);
        SchreibeZeitplansatz(z.meet, 1, zeile("10:00:00.00"));
        EXPECT_EQ(zeitplanvermerke(z.meet).size(), 1);
    }
    EXPECT_TRUE(zeitplanvermerke(z.meet).isEmpty());
    {
        ZeitplanSicherung s(z.meet);
        SchreibeZeitplansatz(z.meet, 2, zeile("10:00:00.00"));
        s.behalten();
    }
    EXPECT_TRUE(zeitplanvermerke(z.meet).isEmpty());
    ASSERT_TRUE(z.oeffne());
    EXPECT_EQ(startzeiten(z.meet), (QStringList{"09:00", "10:00", "09:00"}));
    EXPECT_FALSE(msgs.anyContains(QStringLiteral("Zeitplan")));
}

} // namespace
} // namespace wellar
