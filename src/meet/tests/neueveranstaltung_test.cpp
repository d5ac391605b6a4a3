#include "neueveranstaltung.h"

#include "dialoghelfer.h"
#include "eingabefelder.h"
#include "hinweis.h"
#include "recordfile.h"
#include "scaling.h"
#include "veranstaltungstest.h"
#include "widgettest.h"
#include "warten.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

using namespace wellar;
using namespace wellar::meet;
using wellar::meet::test::DatenordnerTest;

namespace {

class DialogTest : public DatenordnerTest {
protected:
    std::unique_ptr<TNeueVeranstaltung> dlg;

    void SetUp() override {
        DatenordnerTest::SetUp();
        dlg = std::make_unique<TNeueVeranstaltung>(ctx);
        dlg->passwortSpeicher = FtpPasswortSpeicher(dir.filePath(QStringLiteral("konfig/ftp.json")));
    }
    void TearDown() override {
        dlg.reset();
        QApplication::processEvents();
    }

    // Shows the dialog in mode new, non-modal, active so that focus events arrive (made
    // active here: no waiting for the window system).
    void zeigeNeu() {
        dlg->vorbelegen(vorbelegungNeueVeranstaltung(ctx));
        zeigeAktiv();
    }
    void zeigeAktiv() {
        dlg->show();
        wellar::test::aktiviere(dlg.get());
    }
    void klickeReiter(int seite) {
        QTabBar* bar = dlg->TabbedNotebook1->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(seite).center());
        QApplication::processEvents();
    }
    void alleSeiten() {
        for (int s = 1; s < 8; ++s) klickeReiter(s);
        klickeReiter(0);
    }
    static void tippe(QLineEdit* e, const QString& text) {
        e->setFocus();
        QApplication::processEvents();
        e->selectAll();
        // Key events exist for ASCII only; other characters arrive as typed text.
        bool ascii = true;
        for (const QChar c : text) ascii = ascii && c.unicode() < 128;
        if (text.isEmpty()) QTest::keyClick(e, Qt::Key_Delete);
        else if (ascii) QTest::keyClicks(e, text);
        else e->insert(text);
    }
    void fokus(QWidget* w) {
        w->setFocus();
        QApplication::processEvents();
    }
    bool gezeigt(const QString& text) const { return meldungen.anyContains(text); }
};

