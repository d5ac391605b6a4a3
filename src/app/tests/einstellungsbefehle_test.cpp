// The settings commands of the main window end to end: the standard settings on a
// fresh program folder, the password file at start-up, the three commands.
#include "updatefrei.h"
#include "hauptfenster.h"

#include "meet/auswahldatenpfad.h"
#include "meet/passwortdlg.h"
#include "meet/tstandardeinstellungen.h"
#include "meet/zugang.h"
#include "recordfile.h"
#include "scriptedmessages.h"
#include "widgettest.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRadioButton>

#include "tablistbox.h"
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace wellar;

namespace {

class Einstellungsbefehle : public ::testing::Test {
protected:
    Einstellungsbefehle() {
        opt.programmOrdner = home.path() + QStringLiteral("/wellar");
        test::updatePruefungHeuteErledigt(opt.programmOrdner);
        opt.wartezeitProzent = 0;
        opt.bildschirm = QSize(1366, 768);
        // FTP passwords of this test stay in its own folder.
        altKonfig_ = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/konfig")).toLocal8Bit());
        meet::setzeZugangIterationen(10);
    }
    ~Einstellungsbefehle() override {
        qputenv("XDG_CONFIG_HOME", altKonfig_);
        meet::setzeZugangIterationen(meet::kZugangIterationen);
    }
    QString pfad(const QString& name) const { return opt.programmOrdner + QLatin1Char('/') + name; }

    QTemporaryDir home;
    StartOptionen opt;
    test::ScriptedMessages msgs;

private:
    QByteArray altKonfig_;
};

} // namespace

TEST_F(Einstellungsbefehle, SavedSettingsEndTheRequestToCheckThem) {
    {
        TForm1 f(opt);
        ASSERT_EQ(f.FormActivate(), TForm1::Startergebnis::Fertig);
        EXPECT_TRUE(msgs.anyContains(QStringLiteral("Bitte prüfen Sie die")));
        ASSERT_TRUE(f.befehlVerfuegbar(QStringLiteral("Einstellungen1Click")));
        EXPECT_TRUE(f.menuItem(QStringLiteral("Einstellungen1"))->isEnabled());

        test::bedieneModal<meet::TStandardeinstellungen>(
            [&](meet::TStandardeinstellungen* d) {
                // Loading the dialog still finds the file incomplete; the reload after OK must not.
                msgs.shown.clear();
                d->ComboMenue->setCurrentIndex(1);
                d->ComboDatensicherungen->setCurrentIndex(0);
                d->OKBtnClick();
            },
            [&] { f.befehl(QStringLiteral("Einstellungen1Click"), f.menuItem(QStringLiteral("Einstellungen1"))); });
        // At once: the classic menu, no backup clean-up.
        EXPECT_TRUE(f.menuItem(QStringLiteral("classic1"))->isChecked());
        EXPECT_EQ(f.Sicherung_Tage->text(), QStringLiteral("0"));
        EXPECT_FALSE(msgs.anyContains(QStringLiteral("Bitte prüfen Sie die")));
    }
    msgs.shown.clear();
    TForm1 zweiter(opt);
    ASSERT_EQ(zweiter.FormActivate(), TForm1::Startergebnis::Fertig);
    EXPECT_FALSE(msgs.anyContains(QStringLiteral("Bitte prüfen Sie die")));
    EXPECT_FALSE(msgs.anyContains(QStringLiteral("überschrieben")));
    EXPECT_TRUE(zweiter.menuItem(QStringLiteral("classic1"))->isChecked());
}

TEST_F(Einstellungsbefehle, StartUpConvertsClearPasswordsAndThePasswordCommandEditsThem) {
    // A program folder of an older version: its password in clear.
    QDir().mkpath(pfad(QStringLiteral("VERAN")));
    ZugangSatz s = meet::zugangSatz(false, true);
    s.Passwort.set(QStringLiteral("Haupt"));
    {
        QFile f(pfad(QStringLiteral("VERAN/Zugang.sav")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(recordBytes(s));
    }
    TForm1 f(opt);
    ASSERT_EQ(f.FormActivate(), TForm1::Startergebnis::Fertig);
    const meet::Zugangsdaten d = meet::leseZugangsdaten(opt.programmOrdner);
    ASSERT_EQ(d.saetze.size(), 1u);
    EXPECT_FALSE(meet::istKlartext(d.saetze[0]));
    EXPECT_TRUE(meet::pruefePasswort(d, QStringLiteral("Haupt")).superVisor);

    ASSERT_TRUE(f.befehlVerfuegbar(QStringLiteral("Netzwerk1Click")));
    int gezeigt = 0;
    test::bedieneModal<meet::TPasswortDlg>(
        [&](meet::TPasswortDlg* p) {
            ++gezeigt;
            EXPECT_EQ(p->Liste->count(), 1);
            p->reject();
        },
        [&] { f.befehl(QStringLiteral("Netzwerk1Click"), f.menuItem(QStringLiteral("Passworte1"))); });
    EXPECT_EQ(gezeigt, 1);
}

TEST_F(Einstellungsbefehle, DataFolderCommandLogsInAndRefreshesTheMenus) {
    QTemporaryDir haupt;
    QDir().mkpath(haupt.path() + QStringLiteral("/VERAN"));
    ASSERT_TRUE(meet::schreibeZugang(haupt.path(), {{true, false, meet::berechnePruefwert(QStringLiteral("Presse"))}}));
    const meet::DatenordnerQuellen alt = meet::datenordnerQuellen();
    meet::datenordnerQuellen().netzOrdner = [&] { return QStringList{haupt.path()}; };
    meet::datenordnerQuellen().passwortAbfrage = [](QWidget*) { return std::optional<QString>(QStringLiteral("Presse")); };

    TForm1 f(opt);
    ASSERT_EQ(f.FormActivate(), TForm1::Startergebnis::Fertig);
    ASSERT_TRUE(f.befehlVerfuegbar(QStringLiteral("Datenordner1Click")));
    test::bedieneModal<meet::TAuswahlDatenpfad>(
        [](meet::TAuswahlDatenpfad* d) {
            d->RadioExtern->click();
            d->SchalterOKClick();
        },
        [&] { f.befehl(QStringLiteral("Datenordner1Click"), f.menuItem(QStringLiteral("Datenordner1"))); });
    meet::datenordnerQuellen() = alt;
    EXPECT_EQ(f.ctx().dataFolder, haupt.path() + QLatin1Char('/'));
    EXPECT_TRUE(f.NetzwerkPresse());
    // A press workstation sees no network and settings items.
    EXPECT_FALSE(f.menuItem(QStringLiteral("Netzwerk1"))->isVisible());
    EXPECT_FALSE(f.menuItem(QStringLiteral("Einstellungen1"))->isVisible());
}
