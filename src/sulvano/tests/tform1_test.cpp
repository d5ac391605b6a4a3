#include "einstellungen.h"
#include "livemeet.h"
#include "tform1.h"
#include "testdb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::sulvano;
using namespace wellar::sulvano::test;

namespace {

void schreibe(const QString& pfad, const QByteArray& inhalt) {
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

} // namespace

TEST(Einstellungen, LastFileSettingsFilesAndCommandLine) {
    QTemporaryDir dir;
    QString fehler;
    EXPECT_FALSE(leseLastFile(dir.path(), &fehler));
    EXPECT_TRUE(fehler.isEmpty());
    ASSERT_TRUE(schreibeLastFile(dir.path(), QStringLiteral("Köln.ini"), &fehler));
    QFile f(dir.filePath(QStringLiteral("lastFile")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray satz = f.readAll();
    EXPECT_EQ(satz.size(), 256);
    EXPECT_EQ(satz.left(9), QByteArray("\x08K\xF6ln.ini"));
    EXPECT_EQ(leseLastFile(dir.path(), &fehler), QStringLiteral("Köln.ini"));
    schreibe(dir.filePath(QStringLiteral("lastFile")), QByteArray("\x20Sul"));
    EXPECT_FALSE(leseLastFile(dir.path(), &fehler));
    EXPECT_FALSE(fehler.isEmpty()) << "a cut record is an error";

    schreibe(dir.filePath(QStringLiteral("Sulvano.ini")), QByteArray());
    schreibe(dir.filePath(QStringLiteral("B.INI")), QByteArray());
    schreibe(dir.filePath(QStringLiteral(".versteckt.ini")), QByteArray());
    schreibe(dir.filePath(QStringLiteral("notiz.txt")), QByteArray());
    QDir(dir.path()).mkdir(QStringLiteral("ordner.ini"));
    QStringList l = iniDateien(dir.path());
    l.sort();
    EXPECT_EQ(l, (QStringList{QStringLiteral("B.INI"), QStringLiteral("Sulvano.ini")}));
    EXPECT_EQ(waehleKonfig(l, QStringLiteral("SULVANO.INI")), 1);
    EXPECT_EQ(waehleKonfig(l, QStringLiteral("fehlt.ini")), 0);
    EXPECT_EQ(waehleKonfig({}, QStringLiteral("x")), -1);
    EXPECT_FALSE(konfigNameGueltig(QStringLiteral("../x.ini")));
    EXPECT_FALSE(konfigNameGueltig(QStringLiteral("a\\b.ini")));

    EXPECT_TRUE(leseParameter({QStringLiteral("Sulvano.ini"), QStringLiteral("connect")}).connect);
    EXPECT_FALSE(leseParameter({QStringLiteral("Sulvano.ini"), QStringLiteral("Connect")}).connect);
    EXPECT_EQ(leseParameter({QStringLiteral("x.ini")}).name, QStringLiteral("x.ini"));
}

TEST(Einstellungen, ReadsWellarsFileAndWritesItForTheOwnerOnly) {
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("Sulvano.ini"));
    schreibe(pfad, QByteArray("[Liveticker]\r\nveranstpfad=C:\\Wellar\\VERAN\\K\xF6ln\r\nserver=db.example.org:3307\r\n"
                              "db=livetiming_data\r\nusername=meet\r\npassword=geheim\r\nprefix=17\r\n"));
    SulvanoEinstellungen e = leseEinstellungen(pfad);
    EXPECT_EQ(e.veranstpfad, QStringLiteral("C:\\Wellar\\VERAN\\Köln"));
    EXPECT_EQ(e.server, QStringLiteral("db.example.org:3307"));
    EXPECT_EQ(e.password, QStringLiteral("geheim"));
    EXPECT_EQ(e.prefix, QStringLiteral("17"));
    EXPECT_EQ(leseEinstellungen(dir.filePath(QStringLiteral("fehlt.ini"))).server, QString());

    const QString neu = dir.filePath(QStringLiteral("Neu.ini"));
    QString fehler;
    ASSERT_TRUE(schreibeEinstellungen(neu, e, &fehler)) << fehler.toStdString();
    EXPECT_EQ(QFile(neu).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              QFile::Permissions());
    QFile f(neu);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("[Liveticker]\r\nveranstpfad="));
    EXPECT_EQ(leseEinstellungen(neu).username, QStringLiteral("meet"));
}

class Fenster : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        if (HasFatalFailure()) return;
        t = baueLiveMeet();
        QString meet = t.folder();
        // As Wellar writes it: the meet folder with a trailing backslash removed, Windows-1252.
        const TestServer& s = TestServer::get();
        schreibe(ordner.filePath(QStringLiteral("Sulvano.ini")),
                 toCp1252(QStringLiteral("[Liveticker]\r\nveranstpfad=%1\r\nserver=%2\r\ndb=%3\r\nusername=%4\r\n"
                                         "password=%5\r\nprefix=17\r\n")
                              .arg(meet.chopped(1), s.server(), dbName, s.benutzer, s.passwort)));
        schreibe(ordner.filePath(QStringLiteral("Andere.ini")), QByteArray("[Liveticker]\r\nserver=anders\r\n"));
        QString fehler;
        ASSERT_TRUE(schreibeLastFile(ordner.path(), QStringLiteral("SULVANO.INI"), &fehler));
    }

    LiveMeet t;
    QTemporaryDir ordner;
    ScriptedDialoge dialoge;
};

