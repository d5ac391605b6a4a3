#include "kindprozesse.h"
#include "meetbuilder.h"
#include "scriptedmessages.h"
#include "sperren.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

using namespace wellar;
using namespace wellar::test;

namespace {

void touch(const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

QStringList tempFiles(const Meet& m) { return QDir(m.folder() + "TEMP").entryList(QDir::Files); }

} // namespace

TEST(Sperren, MeetLockTakenOnlyOnEmptyTemp) {
    ScriptedMessages msgs;
    MeetBuilder b;
    Meet& m = b.meet();
    QDir().mkpath(m.folder() + "TEMP/Transfer");
    EXPECT_TRUE(SperreAnwendung(m)); // a sub-folder does not count
    QFile f(m.folder() + "TEMP/CLSPERRE");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray(1, '\x01'));
    EXPECT_TRUE(msgs.shown.empty());

    EXPECT_FALSE(SperreAnwendung(m));
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_TRUE(msgs.shown[0].text.startsWith("Es sind derzeit noch andere Anwender aktiv !"));
    EXPECT_EQ(msgs.shown[0].art, 'E');
    EXPECT_TRUE(PruefeSperre(m));
    EXPECT_TRUE(msgs.shown.back().text.startsWith("Anwendung ist derzeit gesperrt !"));

    GibSperreFrei(m);
    EXPECT_TRUE(tempFiles(m).isEmpty());
    EXPECT_FALSE(PruefeSperre(m));

    touch(m.folder() + "TEMP/Client.001");
    EXPECT_FALSE(SperreAnwendung(m));
    EXPECT_EQ(tempFiles(m), QStringList{"Client.001"});
}

TEST(Sperren, NoMeetOpen) {
    ProgramContext ctx;
    Meet m(ctx);
    EXPECT_TRUE(SperreAnwendung(m));
    EXPECT_FALSE(PruefeSperre(m));
}

TEST(Sperren, ClientMarkerTakesFirstFreeNumber) {
    ScriptedMessages msgs;
    MeetBuilder b;
    Meet& m = b.meet();
    touch(m.folder() + "TEMP/Client.001");
    touch(m.folder() + "TEMP/Client.003");
    m.ctx().anonymAusgabe = true;
    EXPECT_TRUE(MeldeClientAn(m));
    EXPECT_EQ(clientNummer(m), 2);
    EXPECT_TRUE(QFile::exists(m.folder() + "TEMP/Client.002"));
    MeldeClientAb(m);
    EXPECT_FALSE(QFile::exists(m.folder() + "TEMP/Client.002"));
    EXPECT_FALSE(m.ctx().anonymAusgabe);
    // A marker deleted by someone else is no error.
    EXPECT_TRUE(MeldeClientAn(m));
    QFile::remove(m.folder() + "TEMP/Client.002");
    MeldeClientAb(m);
}

TEST(Sperren, ClientMarkerThatStaysIsReportedWithItsPath) {
    ScriptedMessages msgs;
    MeetBuilder b;
    Meet& m = b.meet();
    m.ctx().anonymAusgabe = true;
    ASSERT_TRUE(MeldeClientAn(m));
    const QString marker = m.folder() + "TEMP/Client.001";
    // Something in its place that cannot be deleted like a file.
    ASSERT_TRUE(QFile::remove(marker));
    ASSERT_TRUE(QDir().mkpath(marker + "/x"));
    try {
        MeldeClientAb(m);
        ADD_FAILURE() << "no error";
    } catch (const MeetIoError& e) {
        EXPECT_EQ(resolvePath(e.path()), resolvePath(marker));
        EXPECT_TRUE(e.meldung().contains(marker)) << e.meldung().toStdString();
    }
    // The workstation counts as signed off all the same.
    EXPECT_EQ(clientNummer(m), 0);
    EXPECT_FALSE(m.ctx().anonymAusgabe);
}

TEST(Sperren, SpecialTextsAndSectionEndFile) {
    ScriptedMessages msgs;
    MeetBuilder b;
    Meet& m = b.meet();
    EXPECT_FALSE(CheckSpecialTextsFree(m));
    // Work copies alone are leftovers; the lock counts while its station is signed on.
    touch(m.folder() + "TEMP/SDPXNACH.012");
    EXPECT_FALSE(CheckSpecialTextsFree(m));
    QFile sperre(m.folder() + "TEMP/SDSPERRE");
    ASSERT_TRUE(sperre.open(QIODevice::WriteOnly));
    sperre.write("007");
    sperre.close();
    EXPECT_FALSE(CheckSpecialTextsFree(m));
    touch(m.folder() + "TEMP/Client.007");
    EXPECT_TRUE(CheckSpecialTextsFree(m));
    EXPECT_TRUE(msgs.anyContains("Die Sondertexte werden von einem anderen Anwender bearbeitet !"));

    touch(m.folder() + "ABSCHNIT.END");
    DeleteSectionEndFile(m.folder().chopped(1));
    EXPECT_FALSE(QFile::exists(m.folder() + "ABSCHNIT.END"));
}

TEST(Sperren, RacingProcessesNeverBothWin) {
    MeetBuilder b;
    Meet& m = b.meet();
    for (int round = 0; round < 5; ++round) {
        const auto codes = inKindprozessen(6, [&] { return SperreAnwendung(m) ? 1 : 0; });
        EXPECT_LE(std::count(codes.begin(), codes.end(), 1), 1) << "round " << round;
        QFile::remove(m.folder() + "TEMP/CLSPERRE");
    }
    // Client numbers: every racer gets its own marker.
    const auto codes = inKindprozessen(8, [&] { return MeldeClientAn(m) ? clientNummer(m) : 0; });
    std::vector<int> sorted = codes;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::unique(sorted.begin(), sorted.end()), sorted.end());
    EXPECT_EQ(sorted.front(), 1);
    EXPECT_EQ(tempFiles(m).size(), 8);
    // Lock against registered clients: either the lock or the markers win, never both.
    for (const QString& f : tempFiles(m)) QFile::remove(m.folder() + "TEMP/" + f);
    for (int round = 0; round < 5; ++round) {
        const auto mixed = inKindprozessen(6, [&]() -> int {
            if (getpid() % 2) return SperreAnwendung(m) ? 2 : 0;
            return MeldeClientAn(m) ? 1 : 0; // marker stays: the command would be running
        });
        const bool lockWon = std::count(mixed.begin(), mixed.end(), 2) > 0;
        const bool clientWon = std::count(mixed.begin(), mixed.end(), 1) > 0;
        EXPECT_FALSE(lockWon && clientWon) << "round " << round;
        for (const QString& f : tempFiles(m)) QFile::remove(m.folder() + "TEMP/" + f);
    }
}
