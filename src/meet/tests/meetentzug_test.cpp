// Moving and deleting a meet while other stations register in it, and runs of
// either cut off between their steps.
#include "kindprozesse.h"
#include "meetbuilder.h"
#include "ordnersperre.h"
#include "paths.h"
#include "scriptedmessages.h"
#include "sperren.h"
#include "veranstaltungsliste.h"
#include "veranstaltungsverwaltung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace wellar;
using namespace wellar::meet;
using namespace wellar::test;

namespace {

// One byte through a pipe: a child and the test wait for each other between steps.
struct Zeichen {
    int fd[2] = {-1, -1};
    Zeichen() { EXPECT_EQ(pipe(fd), 0); }
    ~Zeichen() {
        close(fd[0]);
        close(fd[1]);
    }
    void gib() { (void)!write(fd[1], "x", 1); }
    bool warte() {
        char c;
        return read(fd[0], &c, 1) == 1;
    }
};

QStringList ordnerIn(const QString& veran) {
    return QDir(veran).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

QStringList gelistet(const ProgramContext& ctx) {
    QStringList namen;
    for (const auto& e : leseVeranstaltungen(ctx, {})) namen << e.ordner;
    return namen;
}

struct Auftrag {
    bool loeschen;
    bool operator()(const ProgramContext& ctx, bool* gesperrt = nullptr) const {
        return loeschen ? loescheVeranstaltungsordner(ctx, QStringLiteral("TESTMEET"), gesperrt)
                        : verschiebeVeranstaltung(ctx, QStringLiteral("TESTMEET"), QStringLiteral("NEU"), gesperrt);
    }
};

} // namespace

// A station registers after the meet lock was taken but looks for the lock only
// after the folder was renamed (and, for a move, the lock given free): it backs
// off, and its marker neither travels with the folder nor keeps it alive.
TEST(Meetentzug, AStationRegisteringWhileTheMeetIsMovedOrDeletedBacksOff) {
    ohneAnzeigeverbindung();
    for (const bool loeschen : {false, true}) {
        ScriptedMessages msgs;
        MeetBuilder b;
        const QString veran = QDir(b.ctx().veranFolder()).absolutePath();
        QDir().mkpath(b.meet().path(dateien::Temp));
        ProgramContext stationCtx = b.ctx();
        Meet station(stationCtx);
        station.setFolder(b.meetFolder());

        Zeichen markerDa, weiter;
        pid_t kind = -1;
        ordnerauftragHaken() = [&](const QString& schritt) {
            if (schritt != QLatin1String("gesperrt") || kind >= 0) return;
            kind = kindprozess();
            if (kind == 0) {
                nachClientMarkerHaken() = [&] {
                    markerDa.gib();
                    weiter.warte();
                };
                bool drin = true;
                try {
                    drin = MeldeClientAn(station);
                } catch (const MeetIoError&) {
                    drin = false;
                }
                _exit(drin ? 1 : 0);
            }
            ASSERT_TRUE(markerDa.warte());
        };
        bool gesperrt = true;
        const bool ok = Auftrag{loeschen}(b.ctx(), &gesperrt);
        ordnerauftragHaken() = nullptr;
        weiter.gib();
        int status = -1;
        ASSERT_GT(kind, 0);
        waitpid(kind, &status, 0);
        EXPECT_TRUE(ok) << loeschen;
        EXPECT_FALSE(gesperrt);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the station entered the meet, delete: " << loeschen;

        if (loeschen) {
            EXPECT_EQ(ordnerIn(veran).filter(QStringLiteral("TESTMEET"), Qt::CaseInsensitive), QStringList());
            EXPECT_EQ(ordnerIn(veran).filter(QRegularExpression(QStringLiteral("^\\.(loeschen|verschieben)"))),
                      QStringList());
            continue;
        }
        EXPECT_EQ(QDir(veran + "/NEU/TEMP").entryList(QDir::Files), QStringList());
        EXPECT_TRUE(gelistet(b.ctx()).contains(QStringLiteral("NEU")));
        // Nothing left behind refuses the next delete.
        gesperrt = true;
        EXPECT_TRUE(loescheVeranstaltungsordner(b.ctx(), QStringLiteral("NEU"), &gesperrt));
        EXPECT_FALSE(gesperrt);
    }
}

// At every step of a delete a second station tries a command: it is refused
// while the folder is there, and nothing lets it into a meet without data.
TEST(Meetentzug, NoStationEntersAMeetBeingDeleted) {
    ScriptedMessages msgs;
    MeetBuilder b;
    QDir().mkpath(b.meet().path(dateien::Temp));
    ProgramContext stationCtx = b.ctx();
    Meet station(stationCtx);
    station.setFolder(b.meetFolder());
    QStringList eingetreten;
    const auto versuche = [&](const QString& wann) {
        try {
            if (!PruefeSperre(station) && MeldeClientAn(station)) {
                eingetreten << wann;
                MeldeClientAb(station);
            }
        } catch (const MeetIoError&) {
            // The meet is gone: refused.
        }
    };
    ordnerauftragHaken() = versuche;
    EXPECT_TRUE(loescheVeranstaltungsordner(b.ctx(), QStringLiteral("TESTMEET")));
    ordnerauftragHaken() = nullptr;
    versuche(QStringLiteral("danach"));
    EXPECT_EQ(eingetreten, QStringList());
    EXPECT_FALSE(QFileInfo::exists(b.meetFolder()));
}

// A delete or move killed between its steps: the next list build finishes the
// delete or leaves the folder whole, and no lock of the dead run is left to
// refuse the next delete.
TEST(Meetentzug, ARunKilledBetweenItsStepsIsFinishedOrUndoneByTheNextListBuild) {
    struct Fall {
        bool loeschen;
        const char* schritt;
        const char* danach;  // the folder listed afterwards; empty: none
    };
    const Fall faelle[] = {
        {true, "gesperrt", "TESTMEET"},
        {true, "versteckt", ""},
        {false, "gesperrt", "TESTMEET"},
        {false, "verschoben", "NEU"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.loeschen ? "delete " : "move ") + f.schritt);
        ScriptedMessages msgs;
        MeetBuilder b;
        const QString veran = QDir(b.ctx().veranFolder()).absolutePath();
        QDir().mkpath(b.meet().path(dateien::Temp));
        const QString schritt = QString::fromLatin1(f.schritt);
        const auto codes = inKindprozessen(1, [&] {
            ordnerauftragHaken() = [&](const QString& s) {
                if (s == schritt) ::kill(::getpid(), SIGKILL);
            };
            Auftrag{f.loeschen}(b.ctx());
            return 0;
        });
        ASSERT_EQ(codes, std::vector<int>{-1});

        const QStringList liste = gelistet(b.ctx());
        const QString danach = QString::fromLatin1(f.danach);
        EXPECT_EQ(liste, danach.isEmpty() ? QStringList() : QStringList{danach});
        // No hidden folder or note stays, and nothing the list does not show.
        EXPECT_EQ(ordnerIn(veran).filter(QRegularExpression(QStringLiteral("^\\."))), QStringList());
        EXPECT_EQ(QDir(veran).entryList(QDir::Dirs | QDir::NoDotAndDotDot), liste);
        EXPECT_TRUE(msgs.shown.empty());
        if (danach.isEmpty()) continue;
        EXPECT_FALSE(QFileInfo::exists(veran + "/" + danach + "/TEMP/CLSPERRE"));
        bool gesperrt = true;
        EXPECT_TRUE(loescheVeranstaltungsordner(b.ctx(), danach, &gesperrt));
        EXPECT_FALSE(gesperrt);
    }
}

// A list build while a move or delete runs leaves the run and its lock alone.
TEST(Meetentzug, AListBuildLeavesARunningMoveOrDeleteAlone) {
    for (const bool loeschen : {false, true}) {
        ScriptedMessages msgs;
        MeetBuilder b;
        const QString veran = QDir(b.ctx().veranFolder()).absolutePath();
        QDir().mkpath(b.meet().path(dateien::Temp));
        QStringList gesehen;
        ordnerauftragHaken() = [&](const QString& s) {
            gelistet(b.ctx());
            if (s == QLatin1String("gesperrt")) gesehen << QDir(veran + "/TESTMEET/TEMP").entryList(QDir::Files);
        };
        EXPECT_TRUE(Auftrag{loeschen}(b.ctx()));
        ordnerauftragHaken() = nullptr;
        EXPECT_EQ(gesehen, QStringList{QStringLiteral("CLSPERRE")});
        EXPECT_EQ(QDir(veran).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot),
                  loeschen ? QStringList() : QStringList{QStringLiteral("NEU")});
        EXPECT_EQ(ordnerIn(veran).filter(QRegularExpression(QStringLiteral("^\\."))), QStringList());
    }
}
