// The upload dialog: background runs, the settings-only mode, the OK rule and the
// settings taken over only after success.
#include "tftp_upload.h"

#include "scriptedmessages.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

namespace wellar {
namespace {

QString env(const char* n) { return qEnvironmentVariable(n); }

struct Umfeld {
    QTemporaryDir tmp;
    Tftp_Upload d;
    test::ScriptedMessages msgs;
    QList<QStringList> uebernommen;
    QList<bool> hintergruende;
    QString ziel;

    Umfeld() {
        d.umgebung.exportOrdner = [this] { return tmp.filePath(QStringLiteral("Export/")); };
        d.umgebung.uebernehmen = [this](const QStringList& z, bool h) {
            uebernommen << z;
            hintergruende << h;
        };
        d.umgebung.knownHosts = tmp.filePath(QStringLiteral("kh"));
        d.umgebung.zertifikate = env("UPLOAD_TEST_FTP_CA");
        QDir().mkpath(tmp.filePath(QStringLiteral("Export/Kiosk/Protokolle")));
        QFile f(tmp.filePath(QStringLiteral("Export/Kiosk/Protokolle/p.htm")));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<html></html>\r\n");
    }
    QString datei() const { return tmp.filePath(QStringLiteral("Export/Kiosk/Protokolle/p.htm")); }
    QStringList daten(const QString& passwort, const QString& protokoll = QStringLiteral("FTP")) {
        ziel = QStringLiteral("dlg-") + QString::number(::getpid()) + QLatin1Char('-') + QString::number(qrand());
        const QString pfad = env("UPLOAD_TEST_HOME") + QLatin1Char('/') + ziel;
        QDir().mkpath(pfad);
        if (const passwd* pw = getpwnam(env("UPLOAD_TEST_USER").toLocal8Bit().constData())) {
            EXPECT_EQ(::chown(QFile::encodeName(pfad).constData(), pw->pw_uid, pw->pw_gid), 0);
        }
        return {QStringLiteral("127.0.0.1"),
                env("UPLOAD_TEST_USER"),
                passwort,
                env(protokoll == QStringLiteral("SFTP") ? "UPLOAD_TEST_SFTP_PORT" : "UPLOAD_TEST_FTP_PORT"),
                ziel,
                protokoll,
                QStringLiteral("Export\\Kiosk\\")};
    }
    ~Umfeld() {
        if (!ziel.isEmpty()) QDir(env("UPLOAD_TEST_HOME") + QLatin1Char('/') + ziel).removeRecursively();
    }
    static int qrand() {
        static int n = 0;
        return ++n;
    }
};

TEST(FtpDialog, OkNurMitHostBenutzerPasswortUndPort) {
    Tftp_Upload d;
    struct Fall {
        QStringList zeilen;
        bool ok;
    } faelle[] = {
        {{"h", "u", "p", "21", ""}, true},
        {{" h ", "u", "p", "21", " "}, true},
        {{"", "u", "p", "21", "z"}, false},
        {{"h", " ", "p", "21", "z"}, false},
        {{"h", "u", "", "21", "z"}, false},
        {{"h", "u", "p", "", "z"}, false},
    };
    for (const auto& f : faelle) {
        d.DatenSetzen(f.zeilen, false);
        d.SetzeSchalterOK();
        EXPECT_EQ(d.SchalterOK->isEnabled(), f.ok) << f.zeilen.join('|').toStdString();
    }
    // Line 5 chooses the protocol, line 6 the local root without "Export\", shown with
    // '/' as the meet's Homepage tab shows it.
    d.DatenSetzen({"h", "u", "p", "22", "www", "sftp", "Export\\Kiosk\\"}, true);
    EXPECT_TRUE(d.sftp->isChecked());
    EXPECT_TRUE(d.CheckFtpImHintergrund->isChecked());
    EXPECT_EQ(d.E_lokales_Stammverzeichnis->text(), QStringLiteral("Kiosk/"));
    QStringList statisch;
    for (const QLabel* l : d.findChildren<QLabel*>()) statisch << l->text();
    EXPECT_TRUE(statisch.contains(QStringLiteral("... / Export / "))) << statisch.join(u'|').toStdString();
    EXPECT_FALSE(statisch.join(QString()).contains(u'\\')) << statisch.join(u'|').toStdString();
    d.DatenSetzen({"h", "u", "p", "21", "www", "FTPS", "Export\\Kiosk\\"}, false);
    EXPECT_TRUE(d.ftps->isChecked());
    EXPECT_EQ(d.UebernehmeFtpDaten(),
              (QStringList{"h", "u", "p", "21", "www", "FTPS", "Export\\Kiosk\\"}));
    // A folder typed with '/' goes into the settings with the '\' other stations read.
    d.E_lokales_Stammverzeichnis->selectAll();
    QTest::keyClicks(d.E_lokales_Stammverzeichnis, QStringLiteral("Kiosk/Neu"));
    EXPECT_EQ(d.UebernehmeFtpDaten().value(6), QStringLiteral("Export\\Kiosk\\Neu"));
    // A blank inside the target folder is kept (the upload goes there); only those around go.
    d.DatenSetzen({"h", "u", "p", "21", "meine seite", "FTP", "Export\\Kiosk\\"}, false);
    d.E_Verzeichnis->setText(QStringLiteral(" meine seite "));
    EXPECT_EQ(d.UebernehmeFtpDaten(),
              (QStringList{"h", "u", "p", "21", "meine seite", "FTP", "Export\\Kiosk\\"}));
}

// Settings-only mode: OK takes the edited settings over (FTPS included) and sends nothing.
TEST(FtpDialog, NurDatenUebernimmtOhneHochzuladen) {
    Umfeld u;
    QTimer::singleShot(0, &u.d, [&] {
        EXPECT_TRUE(u.d.isVisible());
        u.d.E_Host->setText(QStringLiteral("ftp.example.org"));
        u.d.ftps->setChecked(true);
        u.d.CheckFtpImHintergrund->setChecked(true);
        u.d.SchalterOK->click();
    });
    u.d.starte({"", "verein", "geheim", "21", "", "FTP", "Export\\Kiosk\\"}, false, {}, true, false, {});
    ASSERT_EQ(u.uebernommen.size(), 1);
    EXPECT_EQ(u.uebernommen[0], (QStringList{"ftp.example.org", "verein", "geheim", "21", "", "FTPS", "Export\\Kiosk\\"}));
    EXPECT_TRUE(u.hintergruende[0]);
    EXPECT_TRUE(u.msgs.shown.empty());
    // An empty list outside the settings mode shows nothing.
    u.d.starte({"h", "u", "p", "21"}, false, {}, false, false, {});
    EXPECT_EQ(u.uebernommen.size(), 1);
}

// Background: the upload runs unshown; the success note only when it is due; a
// failure is always reported, keeps the old settings and makes the next background
// upload show the dialog.
TEST(FtpDialog, HintergrundErfolgUndFehler) {
    ASSERT_FALSE(env("UPLOAD_TEST_PASSWORD").isEmpty()) << "Die Upload-Testserver laufen nicht (test.sh startet sie).";
    Umfeld u;
    QList<int> verlauf;
    u.d.starte(u.daten(env("UPLOAD_TEST_PASSWORD")), true, {u.datei()}, false, false,
               [&](int nr, int) { verlauf << nr; });
    EXPECT_TRUE(u.msgs.shown.empty());
    EXPECT_EQ(verlauf, QList<int>{1});
    ASSERT_EQ(u.uebernommen.size(), 1);
    EXPECT_TRUE(QFileInfo::exists(env("UPLOAD_TEST_HOME") + QLatin1Char('/') + u.ziel + QStringLiteral("/Protokolle/p.htm")));

    // The file choice asks for the note also in the background.
    u.d.starte(u.daten(env("UPLOAD_TEST_PASSWORD"), QStringLiteral("SFTP")), true, {u.datei()}, false, true, {});
    // An unknown SFTP key cannot be confirmed unshown: the upload fails with a message.
    ASSERT_EQ(u.msgs.shown.size(), 1u);
    EXPECT_TRUE(u.msgs.shown[0].text.contains(QStringLiteral("nicht bestätigt")));
    EXPECT_EQ(u.msgs.shown[0].art, 'E');
    EXPECT_EQ(u.uebernommen.size(), 1);
    u.msgs.shown.clear();
    u.uebernommen.clear();

    u.d.starte(u.daten(env("UPLOAD_TEST_PASSWORD")), true, {u.datei()}, false, true, {});
    ASSERT_EQ(u.msgs.shown.size(), 1u);
    EXPECT_EQ(u.msgs.shown[0].text, QStringLiteral("ftp-Upload\n\nerfolgreich !"));
    EXPECT_EQ(u.msgs.shown[0].art, 'I');
    ASSERT_EQ(u.uebernommen.size(), 1);
    u.msgs.shown.clear();
    u.uebernommen.clear();

    const QStringList falsch = u.daten(QStringLiteral("falsch"));
    u.d.starte(falsch, true, {u.datei()}, false, false, {});
    ASSERT_EQ(u.msgs.shown.size(), 1u);
    EXPECT_EQ(u.msgs.shown[0].text, QStringLiteral("Login\n\nfehlgeschlagen !"));
    EXPECT_EQ(u.msgs.shown[0].art, 'E');
    EXPECT_TRUE(u.uebernommen.isEmpty());
    EXPECT_TRUE(u.d.ftpFehler);
    EXPECT_FALSE(u.d.SchalterOK->isEnabled());

    // Same settings again: OK is still disabled, so the dialog is shown; closing is
    // refused until Abbruch.
    bool gezeigt = false;
    QTimer::singleShot(0, &u.d, [&] {
        gezeigt = u.d.isVisible();
        u.d.reject();
        EXPECT_TRUE(u.d.isVisible());
        u.d.SchalterAbbruch->click();
    });
    u.d.starte(falsch, true, {u.datei()}, false, false, {});
    EXPECT_TRUE(gezeigt);
    EXPECT_FALSE(u.d.ftpFehler);
    EXPECT_TRUE(u.uebernommen.isEmpty());
}

} // namespace
} // namespace wellar