// The whole road: "neu" pre-fills the dialog, the user types a meet, visits every
// page, presses OK, and the meet's files exist.
TEST_F(DialogTest, NewMeetTypedAndConfirmed) {
    DialogAnlegenUmgebung umgebung(*dlg);
    QStringList zeilen;
    umgebung.zeileHinzufuegen = [&](const QString& z) {
        zeilen << z;
        return true;
    };
    QTimer::singleShot(0, [&] {
        wellar::test::aktiviere(dlg.get());
        EXPECT_EQ(dlg->windowTitle(), QStringLiteral("neue Veranstaltung anlegen"));
        tippe(dlg->EditVeranstaltung, QStringLiteral("Kreis-Meisterschaften 2024"));
        fokus(dlg->EditOrdner); // proposes the folder name
        klickeReiter(1);
        tippe(dlg->EditBadName, QStringLiteral("Freibad Süd"));
        klickeReiter(2);
        klickeReiter(3);
        klickeReiter(4);
        klickeReiter(5);
        dlg->SpinMaxEinzel[0]->setValue(6);
        dlg->EditAeltester[0]->setText(QStringLiteral("2014"));
        klickeReiter(6);
        dlg->CheckENMAufgabe->setChecked(false);
        klickeReiter(7);
        // The local folder shows as a path of this system ...
        EXPECT_EQ(dlg->E_lokales_Stammverzeichnis->text(), QStringLiteral("Kiosk/"));
        tippe(dlg->E_Host, QStringLiteral("ftp.sv-nord.de"));
        tippe(dlg->E_User, QStringLiteral("meldestelle"));
        tippe(dlg->E_Passwort, QStringLiteral("Geheim1"));
        tippe(dlg->E_Verzeichnis, QStringLiteral("www"));
        QTest::mouseClick(dlg->SchalterOK, Qt::LeftButton);
    });
    const QString ordner = SchalterNeuClick(ctx, umgebung);
    ASSERT_EQ(ordner, QStringLiteral("KREIS-MEISTERSCH"));
    EXPECT_EQ(zeilen, QStringList{QStringLiteral("Kreis-Meisterschaften 2024\t??.??.????\tKREIS-MEISTERSCH")});

    const QString m = meetOrdner(ordner);
    const auto titel = RecordFile<VeranstaltungTitSatz>(m + QStringLiteral("Veranst.Tit")).read(0);
    EXPECT_EQ(titel.Veranstaltungsname.text(), QStringLiteral("Kreis-Meisterschaften 2024"));
    EXPECT_EQ(titel.BadName.text(), QStringLiteral("Freibad Süd"));
    EXPECT_EQ(titel.Ort.text(), QStringLiteral("Kiel"));
    EXPECT_EQ(int(titel.ENMMaske), 4);
    EXPECT_NEAR(double(titel.Datenversion), 51002.0, 1e-9);
    EXPECT_EQ(lies(m + QStringLiteral("WkTitel.Dat")).size(), 16832);
    EXPECT_EQ(lies(m + QStringLiteral("Wertung.Dat")).size(), 5400);

    const auto limits = SetzeStartBeschraenkungen(m);
    EXPECT_EQ(limits[0].aeltester, QStringLiteral("2014"));
    EXPECT_EQ(limits[0].einzel, 6);
    EXPECT_EQ(lies(m + QStringLiteral("StartLimits.DAT")).size(), 1500);

    const auto ftp = leseFtpDatei(m + QStringLiteral("ftp.ini"), dlg->passwortSpeicher);
    ASSERT_TRUE(ftp);
    EXPECT_EQ(ftp->host, QStringLiteral("ftp.sv-nord.de"));
    EXPECT_EQ(ftp->passwort, QStringLiteral("Geheim1"));
    EXPECT_FALSE(lies(m + QStringLiteral("ftp.ini")).contains("Geheim1"));
    // ... and is stored as the other workstations read it.
    EXPECT_EQ(ftp->lokalesStammverzeichnis, QStringLiteral("Kiosk\\"));
    EXPECT_TRUE(gezeigt(QStringLiteral("Bitte wählen Sie die Veranstaltung aus")));
}

TEST_F(DialogTest, HomepageButtonWithoutCommandSaysSo) {
    ASSERT_FALSE(bool(neueVeranstaltungAnbindung().homepageEinrichten));
    dlg->Schalter_Homepage_einrichten->click();
    EXPECT_TRUE(meldungen.anyContains(kNochNichtVerfuegbar));
    int gerufen = 0;
    neueVeranstaltungAnbindung().homepageEinrichten = [&] { ++gerufen; };
    meldungen.shown.clear();
    dlg->Schalter_Homepage_einrichten->click();
    neueVeranstaltungAnbindung().homepageEinrichten = nullptr;
    EXPECT_EQ(gerufen, 1);
    EXPECT_TRUE(meldungen.shown.empty());
}

TEST_F(DialogTest, HelpButtonWithoutHookOpensThePageOfTheMode) {
    ASSERT_FALSE(bool(neueVeranstaltungAnbindung().hilfe));
    QDir().mkpath(dir.filePath(QStringLiteral("Hilfe")));
    QFile seite(dir.filePath(QStringLiteral("Hilfe/neue_Veranstaltung.htm")));
    ASSERT_TRUE(seite.open(QIODevice::WriteOnly));
    seite.close();
    const QString vorher = ui::programmordner();
    ui::setProgrammordner(dir.path());
    QStringList geoeffnet;
    setzeUrlOeffner([&](const QUrl& u) {
        geoeffnet << u.toLocalFile();
        return true;
    });
    zeigeNeu();
    dlg->HelpBtn->click();
    setzeUrlOeffner({});
    ui::setProgrammordner(vorher);
    EXPECT_EQ(geoeffnet, QStringList{QFileInfo(seite).absoluteFilePath()});
    EXPECT_TRUE(meldungen.shown.empty());
}

