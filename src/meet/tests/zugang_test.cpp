// Workstation passwords: the files, the login, the conversion of clear records,
// the password dialog and the data folder dialog.
#include "auswahldatenpfad.h"
#include "context.h"
#include "passwortdlg.h"
#include "people/tclientpasswort.h"
#include "paths.h"
#include "recordfile.h"
#include "scriptedmessages.h"
#include "tablistbox.h"
#include "widgettest.h"
#include "zugang.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::meet;

namespace {

QByteArray lies(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void schreibe(const QString& pfad, const QByteArray& b) {
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}

ZugangSatz klarSatz(const QString& passwort, bool presse, bool superVisor) {
    ZugangSatz s = zugangSatz(presse, superVisor);
    s.Passwort.set(passwort);
    return s;
}

class Zugang : public ::testing::Test {
protected:
    void SetUp() override {
        // Check values are the same with a few iterations; the tests stay fast.
        setzeZugangIterationen(10);
        ctx.programFolder = prog.path();
        ctx.dataFolder = withSlash(prog.path());
        QDir().mkpath(prog.path() + QStringLiteral("/VERAN"));
        QDir().mkpath(haupt.path() + QStringLiteral("/VERAN"));
    }
    void TearDown() override { setzeZugangIterationen(kZugangIterationen); }

    GespeicherterZugang zugang(const QString& p, bool presse, bool superVisor) {
        return {presse, superVisor, berechnePruefwert(p)};
    }

    QTemporaryDir prog;
    QTemporaryDir haupt; // the main station's shared folder
    ProgramContext ctx;
    test::ScriptedMessages msgs;
};

} // namespace

TEST_F(Zugang, FilesKeepTheRecordLayoutAndHoldOnlyCheckValues) {
    ASSERT_TRUE(schreibeZugang(haupt.path(), {zugang(QStringLiteral("Reporter"), true, false),
                                              zugang(QStringLiteral("Haupt"), false, true)}));
    const QByteArray sav = lies(haupt.path() + QStringLiteral("/VERAN/Zugang.sav"));
    ASSERT_EQ(sav.size(), 32);
    // Length 0, ten blanks, the flags, three zero bytes.
    EXPECT_EQ(sav.left(16), QByteArray("\0          \1\0\0\0\0", 16));
    EXPECT_EQ(sav.mid(16), QByteArray("\0          \0\1\0\0\0", 16));
    EXPECT_FALSE(sav.contains("Reporter"));

    const QList<QByteArray> zeilen = lies(haupt.path() + QStringLiteral("/VERAN/Zugang.hash")).split('\n');
    ASSERT_EQ(zeilen.size(), 3);
    EXPECT_TRUE(zeilen.at(2).isEmpty());
    const QRegularExpression form(QStringLiteral("^pbkdf2-sha256 10 [A-Za-z0-9+/=]{24} [A-Za-z0-9+/=]{44} (0|1) (0|1)$"));
    EXPECT_TRUE(form.match(QString::fromLatin1(zeilen.at(0))).hasMatch()) << zeilen.at(0).toStdString();
    EXPECT_TRUE(zeilen.at(0).endsWith(" 1 0"));
    EXPECT_TRUE(zeilen.at(1).endsWith(" 0 1"));
    // Every record has its own salt.
    EXPECT_NE(zeilen.at(0).split(' ').at(2), zeilen.at(1).split(' ').at(2));

    const auto z = leseHashZeile(QString::fromLatin1(zeilen.at(0)));
    ASSERT_TRUE(z);
    EXPECT_TRUE(passtZu(z->wert, QStringLiteral("Reporter")));
    EXPECT_FALSE(passtZu(z->wert, QStringLiteral("reporter")));
    EXPECT_FALSE(leseHashZeile(QStringLiteral("pbkdf2-sha256 10 kaputt AAAA 0 0")));

    // No passwords: both files empty, nobody can log in.
    ASSERT_TRUE(schreibeZugang(haupt.path(), {}));
    EXPECT_EQ(lies(haupt.path() + QStringLiteral("/VERAN/Zugang.sav")).size(), 0);
    EXPECT_EQ(lies(haupt.path() + QStringLiteral("/VERAN/Zugang.hash")).size(), 0);
}

TEST_F(Zugang, LoginTakesTheScopeOfTheLastMatchingRecord) {
    // 0 press (its SuperVisor flag does not matter), 1 and 2 the same password with two
    // scopes, 3 a record still in clear, 4 a hash line whose flags differ from its record.
    std::vector<GespeicherterZugang> e{zugang(QStringLiteral("Reporter"), true, true),
                                       zugang(QStringLiteral("Doppelt"), false, false),
                                       zugang(QStringLiteral("Doppelt"), false, true), GespeicherterZugang{},
                                       zugang(QStringLiteral("Falsch"), false, false)};
    ASSERT_TRUE(schreibeZugang(haupt.path(), e));
    // Record 3 in clear, line 4 with the press flag while its record has none.
    const QString sav = haupt.path() + QStringLiteral("/VERAN/Zugang.sav");
    RecordFile<ZugangSatz>(sav).write(3, klarSatz(QStringLiteral("Klartext"), false, false));
    QByteArray hash = lies(haupt.path() + QStringLiteral("/VERAN/Zugang.hash"));
    QList<QByteArray> zeilen = hash.split('\n');
    zeilen[4] = zeilen[4].left(zeilen[4].size() - 3) + "1 0";
    schreibe(haupt.path() + QStringLiteral("/VERAN/Zugang.hash"), zeilen.join('\n'));

    struct Fall {
        const char* name;
        std::optional<QString> passwort;
        Anmeldung ergebnis;
        bool presse, voll;
        const char* meldung;
    };
    const QString ordner = haupt.path();
    const Fall faelle[] = {
        {"press", QStringLiteral("Reporter"), Anmeldung::Angemeldet, true, true, "Pressefunktionen"},
        {"later match wins", QStringLiteral("Doppelt"), Anmeldung::Angemeldet, false, true, "alle Funktionen"},
        {"case differs", QStringLiteral("doppelt"), Anmeldung::NichtZugelassen, false, false, "nicht zugelassen"},
        {"cancel", std::nullopt, Anmeldung::Abgebrochen, false, false, nullptr},
        {"unconverted record", QStringLiteral("Klartext"), Anmeldung::Angemeldet, false, false, "Netzwerkfunktionen"},
        {"flags differ", QStringLiteral("Falsch"), Anmeldung::NichtZugelassen, false, false, "nicht zugelassen"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ctx.dataFolder = withSlash(prog.path());
        // Values that a refusal must keep.
        ctx.fullAccess = false;
        ctx.netzwerkPresse = false;
        msgs.shown.clear();
        const Anmeldung a = DatenordnerAnmeldung(ctx, ordner + QStringLiteral("/./"), [&] { return f.passwort; });
        EXPECT_EQ(a, f.ergebnis);
        EXPECT_EQ(ctx.netzwerkPresse, f.presse);
        EXPECT_EQ(ctx.fullAccess, f.voll);
        EXPECT_EQ(ctx.dataFolder, a == Anmeldung::Angemeldet ? ordner + QLatin1Char('/') : prog.path() + QLatin1Char('/'));
        if (f.meldung) {
            ASSERT_EQ(msgs.shown.size(), 1u);
            EXPECT_TRUE(msgs.shown[0].text.contains(QString::fromUtf8(f.meldung)));
            EXPECT_EQ(msgs.shown[0].art, a == Anmeldung::Angemeldet ? 'I' : 'E');
        } else {
            EXPECT_TRUE(msgs.shown.empty());
        }
    }
    // A client that meets a record in clear writes nothing.
    EXPECT_TRUE(istKlartext(RecordFile<ZugangSatz>(sav).read(3)));
    // The password dialog shows it like every stored one and saves it converted.
    {
        TPasswortDlg d(ordner);
        d.show();
        ASSERT_EQ(d.Liste->count(), 5);
        EXPECT_EQ(d.Liste->item(3)->text(), QStringLiteral("**********\tPresseNein\tSuperVisorNein"));
        d.OKBtnClick();
    }
    EXPECT_FALSE(istKlartext(RecordFile<ZugangSatz>(sav).read(3)));
    EXPECT_TRUE(pruefePasswort(leseZugangsdaten(ordner), QStringLiteral("Klartext")).gefunden);

    // No Zugang.sav: the error, and nothing changes.
    QTemporaryDir leer;
    ctx.dataFolder = QStringLiteral("/irgendwo/");
    ctx.fullAccess = true;
    msgs.shown.clear();
    EXPECT_EQ(DatenordnerAnmeldung(ctx, leer.path(), [] { return std::optional<QString>(QStringLiteral("x")); }),
              Anmeldung::Fehler);
    EXPECT_EQ(ctx.dataFolder, QStringLiteral("/irgendwo/"));
    EXPECT_TRUE(ctx.fullAccess);
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].art, 'E');
}