TEST_F(Fenster, StartsWithLastFileConnectsAndUploads) {
    dialoge.antworten = {true};
    TForm1 f(ordner.path(), {QString(), true}, &dialoge);
    f.starte();
    ASSERT_TRUE(f.angemeldet()) << dialoge.fehlerTexte.join(' ').toStdString();
    EXPECT_EQ(f.cb_config->currentText(), QStringLiteral("Sulvano.ini"));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Liveticker - ") + TestServer::get().server());
    EXPECT_FALSE(f.gb_setup->isVisibleTo(&f));
    EXPECT_TRUE(f.PageControl->isVisibleTo(&f));
    EXPECT_EQ(f.PageControl->tabText(0), QStringLiteral("Ergebnisse"));
    QString fehler;
    EXPECT_EQ(leseLastFile(ordner.path(), &fehler), QStringLiteral("Sulvano.ini"));
    EXPECT_EQ(QFile(ordner.filePath(QStringLiteral("Sulvano.ini"))).permissions() & (QFile::ReadOther | QFile::ReadGroup),
              QFile::Permissions());

    ASSERT_EQ(f.cb_wk->count(), 3);
    EXPECT_EQ(f.cb_wk->itemText(1), QStringLiteral("2"));
    EXPECT_EQ(f.cb_lauf->count(), 2);
    EXPECT_EQ(f.cb_ergbiswk->currentIndex(), 2);
    EXPECT_EQ(f.cb_vonwk->currentIndex(), 0);
    EXPECT_EQ(f.cb_biswk->currentIndex(), 2);

    f.btn_wkfolgeaktualisieren->click();
    EXPECT_EQ(wert(QStringLiteral("SELECT COUNT(*) FROM `17_wettkampffolge`")), QStringLiteral("3"));
    EXPECT_TRUE(f.logView->item(0)->text().startsWith(QStringLiteral("+ ")));
    EXPECT_TRUE(f.logView->item(0)->text().endsWith(QStringLiteral(" WK-Folge")));

    // "Bis WK" before "Von WK": the other list follows.
    f.cb_biswk->setCurrentIndex(0);
    EXPECT_EQ(f.cb_vonwk->currentIndex(), 0);
    f.cb_vonwk->setCurrentIndex(1);
    EXPECT_EQ(f.cb_biswk->currentIndex(), 1);
    f.btn_meldeergebnis_hochladen->click();
    EXPECT_EQ(wert(QStringLiteral("SELECT COUNT(*) FROM `17_laeufe`")), QStringLiteral("1"));
    EXPECT_TRUE(f.logView->item(0)->text().endsWith(QStringLiteral(" ME, 2 - 2")));

    // Results of heat 2 of event 1, official; the release box clears afterwards.
    f.cb_wk->setCurrentIndex(0);
    f.cb_ergbislauf->setCurrentIndex(1);
    f.cb_lauf->setCurrentIndex(1);
    f.cb_urkunden->setChecked(true);
    f.btn_hochladen->click();
    EXPECT_TRUE(dialoge.fehlerTexte.isEmpty()) << dialoge.fehlerTexte.join(' ').toStdString();
    EXPECT_EQ(wert(QStringLiteral("SELECT GROUP_CONCAT(lf_nr) FROM `17_laeufe` WHERE lf_wf_id=1 AND lf_ergebnisse=1")),
              QStringLiteral("2"));
    EXPECT_EQ(wert(QStringLiteral("SELECT wf_urkunden FROM `17_wettkampffolge` WHERE wf_id=1")), QStringLiteral("1"));
    EXPECT_FALSE(f.cb_urkunden->isChecked());
    EXPECT_TRUE(f.logView->item(0)->text().endsWith(QStringLiteral(" ERG, 1 Lf 2 - 2 Offiziell")));

    // "Bis": whole events only.
    f.cb_bis->setChecked(true);
    EXPECT_TRUE(f.cb_ergbiswk->isVisibleTo(&f));
    EXPECT_TRUE(f.rb_kompletterWk->isChecked());
    EXPECT_FALSE(f.rb_lauf->isEnabled());
    EXPECT_FALSE(f.cb_lauf->isVisibleTo(&f));

    f.btn_logout->click();
    EXPECT_TRUE(f.gb_setup->isVisibleTo(&f));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Liveticker"));
}

TEST_F(Fenster, AnUnknownNameTakesTheFirstFileAndWaitsForOk) {
    TForm1 f(ordner.path(), {QStringLiteral("fehlt.ini"), false}, &dialoge);
    f.starte();
    EXPECT_FALSE(f.angemeldet());
    EXPECT_EQ(f.cb_config->currentIndex(), 0);
    EXPECT_EQ(f.edt_server->text(),
              leseEinstellungen(ordner.filePath(f.cb_config->itemText(0))).server);
    // Another file chosen: its fields at once.
    f.cb_config->setCurrentIndex(f.cb_config->findText(QStringLiteral("Andere.ini")));
    EXPECT_EQ(f.edt_server->text(), QStringLiteral("anders"));
    EXPECT_TRUE(f.edt_db->text().isEmpty());
}