TEST_F(DialogTest, NotEveryPageVisited) {
    zeigeNeu();
    klickeReiter(1);
    QTest::mouseClick(dlg->SchalterOK, Qt::LeftButton);
    EXPECT_TRUE(gezeigt(QStringLiteral("Sie haben nicht alle Seiten besucht !")));
    // It names the pages still to be seen, not the visited ones.
    EXPECT_TRUE(gezeigt(QStringLiteral("Noch nicht besucht: \"Zusätze\", \"Ausrichter\", \"Meldegeld\"")));
    EXPECT_TRUE(gezeigt(QStringLiteral("\"Homepage\"")));
    EXPECT_FALSE(gezeigt(QStringLiteral("\"Titel\"")));
    EXPECT_FALSE(gezeigt(QStringLiteral("\"Bad\"")));
    EXPECT_FALSE(dlg->NeueVeranstaltungOK);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(dlg->TabbedNotebook1->currentIndex(), 0);
}

TEST_F(DialogTest, FolderProposalOnEnteringTheFolderEdit) {
    zeigeNeu();
    tippe(dlg->EditVeranstaltung, QStringLiteral("Süd Cup"));
    fokus(dlg->EditOrdner);
    EXPECT_EQ(dlg->EditOrdner->text(), QStringLiteral("S_D_CUP"));
    // While it holds the proposal, entering again follows a changed title.
    tippe(dlg->EditVeranstaltung, QStringLiteral("Nord Cup"));
    fokus(dlg->EditOrdner);
    EXPECT_EQ(dlg->EditOrdner->text(), QStringLiteral("NORD_CUP"));
    // A name the user typed stays when the field is entered again.
    tippe(dlg->EditOrdner, QStringLiteral("EIGEN"));
    fokus(dlg->EditVeranstaltung);
    fokus(dlg->EditOrdner);
    EXPECT_EQ(dlg->EditOrdner->text(), QStringLiteral("EIGEN"));
}

