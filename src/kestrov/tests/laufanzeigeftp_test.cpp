// The display's page through the upload engine, against test.sh's FTP server:
// without a local root the files land in the sub-folder Laufanzeige; a failure
// goes to the error box, nothing is asked.
#include "laufanzeigeftp.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

namespace wellar::kestrov {
namespace {

QString env(const char* n) { return qEnvironmentVariable(n); }

TEST(LaufanzeigeFtp, LaedtInsUnterverzeichnisOderMeldetDenFehler) {
    ASSERT_FALSE(env("UPLOAD_TEST_PASSWORD").isEmpty()) << "Die Upload-Testserver laufen nicht (test.sh startet sie).";
    QTemporaryDir meet;
    const QString ordner = meet.filePath(QStringLiteral("Export/Laufanzeige"));
    QDir().mkpath(ordner);
    QStringList dateien;
    for (const char* n : {"laufanzeige_1.gif", "laufanzeige.htm"}) {
        QFile f(ordner + QLatin1Char('/') + QString::fromLatin1(n));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("inhalt");
        dateien << f.fileName();
    }
    const QString ziel = QStringLiteral("kestrov-") + QString::number(::getpid());
    const QString zielPfad = env("UPLOAD_TEST_HOME") + QLatin1Char('/') + ziel;
    QDir().mkpath(zielPfad);
    const passwd* pw = getpwnam(env("UPLOAD_TEST_USER").toLocal8Bit().constData());
    ASSERT_NE(pw, nullptr);
    ASSERT_EQ(::chown(QFile::encodeName(zielPfad).constData(), pw->pw_uid, pw->pw_gid), 0);

    LaufanzeigeUploadAuftrag a;
    a.dateien = dateien;
    a.exportOrdner = meet.filePath(QStringLiteral("Export/"));
    a.zugang.host = QStringLiteral("127.0.0.1");
    a.zugang.benutzer = env("UPLOAD_TEST_USER");
    a.zugang.passwort = env("UPLOAD_TEST_PASSWORD");
    a.zugang.port = env("UPLOAD_TEST_FTP_PORT");
    a.zugang.verzeichnis = ziel;
    a.zugang.lokalesStammverzeichnis.clear();
    a.zugang.ftps = true;
    LaufanzeigeFtp u;
    u.zertifikate = env("UPLOAD_TEST_FTP_CA");
    QStringList fehler;
    u.fehlerAnzeige = [&](const QString& t) { fehler << t; };
    u.lade(a);
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join('\n').toStdString();
    EXPECT_TRUE(QFileInfo::exists(zielPfad + QStringLiteral("/Laufanzeige/laufanzeige_1.gif")));
    EXPECT_TRUE(QFileInfo::exists(zielPfad + QStringLiteral("/Laufanzeige/laufanzeige.htm")));

    a.zugang.passwort = QStringLiteral("falsch");
    u.lade(a);
    EXPECT_EQ(fehler, QStringList{QStringLiteral("Login\n\nfehlgeschlagen !")});
    QDir(zielPfad).removeRecursively();
}

} // namespace
} // namespace wellar::kestrov
