// Dovrak writes into a meet without the meet's lock: a meet deleted or moved
// meanwhile must not come back as a folder holding only Dovrak's files.
#include "importdatei.h"
#include "laufspeicher.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::dovrak;

TEST(GeloeschteMeet, NoFileOfDovrakMakesADeletedMeetAgain) {
    QTemporaryDir dir;
    const QString meet = dir.filePath(QStringLiteral("VERAN/WEG"));
    QDir().mkpath(dir.filePath(QStringLiteral("VERAN")));
    LaufzeitenSatz satz;
    satz.Wettkampf = 1;
    satz.Lauf = 1;
    QString fehler;
    EXPECT_FALSE(WriteColRecord(meet, satz, &fehler));
    EXPECT_FALSE(WriteImportFile(meet, 1, &fehler));
    EXPECT_FALSE(fehler.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(meet));
}