TEST_F(Zugang, StartUpConvertsClearPasswordsOnce) {
    QTemporaryDir station;
    const QString sav = station.path() + QStringLiteral("/veran/ZUGANG.SAV"); // any spelling
    schreibe(sav, recordBytes(klarSatz(QStringLiteral("Sprecher"), true, false)) +
                      recordBytes(klarSatz(QStringLiteral("Haupt"), false, true)));
    RecordFile<ZugangSatz> datei(sav);
    ASSERT_TRUE(istKlartext(datei.read(0)));

    QString fehler;
    ASSERT_TRUE(stelleKlartextUm(station.path(), &fehler)) << fehler.toStdString();
    const auto saetze = datei.readAll();
    ASSERT_EQ(saetze.size(), 2u);
    for (const ZugangSatz& s : saetze) EXPECT_FALSE(istKlartext(s));
    EXPECT_TRUE(saetze[0].Presse);
    EXPECT_TRUE(saetze[1].SuperVisor);
    EXPECT_FALSE(lies(sav).contains("Sprecher"));
    EXPECT_TRUE(QFileInfo::exists(station.path() + QStringLiteral("/veran/Zugang.hash")));

    const Zugangsdaten d = leseZugangsdaten(station.path());
    EXPECT_TRUE(pruefePasswort(d, QStringLiteral("Sprecher")).presse);
    EXPECT_TRUE(pruefePasswort(d, QStringLiteral("Haupt")).superVisor);

    // Nothing left to convert: the files stay as they are.
    const QByteArray hash = lies(station.path() + QStringLiteral("/veran/Zugang.hash"));
    ASSERT_TRUE(stelleKlartextUm(station.path()));
    EXPECT_EQ(lies(station.path() + QStringLiteral("/veran/Zugang.hash")), hash);
}