TEST_F(DialogTest, RefusedInputsKeepTheDialogOpen) {
    struct Fall {
        const char* titel;
        const char* ordner;
        const char* host;
        const char* user;
        const char* verzeichnis;
        const char* meldung;
        int seite;
    };
    const Fall faelle[] = {
        {"Cup", "Ordner", "", "", "", "Verzeichnis ist schon vorhanden !", 0},
        {"Cup", "ordner", "", "", "", "Verzeichnis ist schon vorhanden !", 0},
        {"Cup", "TEMP", "", "", "", "Verzeichnis ist schon vorhanden !", 0},
        {"   ", "CUP", "", "", "", "Der Titel der Veranstaltung ist ungültig !", 0},
        {"Cup", "CUP", "ftp.x.de", "", "", "Der ftp-Benutzername\ndarf nicht leer sein !", 7},
        {"Cup", "CUP", "ftp.x.de", "u", "\\www", "Das ftp-Ziel-Verzeichnis\nist ungültig !", 7},
        {"Cup", "CUP", "ftp.x.de", "u", "./www", "Das ftp-Ziel-Verzeichnis\nist ungültig !", 7},
    };
    zeigeNeu();
    dlg->SeiteBesucht.fill(true);
    for (const auto& f : faelle) {
        meldungen.shown.clear();
        dlg->EditVeranstaltung->setText(QString::fromUtf8(f.titel));
        dlg->EditOrdner->setText(QString::fromUtf8(f.ordner));
        dlg->E_Host->setText(QString::fromUtf8(f.host));
        dlg->E_User->setText(QString::fromUtf8(f.user));
        dlg->E_Passwort->setText(QStringLiteral("pw"));
        dlg->E_Verzeichnis->setText(QString::fromUtf8(f.verzeichnis));
        dlg->SchalterOKClick();
        EXPECT_TRUE(gezeigt(QString::fromUtf8(f.meldung))) << f.ordner << " " << f.verzeichnis;
        EXPECT_FALSE(dlg->NeueVeranstaltungOK);
        EXPECT_EQ(dlg->TabbedNotebook1->currentIndex(), f.seite) << f.meldung;
    }
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(QDir(ctx.veranFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 0);
}

TEST_F(DialogTest, EnmMaskFromTheBoxes) {
    const auto enm = [&] {
        return std::array<QCheckBox*, 6>{dlg->CheckENMZeit,    dlg->CheckENMDisqu,           dlg->CheckENMnaSt,
                                         dlg->CheckENMAufgabe, dlg->CheckENMAbmeldungGlobal, dlg->CheckENMAbmeldungEinzel};
    };
    struct Fall {
        const char* ordner;
        std::array<bool, 6> an;
        int maske;
    };
    const Fall faelle[] = {{"ALLE", {true, true, true, true, true, true}, 0},
                           {"OHNEAUFGABE", {true, true, true, false, true, true}, 4},
                           {"KEINE", {false, false, false, false, false, false}, 63}};
    for (const auto& f : faelle) {
        zeigeNeu();
        dlg->SeiteBesucht.fill(true);
        dlg->EditOrdner->setText(QString::fromLatin1(f.ordner));
        for (size_t i = 0; i < 6; ++i) enm()[i]->setChecked(f.an[i]);
        dlg->SchalterOKClick();
        ASSERT_TRUE(dlg->NeueVeranstaltungOK) << f.ordner;
        EXPECT_EQ(int(dlg->satz.titel.ENMMaske), f.maske);
    }
}

TEST_F(DialogTest, WaterTemperatureWarning) {
    zeigeNeu();
    const QString warnung = QStringLiteral("zur Wassertemperatur.");
    for (int grad : {17, 26, 32, 18, 31}) {
        meldungen.shown.clear();
        dlg->SpinTemperatur->setValue(grad);
        EXPECT_EQ(gezeigt(warnung), grad == 17 || grad == 32) << grad;
    }
}

TEST_F(DialogTest, OldestYearAfterYoungestIsRefusedOnOK) {
    zeigeNeu();
    dlg->SeiteBesucht.fill(true);
    dlg->EditOrdner->setText(QStringLiteral("LIMITS"));
    dlg->EditAeltester[1]->setText(QStringLiteral("2010"));
    dlg->EditJuengster[1]->setText(QStringLiteral("2008"));
    dlg->SpinMaxEinzel[1]->setValue(3);
    dlg->SchalterOKClick();
    EXPECT_FALSE(dlg->NeueVeranstaltungOK);
    EXPECT_TRUE(dlg->BegrenzungsFehler);
    EXPECT_EQ(dlg->TabbedNotebook1->currentIndex(), 5);
    EXPECT_TRUE(gezeigt(QStringLiteral("\"1900\"   ...   \"2008\"")));
    EXPECT_FALSE(QFileInfo::exists(ctx.veranFolder() + QStringLiteral("LIMITS")));

    // Sections running backwards bring their own message.
    meldungen.shown.clear();
    dlg->EditAeltester[1]->setText(QStringLiteral("2008"));
    dlg->SpinVonAbschnitt[2]->setValue(3);
    dlg->SpinBisAbschnitt[2]->setValue(2);
    dlg->SchalterOKClick();
    EXPECT_TRUE(gezeigt(kAbschnittsMeldung));
    EXPECT_FALSE(dlg->NeueVeranstaltungOK);
}

TEST_F(DialogTest, LanesOpenWaterAndPhoneFields) {
    zeigeNeu();
    dlg->SpinBahnen->setValue(8);
    dlg->ComboBahnNummerierung->setCurrentIndex(0);
    EXPECT_EQ(dlg->ComboBahnNummerierung->itemText(0), QStringLiteral(" Bahn 0 bis 7"));
    EXPECT_EQ(dlg->ComboBahnNummerierung->itemText(1), QStringLiteral(" Bahn 1 bis 8"));
    dlg->SpinBahnen->setValue(10);
    EXPECT_EQ(dlg->ComboBahnNummerierung->currentIndex(), 0);
    EXPECT_EQ(dlg->ComboBahnNummerierung->currentText(), QStringLiteral(" Bahn 0 bis 9"));

    dlg->CheckDMS->setChecked(true);
    dlg->ComboZwischenzeiten->setCurrentIndex(1);
    dlg->CheckFreiwasser->setChecked(true);
    EXPECT_TRUE(gezeigt(QStringLiteral("Freiwasser bedeutet   N I C H T   Freibad !")));
    EXPECT_TRUE(dlg->SpinBahnen->isHidden());
    EXPECT_TRUE(dlg->ComboZwischenzeiten->isHidden());
    EXPECT_EQ(dlg->ComboZwischenzeiten->currentIndex(), 0);
    EXPECT_FALSE(dlg->CheckDMS->isEnabled());
    EXPECT_FALSE(dlg->CheckDMS->isChecked());
    dlg->CheckFreiwasser->setChecked(false);
    EXPECT_FALSE(dlg->SpinBahnen->isHidden());
    EXPECT_TRUE(dlg->CheckDMS->isEnabled());

    klickeReiter(3);
    tippe(dlg->EditAusrTelefon, QString());
    fokus(dlg->EditAusrFax);
    EXPECT_EQ(dlg->EditAusrTelefon->text(), QStringLiteral("???"));
    fokus(dlg->EditAusrTelefon);
    EXPECT_EQ(dlg->EditAusrTelefon->text(), QStringLiteral("+49"));
    fokus(dlg->EditAusrFax);
    EXPECT_EQ(dlg->EditAusrTelefon->text(), QStringLiteral("???"));
    meldungen.shown.clear();
    // A German number as people write it is taken in international form.
    tippe(dlg->EditAusrTelefon, QStringLiteral("0911 123456"));
    fokus(dlg->EditAusrFax);
    EXPECT_FALSE(gezeigt(QStringLiteral("in internationaler Schreibweise")));
    EXPECT_EQ(dlg->EditAusrTelefon->text(), QStringLiteral("+49 911 123456"));
    tippe(dlg->EditAusrTelefon, QStringLiteral("Büro 1234"));
    fokus(dlg->EditAusrFax);
    EXPECT_TRUE(gezeigt(QStringLiteral("in internationaler Schreibweise")));
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), dlg->EditAusrTelefon);
}

