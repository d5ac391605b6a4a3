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

} // namespace
} // namespace wellar
