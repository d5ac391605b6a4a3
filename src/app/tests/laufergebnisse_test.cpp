// "FTP-Upload der Lauf-Ergebnisse" of the heat overview: the hook opens the export
// of the heat results for the saved heat's event, which writes its page and uploads
// it (against test.sh's FTP server).
#include "updatefrei.h"
#include "hauptfenster.h"

#include "dialoghelfer.h"
#include "meetbuilder.h"
#include "online/tftp_upload.h"
#include "print/tausdruckmeldeergebnis.h"
#include "scriptedmessages.h"
#include "times/laufuebersichthaken.h"
#include "widgettest.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

using namespace wellar;

namespace {

QString env(const char* n) { return qEnvironmentVariable(n); }

} // namespace

TEST(Laufergebnisse, HeatOverviewExportsAndUploadsTheHeatResults) {
    ASSERT_FALSE(env("UPLOAD_TEST_PASSWORD").isEmpty()) << "Die Upload-Testserver laufen nicht (test.sh startet sie).";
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
    const int club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    b.addEvent({.alpha = "1"});
    const int wk = b.addEvent({.alpha = "2", .bahnen = 4});
    const int e = b.addEntry(wk, b.addSwimmer(club, QStringLiteral("Berg"), QStringLiteral("Anna"), QStringLiteral("2010"), 'W'));
    b.setLane(wk, 1, 2, e);
    b.setResult(wk, e, 'A', QStringLiteral(" 1:05,30"));
    ASSERT_TRUE(QDir().mkpath(b.meetFolder() + QStringLiteral("Export/Kiosk/Protokolle")));
    f.meet().setFolder(b.meetFolder());
    f.meet().listeWkFolge = b.meet().listeWkFolge;

    // The upload account of the meet: the test server, files below Export/Kiosk.
    const QString ziel = QStringLiteral("lauf-") + QString::number(::getpid());
    const QString zielPfad = env("UPLOAD_TEST_HOME") + QLatin1Char('/') + ziel;
    ASSERT_TRUE(QDir().mkpath(zielPfad));
    const passwd* pw = getpwnam(env("UPLOAD_TEST_USER").toLocal8Bit().constData());
    ASSERT_NE(pw, nullptr);
    ASSERT_EQ(::chown(QFile::encodeName(zielPfad).constData(), pw->pw_uid, pw->pw_gid), 0);
    f.fensterwerte.ftpdaten = {QStringLiteral("127.0.0.1"), env("UPLOAD_TEST_USER"), env("UPLOAD_TEST_PASSWORD"),
                               env("UPLOAD_TEST_FTP_PORT"), ziel, QStringLiteral("FTP"), QStringLiteral("Export\\Kiosk\\")};
    ASSERT_TRUE(f.ftpUpload());
    f.ftpUpload()->umgebung.zertifikate = env("UPLOAD_TEST_FTP_CA");
    f.ftpUpload()->umgebung.knownHosts = home.filePath(QStringLiteral("kh"));
    f.menuItem(QStringLiteral("automftpStart1"))->setChecked(true);  // upload without its dialog

    ASSERT_TRUE(laufuebersichtHaken().laufergebnisseExportieren);
    sitzungsschalter().CheckFTP = true;  // as the overview sets it before the export
    QString von, bis, titel;
    bool ftp = false;
    test::bedieneModal<TAusdruckMeldeergebnis>(
        [&](TAusdruckMeldeergebnis* d) {
            von = d->vonWK->currentText().trimmed();
            bis = d->bisWK->currentText().trimmed();
            titel = d->windowTitle();
            ftp = d->CheckFTP->isChecked();
            d->speichernDialog = [](const QString& vorschlag, const QString&) { return vorschlag; };
            test::klicke(d, "SchalterOK");
            d->reject();
        },
        [&] { laufuebersichtHaken().laufergebnisseExportieren(&f, f.meet(), wk); });
    EXPECT_EQ(von, QStringLiteral("2"));
    EXPECT_EQ(bis, QStringLiteral("2"));
    EXPECT_EQ(titel, QStringLiteral("Export der Laufergebnisse"));
    EXPECT_TRUE(ftp);

    // The page of event 2 is written and lies on the server.
    const QStringList lokal = QDir(b.meetFolder() + QStringLiteral("Export/Kiosk/Protokolle")).entryList({QStringLiteral("Pro_*")});
    ASSERT_FALSE(lokal.isEmpty()) << msgs.shown.size();
    QStringList hochgeladen;
    QDirIterator it(zielPfad, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) hochgeladen << QFileInfo(it.next()).fileName();
    for (const QString& n : lokal) EXPECT_TRUE(hochgeladen.contains(n)) << n.toStdString() << " / " << hochgeladen.join(' ').toStdString();
    for (const auto& m : msgs.shown) EXPECT_NE(m.art, 'E') << m.text.toStdString();
    QDir(zielPfad).removeRecursively();
}