TEST_F(DialogTest, VenueGroupFollowsTheStandardSettings) {
    zeigeNeu();
    EXPECT_TRUE(dlg->Gruppe_Bad_reset->isHidden());
    dlg->EditBadName->setText(dlg->EditBadName->text() + QLatin1Char('x'));
    EXPECT_FALSE(dlg->Gruppe_Bad_reset->isHidden());
    dlg->EditBadName->setText(dlg->EditBadName->text().chopped(1));
    EXPECT_TRUE(dlg->Gruppe_Bad_reset->isHidden());
    dlg->SpinBahnen->setValue(8);
    EXPECT_FALSE(dlg->Gruppe_Bad_reset->isHidden());
    dlg->Schalter_Bad_resetClick();
    EXPECT_EQ(dlg->SpinBahnen->value(), 6);
    EXPECT_TRUE(dlg->Gruppe_Bad_reset->isHidden());

    // The account: the IBAN placeholder is stored as three blanks.
    dlg->BitBtn1->click();
    EXPECT_EQ(dlg->EditIBAN->text().trimmed(), QStringLiteral("XX00 0000 0000 0000 0000 00"));
    EXPECT_FALSE(dlg->Gruppe_Konto_reset->isHidden());
    dlg->SeiteBesucht.fill(true);
    dlg->EditOrdner->setText(QStringLiteral("KONTO"));
    dlg->SchalterOKClick();
    ASSERT_TRUE(dlg->NeueVeranstaltungOK);
    EXPECT_EQ(dlg->satz.titel.IBAN.text(), QStringLiteral("   "));
}

TEST_F(DialogTest, CopyModeShowsOnlyTheTitlePage) {
    QDir().mkpath(meetOrdner(QStringLiteral("QUELLE")));
    const QString opt = meetOrdner(QStringLiteral("QUELLE")) + QStringLiteral("Veranst.Opt");
    RecordFile<VeranstaltungOptSatz>(opt).createWith(neueOptionen({}));
    FtpZugang z;
    z.host = QStringLiteral("ftp.quelle.de");
    z.benutzer = QStringLiteral("quelle");
    z.passwort = QStringLiteral("pw");
    ASSERT_TRUE(schreibeFtpDatei(meetOrdner(QStringLiteral("QUELLE")) + QStringLiteral("ftp.ini"), z));
    VeranstaltungTitSatz t;
    t.Veranstaltungsname.set(QStringLiteral("Quelle"));
    t.BadOrt.set(QStringLiteral("Kiel"));
    t.AusrName.set(QStringLiteral("Carla Meier"));
    t.Bahnen = 6;
    t.Wassertemperatur = 26;
    dlg->vorbereiten(DialogModus::Kopieren, dialogSatzAusTitel(t, QStringLiteral("QUELLE")), opt);
    zeigeAktiv();
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Veranstaltung kopieren nach"));
    EXPECT_FALSE(dlg->EditVeranstaltung->isEnabled());
    EXPECT_EQ(dlg->E_Host->text(), QStringLiteral("ftp.quelle.de"));
    EXPECT_EQ(dlg->E_Passwort->text(), QStringLiteral("pw"));
    klickeReiter(1);
    QApplication::processEvents();
    EXPECT_EQ(dlg->TabbedNotebook1->currentIndex(), 0);

    dlg->EditOrdner->setText(QStringLiteral("KOPIE"));
    dlg->SchalterOKClick();
    EXPECT_TRUE(dlg->NeueVeranstaltungOK);
    EXPECT_EQ(dlg->satz.Ordner, QStringLiteral("KOPIE"));
    // Copy mode creates nothing and writes no ftp.ini.
    EXPECT_FALSE(QFileInfo::exists(ctx.veranFolder() + QStringLiteral("KOPIE")));
}