TEST_F(Zugang, PasswordDialogAddsChecksAndSaves) {
    ASSERT_TRUE(schreibeZugang(prog.path(), {zugang(QStringLiteral("Speicher"), false, false)}));
    QByteArray vorher = lies(prog.path() + QStringLiteral("/VERAN/Zugang.sav"));

    const auto tippe = [](TPasswortDlg& d, const QString& p, int bereich) {
        d.setzeBereich(bereich);
        d.Eingabe->clear();
        QTest::keyClicks(d.Eingabe, p);
    };
    {
        TPasswortDlg d(prog.path());
        d.Scalieren();
        d.show();
        ASSERT_EQ(d.Liste->count(), 1);
        EXPECT_EQ(d.Liste->item(0)->text(), QStringLiteral("**********\tPresseNein\tSuperVisorNein"));
        EXPECT_FALSE(d.zuweisen->isEnabled());

        // The mask takes letters only, at most ten.
        tippe(d, QStringLiteral("ab1"), 1);
        EXPECT_EQ(d.Eingabe->text(), QStringLiteral("ab"));
        EXPECT_FALSE(d.zuweisen->isEnabled());

        struct Fall {
            QString passwort;
            int bereich;
            const char* fehler; // nullptr: added
        };
        const Fall faelle[] = {
            {QStringLiteral("Speicher"), 2, "mit anderer Freigabe"},
            {QStringLiteral("Speicher"), 1, "mit gleicher Freigabe"},
            {QStringLiteral("speicher"), 1, nullptr}, // case counts
            {QStringLiteral("Presse"), 0, nullptr},
            {QStringLiteral("Presse"), 1, "mit anderer Freigabe"},
        };
        for (const Fall& f : faelle) {
            SCOPED_TRACE(f.passwort.toStdString());
            tippe(d, f.passwort, f.bereich);
            ASSERT_TRUE(d.zuweisen->isEnabled());
            msgs.shown.clear();
            d.zuweisenClick();
            if (f.fehler) {
                ASSERT_EQ(msgs.shown.size(), 1u);
                EXPECT_TRUE(msgs.shown[0].text.contains(QString::fromUtf8(f.fehler)));
                EXPECT_FALSE(d.zuweisen->isEnabled());
            } else {
                EXPECT_TRUE(msgs.shown.empty());
                EXPECT_TRUE(d.Eingabe->text().isEmpty());
                EXPECT_EQ(d.bereich(), 1);
            }
        }
        ASSERT_EQ(d.Liste->count(), 3);
        EXPECT_EQ(d.Liste->item(2)->text(), QStringLiteral("Presse\tPresseJa\tSuperVisorNein"));

        // Typing a new password with its scope finds its line; the main-station scope
        // brings its note.
        tippe(d, QStringLiteral("Presse"), 0);
        EXPECT_EQ(d.Liste->currentRow(), 2);
        EXPECT_TRUE(d.Loeschen->isEnabled());
        msgs.shown.clear();
        d.RadioBereich2->click();
        EXPECT_TRUE(msgs.anyContains(QStringLiteral("unbedingt den Hilfetext beachten")));

        // Choosing a stored line allows deleting it.
        d.Liste->setCurrentRow(0);
        d.ListeClick();
        EXPECT_TRUE(d.Loeschen->isEnabled());
        d.LoeschenClick();
        ASSERT_EQ(d.Liste->count(), 2);

        // Abbruch writes nothing.
        d.reject();
        EXPECT_EQ(lies(prog.path() + QStringLiteral("/VERAN/Zugang.sav")), vorher);
    }
    {
        TPasswortDlg d(prog.path());
        d.show();
        tippe(d, QStringLiteral("Neben"), 1);
        d.zuweisenClick();
        tippe(d, QStringLiteral("Sprecher"), 0);
        d.zuweisenClick();
        d.OKBtnClick();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    const Zugangsdaten z = leseZugangsdaten(prog.path());
    ASSERT_EQ(z.saetze.size(), 3u);
    ASSERT_EQ(z.hashZeilen.size(), 3);
    EXPECT_EQ(recordBytes(z.saetze[2]), QByteArray("\0          \1\0\0\0\0", 16));
    EXPECT_TRUE(z.hashZeilen.at(2).endsWith(QStringLiteral(" 1 0")));
    const Zugangspruefung p = pruefePasswort(z, QStringLiteral("Neben"));
    EXPECT_TRUE(p.gefunden && !p.presse && !p.superVisor);
    EXPECT_TRUE(pruefePasswort(z, QStringLiteral("Speicher")).gefunden);

    // OK on an empty list leaves a file of 0 bytes.
    {
        TPasswortDlg d(prog.path());
        d.show();
        while (d.Liste->count() > 0) {
            d.Liste->setCurrentRow(0);
            d.ListeClick();
            d.LoeschenClick();
        }
        d.OKBtnClick();
    }
    EXPECT_EQ(lies(prog.path() + QStringLiteral("/VERAN/Zugang.sav")).size(), 0);
}

TEST_F(Zugang, PasswordDialogNeverRewritesAFileItCouldNotRead) {
    ASSERT_TRUE(schreibeZugang(prog.path(), {zugang(QStringLiteral("Speicher"), false, true)}));
    const QString sav = prog.path() + QStringLiteral("/VERAN/Zugang.sav");
    const QString hash = prog.path() + QStringLiteral("/VERAN/Zugang.hash");
    const QByteArray vorher = lies(sav);
    const QByteArray pruefwerte = lies(hash);
    // Zugang.sav is there but cannot be read (here: a link to a folder stands in its
    // place); the check values beside it are whole.
    ASSERT_TRUE(QFile::rename(sav, sav + QStringLiteral(".weg")));
    ASSERT_TRUE(QDir().mkdir(prog.path() + QStringLiteral("/ordner")));
    ASSERT_TRUE(QFile::link(prog.path() + QStringLiteral("/ordner"), sav));
    {
        TPasswortDlg d(prog.path());
        d.show();
        EXPECT_EQ(d.Liste->count(), 0);
        EXPECT_EQ(msgs.shown.size(), 1u);
        EXPECT_FALSE(d.OKBtn->isEnabled());
        d.OKBtnClick();
        EXPECT_NE(d.result(), QDialog::Accepted);
    }
    EXPECT_EQ(lies(hash), pruefwerte);
    EXPECT_TRUE(QFileInfo(sav).isSymLink());
    ASSERT_TRUE(QFile::remove(sav));
    ASSERT_TRUE(QFile::rename(sav + QStringLiteral(".weg"), sav));
    EXPECT_EQ(lies(sav), vorher);
    EXPECT_TRUE(pruefePasswort(leseZugangsdaten(prog.path()), QStringLiteral("Speicher")).gefunden);

    // A missing file is made by OK, as before.
    QFile::remove(sav);
    QFile::remove(hash);
    {
        TPasswortDlg d(prog.path());
        d.show();
        EXPECT_TRUE(d.OKBtn->isEnabled());
        d.OKBtnClick();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    EXPECT_TRUE(QFileInfo::exists(sav));
}

namespace {

class Datenordner : public Zugang {
protected:
    void SetUp() override {
        Zugang::SetUp();
        alt_ = datenordnerQuellen();
        ASSERT_TRUE(schreibeZugang(haupt.path(), {zugang(QStringLiteral("Neben"), false, false)}));
        datenordnerQuellen().netzOrdner = [this] { return mounts; };
        datenordnerQuellen().passwortAbfrage = [this](QWidget*) { return passwort; };
        datenordnerQuellen().ordnerWaehlen = [this](QWidget*) { return gewaehlt; };
    }
    void TearDown() override {
        datenordnerQuellen() = alt_;
        Zugang::TearDown();
    }

    QStringList mounts;
    std::optional<QString> passwort = QStringLiteral("Neben");
    QString gewaehlt;

private:
    DatenordnerQuellen alt_;
};

} // namespace

TEST_F(Datenordner, OffersOnlyFoldersWithAPasswordFile) {
    QTemporaryDir ohne, klein;
    schreibe(klein.path() + QStringLiteral("/veran/ZUGANG.SAV"), QByteArray());
    mounts = {ohne.path(), haupt.path() + QStringLiteral("//"), klein.path(), haupt.path()};
    EXPECT_EQ(angeboteneOrdner(mounts), (QStringList{haupt.path() + QLatin1Char('/'), klein.path() + QLatin1Char('/')}));

    TAuswahlDatenpfad d(ctx);
    d.show();
    EXPECT_TRUE(d.aenderbar());
    EXPECT_EQ(d.InstallationsLabel->text(), QStringLiteral(" ") + prog.path());
    EXPECT_TRUE(d.RadioLokal->isChecked());
    d.RadioExtern->click();
    EXPECT_EQ(d.ComboExtern->count(), 2);
    EXPECT_TRUE(d.SchalterOK->isEnabled());
    d.SchalterOKClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(ctx.dataFolder, haupt.path() + QLatin1Char('/'));
    EXPECT_FALSE(ctx.fullAccess);
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Netzwerkfunktionen")));
}

TEST_F(Datenordner, NoFolderOffered) {
    TAuswahlDatenpfad d(ctx);
    d.show();
    d.RadioExtern->click();
    EXPECT_EQ(d.ComboExtern->currentText(), kKeinLaufwerk);
    EXPECT_FALSE(d.SchalterOK->isEnabled());

    // A share mounted below a mount's root, picked with the folder button.
    gewaehlt = haupt.path();
    d.SchalterOrdnerClick();
    EXPECT_EQ(d.ComboExtern->currentText(), haupt.path() + QLatin1Char('/'));
    EXPECT_TRUE(d.SchalterOK->isEnabled());
    // Local again: the program folder stays the data folder.
    d.RadioLokal->click();
    d.SchalterOKClick();
    EXPECT_EQ(ctx.dataFolder, prog.path() + QLatin1Char('/'));
}

TEST_F(Datenordner, NoChangeOnceAMeetOrANetworkFolderIsChosen) {
    {
        TAuswahlDatenpfad d(ctx);
        d.veranstaltungOffen = true;
        d.show();
        EXPECT_FALSE(d.aenderbar());
        EXPECT_FALSE(d.SchalterOK->isEnabled());
        EXPECT_FALSE(d.Panel1->isEnabled());
        EXPECT_EQ(d.Netzwerklabel->text(), QStringLiteral("Veranstaltung ausgewählt - keine Änderung möglich"));
        EXPECT_TRUE(d.Netzwerklabel->isVisible());
    }
    {
        ctx.dataFolder = haupt.path() + QLatin1Char('/');
        TAuswahlDatenpfad d(ctx);
        d.show();
        EXPECT_TRUE(d.RadioExtern->isChecked());
        EXPECT_EQ(d.ComboExtern->currentText(), haupt.path() + QLatin1Char('/'));
        EXPECT_EQ(d.Netzwerklabel->text(), QStringLiteral("Netzwerk-Datenpfad ausgewählt - keine Änderung möglich"));
        EXPECT_FALSE(d.SchalterOK->isEnabled());
    }
    {
        // The share is gone: the red line, neither OK nor Abbruch; Escape changes nothing.
        QFile::remove(haupt.path() + QStringLiteral("/VERAN/Zugang.sav"));
        TAuswahlDatenpfad d(ctx);
        d.show();
        EXPECT_TRUE(d.Fehlerlabel->isVisible());
        EXPECT_EQ(d.Fehlerlabel->text(), QStringLiteral("  Fehler:   Altes Laufwerk \"") + haupt.path() +
                                             QStringLiteral("/\" nicht gefunden !"));
        EXPECT_FALSE(d.Netzwerklabel->isVisible());
        EXPECT_FALSE(d.SchalterOK->isEnabled());
        EXPECT_FALSE(d.SchalterAbbruch->isEnabled());
        QTest::keyClick(&d, Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(ctx.dataFolder, haupt.path() + QLatin1Char('/'));
    }
}

TEST_F(Datenordner, PasswordPromptIsTheClientPasswordDialog) {
    // The prompt of the program, served like a user would.
    datenordnerQuellen().passwortAbfrage = standardPasswortAbfrage;
    mounts = {haupt.path()};
    TAuswahlDatenpfad d(ctx);
    d.show();
    d.RadioExtern->click();
    test::bedieneModal<TClientPasswort>(
        [](TClientPasswort* p) {
            EXPECT_EQ(p->windowTitle(), QStringLiteral("ZUV-Wellar"));
            p->Password->setText(QStringLiteral("Neben"));
            p->accept();
        },
        [&] { d.SchalterOKClick(); });
    EXPECT_EQ(ctx.dataFolder, haupt.path() + QLatin1Char('/'));
}
