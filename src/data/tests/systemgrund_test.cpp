// The system's reason for a failed file call reaches the user in German: every error
// number has a German text, a reason as Qt's file classes give it is put into German,
// and no source of the programs takes the C library's own text.
#include "recordfile.h"
#include "platform/systemgrund.h"

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cstring>
#include <iostream>

namespace wellar {
namespace {

TEST(Systemgrund, EveryErrorNumberHasAGermanReason) {
    for (int nr = 0; nr < 256; ++nr) {
        const QString system = QString::fromLocal8Bit(std::strerror(nr));
        EXPECT_FALSE(systemgrund(nr).isEmpty()) << nr;
        EXPECT_NE(systemgrund(nr), system) << nr;
        EXPECT_EQ(systemgrundDeutsch(system), systemgrund(nr)) << nr;
    }
    EXPECT_EQ(systemgrundDeutsch(QStringLiteral("Zielordner fehlt")), QStringLiteral("Zielordner fehlt"));
}

TEST(Systemgrund, NoSourceTakesTheSystemsOwnText) {
    const QRegularExpression aufruf(QStringLiteral("(?<![A-Za-z0-9_])strerror(_r)?\\s*\\("));
    int dateien = 0;
    QDirIterator it(QStringLiteral(WELLAR_SOURCE_DIR "/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        if (pfad.contains(QLatin1String("/tests/")) || pfad.endsWith(QLatin1String("/systemgrund.cpp"))) continue;
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << pfad.toStdString();
        ++dateien;
        const QStringList zeilen = QString::fromUtf8(f.readAll()).split(u'\n');
        for (qsizetype i = 0; i < zeilen.size(); ++i)
            if (!zeilen[i].trimmed().startsWith(QLatin1String("//")) && zeilen[i].contains(aufruf))
                ADD_FAILURE() << pfad.toStdString() << ":" << i + 1 << ": the system's English text (systemgrund.h gives it in German)";
    }
    std::cout << "Quelldateien durchsucht: " << dateien << std::endl;
    EXPECT_GT(dateien, 100);
}

// What a Qt file class says of a failed call reaches the user in German: a file error
// carries it through its own constructor, every other message through systemgrundDeutsch.
TEST(Systemgrund, QtsReasonForAFailedFileCallIsGerman) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    QFile ordnerAlsDatei(ordner.path());
    ASSERT_FALSE(ordnerAlsDatei.open(QIODevice::WriteOnly));
    const MeetIoError fehler(ordner.path(), ordnerAlsDatei.errorString());
    EXPECT_EQ(fehler.detail(), systemgrund(EISDIR));
    EXPECT_TRUE(fehler.meldung().contains(systemgrund(EISDIR)));
    EXPECT_FALSE(QString::fromStdString(fehler.what()).contains(QString::fromLocal8Bit(std::strerror(EISDIR))));
    QFile fehlt(ordner.filePath(QStringLiteral("fehlt.dat")));
    ASSERT_FALSE(fehlt.open(QIODevice::ReadOnly));
    EXPECT_EQ(systemgrundDeutsch(fehlt.errorString()), systemgrund(ENOENT));
    EXPECT_EQ(systemgrundDeutsch(QStringLiteral("Unknown error")), QStringLiteral("Unbekannter Fehler"));
}

// Every place that takes a Qt class's errorString() hands it to systemgrundDeutsch or to
// a MeetIoError (directly or through a record file's fail()), which puts it into German.
TEST(Systemgrund, EveryQtReasonPassesThroughTheGermanDoor) {
    const QRegularExpression grund(QStringLiteral("(\\.|->)errorString\\s*\\(\\s*\\)"));
    const QRegularExpression tuer(QStringLiteral("systemgrundDeutsch\\(|MeetIoError\\(|(?<![A-Za-z0-9_])fail\\("));
    int fundstellen = 0;
    QDirIterator it(QStringLiteral(WELLAR_SOURCE_DIR "/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        if (pfad.contains(QLatin1String("/tests/"))) continue;
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << pfad.toStdString();
        const QStringList zeilen = QString::fromUtf8(f.readAll()).split(u'\n');
        for (qsizetype i = 0; i < zeilen.size(); ++i) {
            if (zeilen[i].trimmed().startsWith(QLatin1String("//")) || !zeilen[i].contains(grund)) continue;
            ++fundstellen;
            if (!zeilen[i].contains(tuer))
                ADD_FAILURE() << pfad.toStdString() << ":" << i + 1 << ": Qt's English reason (systemgrundDeutsch gives it in German)";
        }
    }
    std::cout << "errorString()-Stellen: " << fundstellen << std::endl;
    EXPECT_GT(fundstellen, 50);
}

} // namespace
} // namespace wellar