// OK with no change writes back what the meet holds: a country the lists lack and a pool
// length the list has no entry for stay as stored, also after a meet shown before with
// other values.
TEST_F(DialogTest, OkWithNoChangeKeepsACountryAndAPoolLengthTheListsLack) {
    const QString ordner = meetOrdner(QStringLiteral("ALT"));
    QDir().mkpath(ordner);
    const QString opt = ordner + QStringLiteral("Veranst.Opt");
    RecordFile<VeranstaltungOptSatz>(opt).createWith(neueOptionen({}));
    const auto okOhneAenderung = [&](const VeranstaltungTitSatz& t) {
        dlg->vorbereiten(DialogModus::Bearbeiten, dialogSatzAusTitel(t, QStringLiteral("ALT")), opt);
        zeigeAktiv();
        dlg->SchalterOKClick();
        EXPECT_TRUE(dlg->NeueVeranstaltungOK);
        const VeranstaltungTitSatz n = dlg->satz.titel;
        dlg->hide();
        QApplication::processEvents();
        return n;
    };
    VeranstaltungTitSatz t;
    t.Veranstaltungsname.set(QStringLiteral("Meeting"));
    t.BadOrt.set(QStringLiteral("Kiel"));
    t.AusrName.set(QStringLiteral("Carla Meier"));
    t.Bahnen = 6;
    t.Wassertemperatur = 26;
    t.IdNrAbAlter = 8;
    t.Gleichmaessigkeit = 25;
    t.Bahnlaenge = 50;
    t.BadLand.set(QStringLiteral("Deutschland   ( GER )"));
    t.AusrLand.set(QStringLiteral("Deutschland   ( GER )"));
    EXPECT_EQ(okOhneAenderung(t).Bahnlaenge, 50);

    t.Bahnlaenge = 0;
    t.BadLand.set(QStringLiteral("Kanada   ( CAN )"));
    t.AusrLand.set(QStringLiteral("USA   ( USA )"));
    const VeranstaltungTitSatz zweite = okOhneAenderung(t);
    EXPECT_EQ(zweite.Bahnlaenge, 0);
    EXPECT_EQ(zweite.BadLand.text(), QStringLiteral("Kanada   ( CAN )"));
    EXPECT_EQ(zweite.AusrLand.text(), QStringLiteral("USA   ( USA )"));

    // A meet of a listed country afterwards: the extra entries are gone.
    t.BadLand.set(QStringLiteral("Österreich   ( AUT )"));
    t.AusrLand.set(QStringLiteral("Österreich   ( AUT )"));
    EXPECT_EQ(okOhneAenderung(t).BadLand.text(), QStringLiteral("Österreich   ( AUT )"));
    EXPECT_EQ(dlg->ComboBadLand->count(), laenderListe().size());
    EXPECT_EQ(dlg->EditAusrLand->count(), laenderListe().size());
}

} // namespace

// A phone field showing "???" entered by a click at its left edge: the country code
// comes in, and what is typed goes behind it.
TEST_F(DialogTest, PhoneFieldEnteredByAClickTypesBehindTheCountryCode) {
    zeigeNeu();
    klickeReiter(3);
    tippe(dlg->EditAusrTelefon, QString());
    fokus(dlg->EditAusrFax);
    ASSERT_EQ(dlg->EditAusrTelefon->text(), QStringLiteral("???"));
    QTest::mouseClick(dlg->EditAusrTelefon, Qt::LeftButton, {}, QPoint(3, dlg->EditAusrTelefon->height() / 2));
    QTest::keyClicks(dlg->EditAusrTelefon, QStringLiteral(" 911 123456"));
    QTest::keyClick(dlg->EditAusrTelefon, Qt::Key_Tab);
    EXPECT_EQ(dlg->EditAusrTelefon->text(), QStringLiteral("+49 911 123456"));
    EXPECT_FALSE(gezeigt(QStringLiteral("in internationaler Schreibweise")));
}

