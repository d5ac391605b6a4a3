// The online commands of the main window: available with a meet, and the manual
// live-timing hand-over from the menu item to the started program.
#include "updatefrei.h"
#include "hauptfenster.h"

#include "meetbuilder.h"
#include "online/livetiming.h"
#include "programmpfad.h"
#include "scriptedmessages.h"
#include "warten.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

using namespace wellar;

TEST(Onlinebefehle, LivetimingUebergabeAusDemMenue) {
    QTemporaryDir home;
    test::ScriptedMessages msgs;
    StartOptionen opt;
    opt.programmOrdner = home.path() + QStringLiteral("/wellar");
    test::updatePruefungHeuteErledigt(opt.programmOrdner);
    opt.wartezeitProzent = 0;
    opt.bildschirm = QSize(1366, 768);
    TForm1 f(opt);
    ASSERT_EQ(f.FormActivate(), TForm1::Startergebnis::Fertig);
    test::MeetBuilder b;
    b.addEvent({.alpha = "1"});
    f.meet().setFolder(b.meetFolder());
    for (const char* h : {"FTP_Upload1Click", "HomepageVorbereitung1Click", "LivetimingClick", "InternetUpdate1Click",
                          "ftpDaten1Click", "einrichten1Click"})
        EXPECT_TRUE(f.befehlVerfuegbar(QString::fromLatin1(h))) << h;

    VeranstaltungTitSatz titel = f.meet().titelDatei().read(0);
    titel.LivetimingNr = 77;
    f.meet().titelDatei().write(0, titel);
    f.meet().puffer().titel = titel;

    // A stand-in for Sulvano that notes where it was started.
    const QString programm = home.filePath(QStringLiteral("sulvano/sulvano"));
    QDir().mkpath(QFileInfo(programm).path());
    QFile p(programm);
    ASSERT_TRUE(p.open(QIODevice::WriteOnly));
    p.write("#!/bin/sh\npwd > gestartet.txt\n");
    p.close();
    p.setPermissions(p.permissions() | QFile::ExeOwner);
    // This user's secret store in a folder of the test.
    QTemporaryDir konfig;
    const QByteArray vorher = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", konfig.path().toLocal8Bit());
    struct Zurueck {
        QByteArray wert;
        ~Zurueck() {
            if (wert.isEmpty()) qunsetenv("XDG_CONFIG_HOME");
            else qputenv("XDG_CONFIG_HOME", wert);
        }
    } zurueck{vorher};
    online::LiveTickerDaten d{QStringLiteral("db.example.org"), QStringLiteral("live"), QStringLiteral("verein"),
                              QStringLiteral("pw"), programm};
    ASSERT_TRUE(online::schreibeLiveticker(f.ctx().programFolder, d, FtpPasswortSpeicher(), nullptr));

    msgs.shown.clear();
    f.befehl(QStringLiteral("LivetimingClick"), f.menuItem(QStringLiteral("LivetimingDatenbertragung2")));
    EXPECT_TRUE(msgs.shown.empty()) << msgs.shown[0].text.toStdString();
    QFile ini(start::werkzeugOrdner(f.ctx().programFolder, QStringLiteral("Sulvano")) + QStringLiteral("/Sulvano.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_TRUE(ini.readAll().endsWith("password=pw\r\nprefix=77\r\n"));
    const QString marke = home.filePath(QStringLiteral("sulvano/gestartet.txt"));
    ASSERT_TRUE(test::wartetBis([&] { return QFileInfo::exists(marke); })) << "das Programm wurde nicht gestartet";
}
