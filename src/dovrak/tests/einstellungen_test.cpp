#include "dovrakordner.h"
#include "einstellungen.h"
#include "protokoll.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace wellar::dovrak;

namespace {

QByteArray lies(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void schreibe(const QString& pfad, const QByteArray& b) {
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(b);
}

class DovrakOrdnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ordner = dir.path() + QStringLiteral("/Tools/Dovrak");
        setzeDovrakOrdner(ordner);
        einstellungenCacheLeeren();
        logZuruecksetzen();
    }
    void TearDown() override {
        einstellungenCacheLeeren();
        logZuruecksetzen();
    }
    QTemporaryDir dir;
    QString ordner;
};

using DovrakEinstellungen = DovrakOrdnerTest;
using DovrakLog = DovrakOrdnerTest;

} // namespace

TEST_F(DovrakEinstellungen, FirstStartGivesTheDefaultsAndWritesThemBack) {
    TConfig c;
    ReadSettings(c);
    EXPECT_TRUE(c.Loaded);
    EXPECT_EQ(c.Anlage, 6);
    EXPECT_EQ(c.ComPort, QStringLiteral("ttyS0"));
    EXPECT_TRUE(c.ExportWrite);
    EXPECT_FALSE(c.FileAccess);
    EXPECT_FALSE(c.WebExportEnabled);
    EXPECT_FALSE(c.NetworkingEnabled);
    EXPECT_EQ(c.Host, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(c.Port, 9634);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(c.BahnFuerKanal[size_t(i)], i);

    c.WebExportServer[0].Pass = QStringLiteral("gehéim");
    ASSERT_TRUE(WriteSettings(c));
    const QString pfad = ordner + QStringLiteral("/Einstellungen.ini");
    const QByteArray datei = lies(pfad);
    EXPECT_TRUE(datei.startsWith("[DOVRAK]\r\nVersion=1.0.0.0\r\nAnlage=6\r\nComPort=ttyS0\r\nAnlagesendet=0\r\n[LOG]\r\n"));
    EXPECT_TRUE(datei.contains("\r\nbgColor=-16777201\r\n"));
    EXPECT_TRUE(datei.contains("[WEBEXPORT_S1]\r\nServer=\r\nDatabase=\r\nUser=\r\nPass=geh\xe9im\r\n"));
    EXPECT_TRUE(datei.contains("[TIMY_TRACK_TIMER]\r\nbahn_fuer_kanal0=0\r\n"));
    EXPECT_TRUE(datei.endsWith("[NETWORKING]\r\nenabled=0\r\nhost=127.0.0.1\r\nport=9634\r\n"));
    EXPECT_EQ(QFileInfo(pfad).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
}

TEST_F(DovrakEinstellungen, FileValuesAreCutAndTheWrittenRecordIsCached) {
    QDir().mkpath(ordner);
    const QString pfad = ordner + QStringLiteral("/Einstellungen.ini");
    const QString lang = QString(300, QLatin1Char('p'));
    schreibe(pfad, "[dovrak]\r\ncomport=/dev/serial/by-id/usb-FTDI_FT232R-if00-port0\r\nAnlage=3\r\n"
                   "[webexport_s2]\r\nUser=" + lang.toLatin1() + "\r\n[ZUVEXPORT]\r\nExportWrite=0\r\nZUVFILEACCESS=5\r\n"
                   "[FREMD]\r\nbleibt=1\r\n");
    TConfig c;
    ReadSettings(c);
    EXPECT_EQ(c.ComPort, QStringLiteral("/dev/serial/by-id/usb-FTDI_FT232R-if00-port0"));
    EXPECT_EQ(c.Anlage, 3);
    EXPECT_EQ(c.WebExportServer[1].User, QString(40, QLatin1Char('p')));
    EXPECT_FALSE(c.ExportWrite);
    EXPECT_TRUE(c.FileAccess);

    // Before any write the file is read afresh.
    schreibe(pfad, "[DOVRAK]\r\nAnlage=4\r\n[FREMD]\r\nbleibt=1\r\n");
    ReadSettings(c);
    EXPECT_EQ(c.Anlage, 4);
    ASSERT_TRUE(WriteSettings(c));
    EXPECT_TRUE(lies(pfad).contains("[FREMD]\r\nbleibt=1\r\n"));
    // After it, edits by hand are not seen until the next program run.
    schreibe(pfad, "[DOVRAK]\r\nAnlage=9\r\n");
    ReadSettings(c);
    EXPECT_EQ(c.Anlage, 4);
    einstellungenCacheLeeren();
    EXPECT_EQ(GetMainProgramFolder(), QString());
    ReadSettings(c);
    EXPECT_EQ(c.Anlage, 9);
}

TEST_F(DovrakEinstellungen, FailedWriteKeepsTheCache) {
    QDir().mkpath(ordner + QStringLiteral("/Einstellungen.ini/x"));  // a folder in the file's place
    TConfig c;
    ReadSettings(c);
    c.Anlage = 2;
    QString fehler;
    EXPECT_FALSE(WriteSettings(c, &fehler));
    EXPECT_FALSE(fehler.isEmpty());
    TConfig d;
    ReadSettings(d);
    EXPECT_EQ(d.Anlage, 6);
    EXPECT_EQ(FileVersionText(QStringLiteral(" \t")), QStringLiteral("1.0.0.0"));
    EXPECT_EQ(FileVersionText(QStringLiteral("/bin/sh")), kOhneVersion);
}

namespace {

struct Panes : LogAnsicht {
    QStringList log;
    QList<QColor> farben;
    QStringList fehler;
    void logZeile(const QString& z, const QColor& f) override {
        log << z;
        farben << f;
    }
    void fehlerZeile(const QString& t) override { fehler << t; }
};

} // namespace

TEST_F(DovrakLog, ArgumentsSetTheMinimumAndEveryStartLeavesTheSystemLine) {
    SetLogLevelFromArgs({QStringLiteral("ltError"), QStringLiteral("LTTRACE"), QStringLiteral("ltDebug")});
    EXPECT_EQ(minLogLevel(), ltDebug);
    SetLogLevelFromArgs({QStringLiteral("-n")});
    EXPECT_EQ(minLogLevel(), ltWarning);
    const QString datei = QString::fromLatin1(lies(logDateiPfad()));
    const QStringList zeilen = datei.split(QStringLiteral("\r\n"));
    ASSERT_EQ(zeilen.size(), 5);  // two blocks of one line and an empty line, then the end
    EXPECT_TRUE(zeilen[0].endsWith(QStringLiteral(" [SYSTEM]: MinLogLovel: DEBUG")));
    EXPECT_TRUE(zeilen[2].endsWith(QStringLiteral(" [SYSTEM]: MinLogLovel: WARNING")));
    EXPECT_TRUE(QDateTime::fromString(zeilen[2].left(23), QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).isValid());
    EXPECT_EQ(zeilen[1], QString());
}

TEST_F(DovrakLog, LevelsFilterTheFileButNotThePanes) {
    Panes p;
    LogToView(QStringLiteral("Anfrage an Anlage"), &p, ltLog);
    LogToView(QStringLiteral("Bahn 3 ohne Zeit"), &p, ltWarning);
    for (int i = 1; i <= 3; ++i) LogToView(QStringLiteral("Anlage antwortet nicht! %1").arg(i), &p, ltError);
    LogToView(QStringLiteral("nur Datei"), &p, ltSystem);
    ASSERT_EQ(p.log.size(), 5);
    EXPECT_TRUE(p.log[0].endsWith(QStringLiteral(" Log: Anfrage an Anlage")));
    EXPECT_EQ(p.farben[0], QColor(0, 0, 0));
    EXPECT_TRUE(p.log[1].endsWith(QStringLiteral(" Warnung: Bahn 3 ohne Zeit")));
    EXPECT_EQ(p.farben[1], QColor(170, 170, 0));
    EXPECT_TRUE(p.log[4].endsWith(QStringLiteral(" Fehler: Anlage antwortet nicht! 3")));
    EXPECT_EQ(p.farben[4], QColor(255, 0, 0));
    EXPECT_EQ(p.fehler.size(), 3);

    const QStringList warten = wartendeLogZeilen();
    ASSERT_EQ(warten.size(), 5);  // the LOG line stays below the minimum
    EXPECT_TRUE(warten[0].endsWith(QStringLiteral(" [WARNING]: Bahn 3 ohne Zeit")));
    EXPECT_TRUE(warten[4].endsWith(QStringLiteral(" [SYSTEM]: nur Datei")));
}

TEST_F(DovrakLog, FlushAppendsKeepsLinesOnFailureAndIsIdleWithoutLines) {
    // Without a folder the flush fails and keeps its lines.
    QDir().mkpath(ordner);
    QDir().mkpath(logDateiPfad());  // a folder in the file's place
    AddLogLine(QStringLiteral("Fehler 1 mit Ä"), ltError);
    QString fehler;
    EXPECT_FALSE(FlushLogFile(&fehler));
    EXPECT_EQ(wartendeLogZeilen().size(), 1);
    QDir().rmdir(logDateiPfad());
    AddLogLine(QStringLiteral("Fehler 2"), ltError);
    ASSERT_TRUE(FlushLogFile());
    EXPECT_TRUE(wartendeLogZeilen().isEmpty());
    QByteArray inhalt = lies(logDateiPfad());
    EXPECT_TRUE(inhalt.contains("[ERROR]: Fehler 1 mit \xc4\r\n"));
    EXPECT_TRUE(inhalt.endsWith("[ERROR]: Fehler 2\r\n\r\n"));
    EXPECT_LT(inhalt.indexOf("Fehler 1"), inhalt.indexOf("Fehler 2"));

    const QDateTime vorher = QFileInfo(logDateiPfad()).lastModified();
    EXPECT_TRUE(FlushLogFile());
    EXPECT_EQ(lies(logDateiPfad()), inhalt);
    EXPECT_EQ(QFileInfo(logDateiPfad()).lastModified(), vorher);
}