// A title refused on OK (Enter pressed in its field, then OK), in an active window and
// in one the window system has not activated: the field is entered again with the
// refused text selected, so a valid title typed replaces it, and leaving ends the colour.
TEST_F(DialogTest, ATitleRefusedOnOKLosesItsColourWhenLeftWithAValidTitle) {
    const MeldungsStufeGuard stufe(3);
    for (const bool aktiv : {true, false}) {
        {
            SCOPED_TRACE(testing::Message() << "aktiv " << aktiv);
            dlg = std::make_unique<TNeueVeranstaltung>(ctx);
            dlg->vorbelegen(vorbelegungNeueVeranstaltung(ctx));
            if (aktiv) zeigeAktiv();
            else wellar::test::zeigeOhneAktivierung(dlg.get());
            dlg->SeiteBesucht.fill(true);
            QLineEdit* titel = dlg->EditVeranstaltung;
            const QColor normal = titel->palette().color(QPalette::Base);
            ui::betreteFeld(titel);
            QApplication::processEvents();
            QTest::keyClicks(titel, QStringLiteral("   "));
            QTest::keyClick(titel, Qt::Key_Return);
            QTest::mouseClick(dlg->SchalterOK, Qt::LeftButton);
            // The message level hides the message and marks the field instead.
            ASSERT_TRUE(QTest::qWaitFor([&] { return titel->palette().color(QPalette::Base) != normal; }, wellar::test::kWartefristMs));
            EXPECT_EQ(dlg->focusWidget(), titel);
            QTest::keyClicks(titel, QStringLiteral("Cup"));
            QTest::keyClick(titel, Qt::Key_Tab);
            QApplication::processEvents();
            EXPECT_EQ(titel->text(), QStringLiteral("Cup"));
            EXPECT_EQ(titel->palette().color(QPalette::Base), normal);
            EXPECT_FALSE(dlg->NeueVeranstaltungOK);
            dlg->hide();
        }
    }
}

// The standard settings offer a German IBAN; the meet office types an Austrian one
// over it, entering the field by a click or by Tab. The new meet's title file holds the
// IBAN typed, without a tail of the one shown before.
TEST_F(DialogTest, AnIbanTypedOverTheOneShownIsStoredWhole) {
    for (const bool perTab : {false, true}) {
        SCOPED_TRACE(perTab ? "Tab" : "Klick");
        dlg = std::make_unique<TNeueVeranstaltung>(ctx);
        DialogAnlegenUmgebung umgebung(*dlg);
        QTimer::singleShot(0, [&] {
            wellar::test::aktiviere(dlg.get());
            tippe(dlg->EditVeranstaltung, perTab ? QStringLiteral("Cup Tab") : QStringLiteral("Cup Klick"));
            fokus(dlg->EditOrdner);
            alleSeiten();
            klickeReiter(4);
            ASSERT_EQ(dlg->EditIBAN->text().trimmed().toStdString(), "DE12 3456 7890 1234 5678 90");
            if (perTab) {
                QTest::mouseClick(dlg->EditBIC, Qt::LeftButton);
                QTest::keyClick(dlg->EditBIC, Qt::Key_Backtab, Qt::ShiftModifier);
            } else {
                QTest::mouseClick(dlg->EditIBAN, Qt::LeftButton, {}, QPoint(dlg->EditIBAN->width() / 2, dlg->EditIBAN->height() / 2));
            }
            QApplication::processEvents();
            ASSERT_EQ(dlg->focusWidget(), dlg->EditIBAN);
            QTest::keyClicks(dlg->EditIBAN, QStringLiteral("at611904300234573201"));
            QTest::mouseClick(dlg->SchalterOK, Qt::LeftButton);
        });
        const QString ordner = SchalterNeuClick(ctx, umgebung);
        ASSERT_FALSE(ordner.isEmpty());
        const auto titel = RecordFile<VeranstaltungTitSatz>(meetOrdner(ordner) + QStringLiteral("Veranst.Tit")).read(0);
        EXPECT_EQ(titel.IBAN.text().trimmed().toStdString(), "AT61 1904 3002 3457 3201");
    }
}
