// The protocol line of ftp.ini: "FTP", "FTPS" and "SFTP" survive a write and read.
#include "ftpzugang.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace wellar {
namespace {

TEST(FtpZugang, ProtokollzeileMitFtps) {
    QTemporaryDir tmp;
    const FtpPasswortSpeicher speicher(tmp.filePath(QStringLiteral("geheim.json")));
    struct Fall {
        bool sftp, ftps;
        QByteArray zeile;
    } faelle[] = {{false, false, "FTP"}, {false, true, "FTPS"}, {true, false, "SFTP"}};
    for (const Fall& f : faelle) {
        FtpZugang z;
        z.host = QStringLiteral("ftp.example.org");
        z.benutzer = QStringLiteral("verein");
        z.sftp = f.sftp;
        z.ftps = f.ftps;
        const QString datei = tmp.filePath(QStringLiteral("ftp.ini"));
        ASSERT_TRUE(schreibeFtpDatei(datei, z));
        QFile d(datei);
        ASSERT_TRUE(d.open(QIODevice::ReadOnly));
        EXPECT_EQ(d.readAll().split('\n').value(2), f.zeile + "\r");
        const auto gelesen = leseFtpDatei(datei, speicher);
        ASSERT_TRUE(gelesen);
        EXPECT_EQ(gelesen->sftp, f.sftp);
        EXPECT_EQ(gelesen->ftps, f.ftps);
    }
}

// A line 1 longer than both forms reads as empty access values; written back as they
// were shown, they would take the stored access away. Such a write is refused with its
// reason and the file stays; access values typed anew are written.
TEST(FtpZugang, AnUnreadableAccessLineIsNotWrittenOverWithEmptyValues) {
    QTemporaryDir tmp;
    const QString datei = tmp.filePath(QStringLiteral("ftp.ini"));
    const QByteArray vorher = QByteArray(400, 'x') + "\r\n21\r\nFTP\r\nBackground N\r\nlokal_Dir Export\\Kiosk\\\r\n";
    {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(vorher);
    }
    const FtpPasswortSpeicher speicher(tmp.filePath(QStringLiteral("geheim.json")));
    const auto gelesen = leseFtpDatei(datei, speicher);
    ASSERT_TRUE(gelesen);
    EXPECT_TRUE(gelesen->host.isEmpty());
    QString fehler;
    EXPECT_FALSE(schreibeFtpDatei(datei, *gelesen, &fehler));
    EXPECT_TRUE(fehler.contains(QStringLiteral("länger als 320 Zeichen"))) << fehler.toStdString();
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), vorher);
    f.close();
    FtpZugang neu = *gelesen;
    neu.host = QStringLiteral("ftp.example.org");
    EXPECT_TRUE(schreibeFtpDatei(datei, neu));
    EXPECT_EQ(leseFtpDatei(datei, speicher)->host, QStringLiteral("ftp.example.org"));
}

} // namespace
} // namespace wellar
