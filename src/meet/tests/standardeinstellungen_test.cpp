// The standard settings dialog: the mapping between the files and the controls,
// the field rules, loading, OK and Abbruch.
#include "tstandardeinstellungen.h"

#include "nationscode.h"
#include "recordfile.h"
#include "rufnummer.h"
#include "fields.h"
#include "laender.h"
#include "telefonfeld.h"
#include "veranstaltungsdaten.h"
#include "veranstaltungstest.h"
#include "widgettest.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using namespace wellar;
using namespace wellar::meet;
using wellar::meet::test::beispielStandard;
using wellar::meet::test::DatenordnerTest;

namespace {

StandardDateien beispiel() {
    StandardDateien d = beispielStandard();
    d.verein.archiv = QStringLiteral("SVNORD");
    d.verein.verband = QStringLiteral("DSV - Hamburg");
    d.verein.land = QStringLiteral("Deutschland   ( GER )");
    return d;
}

// Writes the files for a mask changed by `aendern` and returns them.
std::pair<QByteArray, QByteArray> geschrieben(const std::function<void(StandardMaske&)>& aendern) {
    StandardDateien d = beispiel();
    StandardMaske m = maskeAus(d);
    aendern(m);
    uebernimmMaske(m, d);
    QByteArray dat;
    EXPECT_TRUE(baueStandardDat(d, dat));
    return {dat, baueStandardDa3(d)};
}

QByteArray zeile(const QByteArray& da3, int n) { return da3.split('\n').value(n - 1).trimmed(); }

} // namespace

TEST(Standardmaske, ControlsToFileColumnsAndLines) {
    struct Fall {
        const char* name;
        std::function<void(StandardMaske&)> aendern;
        std::function<void(const QByteArray& dat, const QByteArray& da3)> pruefen;
    };
    const Fall faelle[] = {
        {"sorted, not stacked", [](StandardMaske& m) { m.startkartenSortiert = 1; },
         [](const QByteArray& dat, const QByteArray&) { EXPECT_EQ(dat.at(37), 'j'); }},
        {"sorted and stacked", [](StandardMaske& m) { m.startkartenSortiert = 0; },
         [](const QByteArray& dat, const QByteArray&) { EXPECT_EQ(dat.at(37), 'J'); }},
        {"form letters in list order",
         [](StandardMaske& m) { m.startkartenformular = 6; },
         [](const QByteArray& dat, const QByteArray&) { EXPECT_EQ(dat.at(36), 'I'); }},
        {"judges' positions 13", [](StandardMaske& m) { m.kampfgericht = 13; },
         [](const QByteArray& dat, const QByteArray&) {
             EXPECT_EQ(dat.at(622), '\x0D');
             EXPECT_EQ(dat.size(), 700);
         }},
        {"45 days, newest kept", [](StandardMaske& m) {
             m.datensicherungen = 1;
             m.sicherungTage = 45;
             m.neuesteIgnorieren = true;
         },
         [](const QByteArray&, const QByteArray& da3) { EXPECT_EQ(zeile(da3, 33), "Sicherung Tage -45"); }},
        {"never", [](StandardMaske& m) { m.datensicherungen = 0; },
         [](const QByteArray&, const QByteArray& da3) { EXPECT_EQ(zeile(da3, 33), "Sicherung Tage 0"); }},
        {"IBAN placeholder", [](StandardMaske& m) { m.iban = IbanPlatzhalter; },
         [](const QByteArray&, const QByteArray& da3) { EXPECT_EQ(da3.split('\n').value(8), QByteArray(40, ' ') + '\r'); }},
        {"red page background", [](StandardMaske& m) { m.htmlHintergrund = QColor(255, 0, 0); },
         [](const QByteArray& dat, const QByteArray&) { EXPECT_EQ(dat.mid(62, 9), "$000000FF"); }},
        {"lower writing edge", [](StandardMaske& m) { m.untererRand = 4; },
         [](const QByteArray& dat, const QByteArray&) { EXPECT_EQ(dat.mid(623, 2), "11"); }},
        {"classic menu, event order off", [](StandardMaske& m) {
             m.menue = 1;
             m.wkFolgeAbschnitt = false;
         },
         [](const QByteArray&, const QByteArray& da3) {
             EXPECT_EQ(zeile(da3, 32), "Hauptmenue classic");
             EXPECT_EQ(zeile(da3, 34), "WkFolge am AbschnittStart nein");
         }},
        {"no standard club", [](StandardMaske& m) { m.vBezeichnung = QStringLiteral("?"); },
         [](const QByteArray& dat, const QByteArray& da3) {
             EXPECT_EQ(dat.mid(80, 20).trimmed(), "???");
             EXPECT_EQ(dat.mid(342, 40).trimmed(), "???");
             EXPECT_EQ(zeile(da3, 1), "???");
             EXPECT_EQ(zeile(da3, 7), "???");
         }},
        {"character set 850, CorelDraw", [](StandardMaske& m) {
             m.zeichensatz = 2;
             m.datensatz = 0;
         },
         [](const QByteArray& dat, const QByteArray&) { EXPECT_EQ(dat.mid(46, 2), "8C"); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto [dat, da3] = geschrieben(f.aendern);
        f.pruefen(dat, da3);
    }
}

TEST(Standardmaske, FileValuesToControls) {
    struct Fall {
        const char* name;
        std::function<void(StandardDateien&)> setzen;
        std::function<void(const StandardMaske&)> pruefen;
    };
    const Fall faelle[] = {
        {"'j' in column 38", [](StandardDateien& d) {
             d.werte.StdStartkartenSortiert = true;
             d.werte.StdStartkartenStapeln = false;
         },
         [](const StandardMaske& m) { EXPECT_EQ(startkartenSortierung().at(m.startkartenSortiert), " ja, aber nicht stapeln"); }},
        {"unknown form letter", [](StandardDateien& d) { d.werte.StdStartkartenformular = 'Z'; },
         [](const StandardMaske& m) { EXPECT_EQ(m.startkartenformular, 2); }},
        {"letter H", [](StandardDateien& d) { d.werte.StdStartkartenformular = 'H'; },
         [](const StandardMaske& m) {
             EXPECT_EQ(startkartenformulare().at(m.startkartenformular), " DSV   DIN A4  vorgedruckt");
         }},
        {"-45 days", [](StandardDateien& d) { d.werte.SicherungTage = QStringLiteral("-45"); },
         [](const StandardMaske& m) {
             EXPECT_EQ(m.datensicherungen, 1);
             EXPECT_EQ(m.sicherungTage, 45);
             EXPECT_TRUE(m.neuesteIgnorieren);
         }},
        {"0 days", [](StandardDateien& d) { d.werte.SicherungTage = QStringLiteral("0"); },
         [](const StandardMaske& m) { EXPECT_EQ(m.datensicherungen, 0); }},
        {"empty IBAN", [](StandardDateien& d) { d.iban.clear(); },
         [](const StandardMaske& m) { EXPECT_EQ(m.iban, IbanPlatzhalter); }},
        {"banner colour", [](StandardDateien& d) { d.werte.StdHTMLBannerHintergrund = QStringLiteral("$0000FFFF"); },
         [](const StandardMaske& m) { EXPECT_EQ(m.bannerHintergrund, QColor(Qt::yellow)); }},
        {"unknown country", [](StandardDateien& d) { d.werte.StdBadLand = QStringLiteral("Atlantis"); },
         [](const StandardMaske& m) {
             EXPECT_EQ(m.badLand, int(laenderListe().size()));
             EXPECT_EQ(m.badLandUnbekannt, QStringLiteral("Atlantis"));
         }},
        {"no country", [](StandardDateien& d) { d.werte.StdBadLand.clear(); },
         [](const StandardMaske& m) { EXPECT_EQ(m.badLand, kLandDeutschland); }},
        {"first country kept", [](StandardDateien& d) { d.werte.StdBadLand = QStringLiteral("Albanien   ( ALB )"); },
         [](const StandardMaske& m) { EXPECT_EQ(m.badLand, 0); }},
        {"unknown pool length", [](StandardDateien& d) { d.werte.StdBahnlaenge = 30; },
         [](const StandardMaske& m) { EXPECT_EQ(m.bahnlaenge, -1); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        StandardDateien d = beispiel();
        f.setzen(d);
        f.pruefen(maskeAus(d));
    }
    // Every start card letter survives the way through the controls.
    for (char c : kStartkartenBuchstaben) {
        StandardDateien d = beispiel();
        d.werte.StdStartkartenformular = c;
        StandardDateien zurueck = d;
        uebernimmMaske(maskeAus(d), zurueck);
        EXPECT_EQ(zurueck.werte.StdStartkartenformular, c);
    }
}

TEST(Standardmaske, FieldRules) {
    // Federation list: 70 entries, separators at 18 and 20.
    ASSERT_EQ(verbandsListe().size(), 70);
    EXPECT_EQ(verbandsListe().at(18), kVerbandTrenner);
    EXPECT_EQ(verbandsListe().at(19), QStringLiteral("Deutschland außer DSV   ( GER )"));
    EXPECT_FALSE(verbandsListe().mid(21).contains(QStringLiteral("Deutschland   ( GER )")));

    // Nation codes.
    QStringList liste = verbandsListe();
    bool hinweis = false;
    EXPECT_EQ(liste.at(waehleNation(liste, QStringLiteral("AUT"), hinweis)), QStringLiteral("Österreich   ( AUT )"));
    EXPECT_FALSE(hinweis);
    EXPECT_EQ(liste.at(waehleNation(liste, QStringLiteral("USA"), hinweis)), QStringLiteral("andere   ( USA )"));
    EXPECT_EQ(waehleNation(liste, QStringLiteral("CAN"), hinweis), 70);
    EXPECT_EQ(liste.size(), 71);
    EXPECT_EQ(liste.last(), QStringLiteral("andere   ( CAN )"));
    EXPECT_EQ(liste.at(waehleNation(liste, QStringLiteral("GER"), hinweis)), QStringLiteral("DSV - Baden"));
    EXPECT_TRUE(hinweis);

    // Standard club: the archive name.
    struct Verein {
        QString bezeichnung, archiv;
        bool ok;
        QString danach;
    };
    for (const Verein& v : {Verein{QStringLiteral("SV Nord"), QStringLiteral("ar 01"), false, QStringLiteral("SV Nord")},
                            Verein{QStringLiteral("SV Nord"), QString(), false, QStringLiteral("SV Nord")},
                            Verein{QStringLiteral("SV Nord"), QStringLiteral("archiv01"), true, QStringLiteral("SV Nord")},
                            Verein{QStringLiteral("SV Nord"), QStringLiteral("ARCHIV.ARC"), false, QStringLiteral("SV Nord")},
                            Verein{QStringLiteral("  "), QStringLiteral("ar 01"), true, QStringLiteral("???")},
                            Verein{QStringLiteral("?x"), QString(), true, QStringLiteral("???")}}) {
        QString b = v.bezeichnung;
        EXPECT_EQ(pruefeStandardverein(b, v.archiv), v.ok) << v.archiv.toStdString();
        EXPECT_EQ(b, v.danach);
    }

    // Colours.
    EXPECT_EQ(ColorNameToHex(QColor(255, 0, 0)), QStringLiteral("$000000FF"));
    EXPECT_EQ(farbeAusText(QStringLiteral("$00FF0000")), QColor(0, 0, 255));
    EXPECT_EQ(farbeAusText(QStringLiteral("Unsinn")), QColor(Qt::white));
}

TEST(Standardmaske, BackgroundPictureChecks) {
    QTemporaryDir dir;
    const QString daten = withSlash(dir.path());
    QDir().mkpath(daten + QStringLiteral("BILDER"));
    QDir().mkpath(daten + QStringLiteral("anders"));
    const auto bild = [&](const QString& name, int b, int h) {
        QImage i(b, h, QImage::Format_RGB32);
        i.fill(Qt::blue);
        EXPECT_TRUE(i.save(daten + name));
        return daten + name;
    };
    const QString gut = bild(QStringLiteral("BILDER/halle.bmp"), 120, 80);
    const QString gross = bild(QStringLiteral("BILDER/riesig.BMP"), 1601, 800);
    const QString png = bild(QStringLiteral("BILDER/bild.png"), 10, 10);
    const QString aussen = bild(QStringLiteral("anders/bild.jpg"), 10, 10);

    BildWahl w = pruefeHintergrundbild(daten, gut);
    EXPECT_TRUE(w.ok);
    EXPECT_EQ(w.pfad, gut.size() <= 70 ? gut : QStringLiteral("Bilder/halle.bmp"));
    EXPECT_EQ(hintergrundbildDatei(daten, w.pfad), gut);
    EXPECT_EQ(hintergrundbildDatei(daten, QStringLiteral("Bilder/halle.bmp")), gut);
    EXPECT_EQ(hintergrundbildDatei(daten, QStringLiteral("C:\\ZUV\\Bilder\\halle.bmp")), gut);

    w = pruefeHintergrundbild(daten, gross);
    EXPECT_FALSE(w.ok);
    EXPECT_EQ(w.meldung, QStringLiteral("Das ausgewählte Bild ist zu groß !\n(max. 1600 x 1200 Pixel)"));
    EXPECT_EQ(w.pfad, QStringLiteral("keinBild"));

    w = pruefeHintergrundbild(daten, png);
    EXPECT_EQ(w.meldung, QStringLiteral("Sie können nur JPG-, GIF- und BMP-Dateien auswählen !"));
    w = pruefeHintergrundbild(daten, aussen);
    EXPECT_EQ(w.meldung, QStringLiteral("Sie können nur Dateien aus dem Verzeichnis\n") + daten + QStringLiteral("Bilder/\nauswählen !"));
    EXPECT_TRUE(w.pfad.isEmpty());
}

TEST(Telefonfeld, PrefixAndInternationalForm) {
    wellar::test::ScriptedMessages msgs;
    const QString oesterreich = QStringLiteral("Österreich   ( AUT )");
    QLineEdit feld;
    feld.setText(QStringLiteral("???"));
    const QString vorwahl = landesVorwahl(oesterreich);
    ui::betreteTelefonfeld(&feld, vorwahl);
    EXPECT_EQ(feld.text(), QStringLiteral("+43"));
    EXPECT_TRUE(ui::verlasseTelefonfeld(&feld, vorwahl));
    EXPECT_EQ(feld.text(), QStringLiteral("???"));

    struct Fall {
        QString text;
        bool fehler;
        QString danach;
    };
    // A number as people write it takes the country's prefix; a text that is no number stays refused.
    for (const Fall& f : {Fall{QStringLiteral("0221 1234567"), false, QStringLiteral("+43 221 1234567")},
                          Fall{QStringLiteral("+43 0221 1234567"), false, QStringLiteral("+43 221 1234567")},
                          Fall{QStringLiteral("+430221 1234567"), false, QStringLiteral("+43 221 1234567")},
                          Fall{QStringLiteral("0049 911 123456"), false, QStringLiteral("+49 911 123456")},
                          Fall{QStringLiteral("Tel. 0221 1234567"), true, QStringLiteral("Tel. 0221 1234567")},
                          Fall{QStringLiteral("+49 221 1234567"), false, QStringLiteral("+49 221 1234567")},
                          Fall{QStringLiteral("   "), false, QStringLiteral("???")},
                          Fall{QStringLiteral("???"), false, QStringLiteral("???")}}) {
        msgs.shown.clear();
        feld.setText(f.text);
        EXPECT_EQ(!ui::verlasseTelefonfeld(&feld, vorwahl), f.fehler) << f.text.toStdString();
        EXPECT_EQ(feld.text(), f.danach);
        EXPECT_EQ(msgs.anyContains(QStringLiteral("internationaler Schreibweise")), f.fehler);
    }
    // Without a known country only the "00" form can be turned round.
    EXPECT_EQ(internationaleRufnummer(QStringLiteral("0911 123456"), QString()), QStringLiteral("0911 123456"));
    EXPECT_EQ(internationaleRufnummer(QStringLiteral(" 0041 44 1234 "), QString()), QStringLiteral("+41 44 1234"));
}

namespace {

class Einstellungsdialog : public DatenordnerTest {
protected:
    void SetUp() override {
        richteEin(beispiel());
        alt_ = standardeinstellungenQuellen();
        dlg = std::make_unique<TStandardeinstellungen>(ctx);
        dlg->passwortSpeicher = FtpPasswortSpeicher(dir.filePath(QStringLiteral("konfig/ftp.json")));
    }
    void TearDown() override {
        dlg.reset();
        standardeinstellungenQuellen() = alt_;
        NationsCodeAbfrage() = nullptr;
        QApplication::processEvents();
    }
    void zeige() {
        dlg->show();
        wellar::test::aktiviere(dlg.get());
    }
    QByteArray dat() const { return lies(ctx.veranFolder() + QStringLiteral("Standard.dat")); }
    QByteArray da3() const { return lies(ctx.veranFolder() + QStringLiteral("Standard.da3")); }

    std::unique_ptr<TStandardeinstellungen> dlg;

private:
    StandardeinstellungenQuellen alt_;
};

} // namespace

TEST_F(Einstellungsdialog, LoadsOnceAndOkWritesAllThreeFiles) {
    // A federation the list does not hold comes back as its last entry.
    StandardDateien d = beispiel();
    d.verein.verband = QStringLiteral("andere   ( USA )");
    richteEin(d);
    zeige();
    EXPECT_EQ(dlg->Verband->currentText(), QStringLiteral("andere   ( USA )"));
    EXPECT_EQ(dlg->Verband->currentIndex(), 70);
    EXPECT_EQ(dlg->EditBadName->text(), QStringLiteral("Hallenbad am Park"));
    EXPECT_EQ(dlg->Archiv->currentText(), QStringLiteral("SVNORD"));
    EXPECT_EQ(dlg->SpinBahnen->value(), 6);
    EXPECT_FALSE(dlg->SchalterVerband->isEnabled()); // no nation code dialog yet
    EXPECT_TRUE(dlg->OKBtn->isEnabled());

    // A message box re-activates the form; that must not load again.
    dlg->EditBadName->setText(QStringLiteral("Neues Bad"));
    dlg->ComboDirektausdruckU->setCurrentIndex(1);
    dlg->ComboDirektausdruckUChange();
    EXPECT_TRUE(meldungen.anyContains(QStringLiteral("Die Deaktivierung ist nur sinnvoll")));
    QApplication::processEvents();
    EXPECT_EQ(dlg->EditBadName->text(), QStringLiteral("Neues Bad"));

    dlg->ComboStartkartenSortiert->setCurrentIndex(1);
    dlg->SpinAnzKampfgericht->setValue(13);
    dlg->E_Host->setText(QStringLiteral("ftp.sv-nord.de"));
    dlg->E_User->setText(QStringLiteral("nord"));
    dlg->E_Passwort->setText(QStringLiteral("geheim"));
    dlg->offenerBlattrand = 7;
    dlg->OKBtnClick();
    EXPECT_EQ(dlg->result(), QDialog::Accepted);

    const QByteArray b = dat();
    EXPECT_EQ(b.mid(532, 40).trimmed(), "Neues Bad");
    EXPECT_EQ(b.at(37), 'j');
    EXPECT_EQ(b.at(622), '\x0D');
    EXPECT_EQ(b.mid(616, 2), " 7");
    EXPECT_EQ(b.mid(574, 40).trimmed(), "andere   ( USA )");
    EXPECT_EQ(b.mid(618, 4), "1234");
    EXPECT_EQ(zeile(da3(), 7), "SVNORD");
    EXPECT_EQ(zeile(da3(), 8), "N");
    EXPECT_EQ(ctx.standard.StdBadName, QStringLiteral("Neues Bad"));

    const QByteArray ftp = lies(ctx.veranFolder() + QStringLiteral("ftp.std"));
    const QList<QByteArray> z = ftp.split('\n');
    EXPECT_EQ(z.value(3).trimmed(), "Background N");
    EXPECT_EQ(z.value(4).trimmed(), "lokal_Dir Export\\Kiosk\\");
    EXPECT_FALSE(ftp.contains("geheim"));
    // The password is in the shared file (scrambled) for every workstation, not in
    // this user's store.
    EXPECT_TRUE(dlg->passwortSpeicher.passwort(QStringLiteral("ftp.sv-nord.de"), QStringLiteral("nord")).isEmpty());
    EXPECT_EQ(leseFtpDatei(ctx.veranFolder() + QStringLiteral("ftp.std"), FtpPasswortSpeicher(QStringLiteral("/nirgends")))->passwort,
              QStringLiteral("geheim"));

    // The next showing loads what was saved.
    TStandardeinstellungen wieder(ctx);
    wieder.passwortSpeicher = dlg->passwortSpeicher;
    wieder.show();
    EXPECT_EQ(wieder.SpinAnzKampfgericht->value(), 13);
    EXPECT_EQ(wieder.ComboStartkartenSortiert->currentText(), QStringLiteral(" ja, aber nicht stapeln"));
    EXPECT_EQ(wieder.E_Passwort->text(), QStringLiteral("geheim"));
    EXPECT_FALSE(meldungen.anyContains(QStringLiteral("Bitte prüfen Sie die")));
}

TEST_F(Einstellungsdialog, AbbruchAndRefusedClubLeaveTheFilesAlone) {
    const QByteArray vorher = dat() + da3();
    zeige();
    dlg->EditBadName->setText(QStringLiteral("Anders"));
    dlg->Archiv->setEditText(QStringLiteral("ar 01"));
    dlg->OKBtnClick();
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_FALSE(dlg->AusgangOK);
    EXPECT_TRUE(meldungen.anyContains(QStringLiteral("Der Archivname")));
    EXPECT_EQ(dlg->Archiv->currentText(), QStringLiteral("ar 01"));
    EXPECT_EQ(dlg->Notebook->currentIndex(), 3);
    dlg->CancelBtnClick();
    EXPECT_EQ(dlg->result(), QDialog::Rejected);
    EXPECT_EQ(dat() + da3(), vorher);
    EXPECT_EQ(ctx.standard.StdBadName, QStringLiteral("Hallenbad am Park"));
}

TEST_F(Einstellungsdialog, WithoutFullAccessOnlyTheFirstPageAndNothingWritten) {
    ctx.fullAccess = false;
    const QByteArray vorher = dat() + da3();
    zeige();
    EXPECT_FALSE(dlg->Notebook->tabBar()->isEnabled());
    EXPECT_FALSE(dlg->ComboDatum->isEnabled());
    EXPECT_FALSE(dlg->SchalterHintergrundbild->isEnabled());
    dlg->ComboMenue->setCurrentIndex(1);
    dlg->OKBtnClick();
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(dat() + da3(), vorher);
    EXPECT_FALSE(QFileInfo::exists(ctx.veranFolder() + QStringLiteral("ftp.std")));
}

TEST_F(Einstellungsdialog, ReadAndWriteErrorsKeepTheDialogOpen) {
    {
        // A read error: shown, OK off, Abbruch stays.
        QFile::remove(ctx.veranFolder() + QStringLiteral("Standard.da3"));
        zeige();
        EXPECT_TRUE(meldungen.anyContains(QStringLiteral("Standard.da3")));
        EXPECT_FALSE(dlg->OKBtn->isEnabled());
        EXPECT_TRUE(dlg->CancelBtn->isEnabled());
        dlg->CancelBtnClick();
    }
    richteEin(beispiel());
    dlg = std::make_unique<TStandardeinstellungen>(ctx);
    dlg->passwortSpeicher = FtpPasswortSpeicher(dir.filePath(QStringLiteral("konfig/ftp.json")));
    zeige();
    // Standard.dat cannot be replaced: a folder stands in its way.
    const QString pfad = ctx.veranFolder() + QStringLiteral("Standard.dat");
    QFile::remove(pfad);
    QDir().mkpath(pfad);
    meldungen.shown.clear();
    dlg->OKBtnClick();
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_FALSE(dlg->AusgangOK);
    EXPECT_TRUE(meldungen.anyContains(QStringLiteral("n i c h t geschrieben")));
}

TEST_F(Einstellungsdialog, PickersAndDependentFields) {
    QDir().mkpath(ctx.dataFolder + QStringLiteral("Bilder"));
    QImage gross(1601, 800, QImage::Format_RGB32);
    gross.fill(Qt::red);
    ASSERT_TRUE(gross.save(ctx.dataFolder + QStringLiteral("Bilder/gross.bmp")));
    QImage klein(200, 100, QImage::Format_RGB32);
    klein.fill(Qt::green);
    ASSERT_TRUE(klein.save(ctx.dataFolder + QStringLiteral("Bilder/klein.jpg")));

    QString gewaehlt;
    standardeinstellungenQuellen().bildWaehlen = [&](QWidget*, const QString&) { return gewaehlt; };
    standardeinstellungenQuellen().farbeWaehlen = [](QWidget*, const QColor&) { return std::optional<QColor>(QColor(255, 0, 0)); };
    QStringList codes{QStringLiteral("USA"), QStringLiteral("CAN"), QStringLiteral("GER")};
    NationsCodeAbfrage() = [&](QWidget*) { return codes.takeFirst(); };
    zeige();
    ASSERT_TRUE(dlg->SchalterVerband->isEnabled());

    gewaehlt = ctx.dataFolder + QStringLiteral("Bilder/klein.jpg");
    dlg->SchalterHintergrundbildClick();
    EXPECT_TRUE(dlg->hintergrundbild().endsWith(QStringLiteral("klein.jpg")));
    EXPECT_FALSE(dlg->Image1->isHidden());
    gewaehlt = ctx.dataFolder + QStringLiteral("Bilder/gross.bmp");
    dlg->SchalterHintergrundbildClick();
    EXPECT_TRUE(meldungen.anyContains(QStringLiteral("zu groß")));
    EXPECT_EQ(dlg->hintergrundbild(), QStringLiteral("keinBild"));
    EXPECT_FALSE(dlg->LabelKeinBild->isHidden());

    dlg->SchalterHTMLHintergrundClick();
    EXPECT_EQ(dlg->htmlFarbe(), QColor(255, 0, 0));

    dlg->SchalterVerbandClick();
    EXPECT_EQ(dlg->Verband->currentText(), QStringLiteral("andere   ( USA )"));
    dlg->SchalterVerbandClick();
    EXPECT_EQ(dlg->Verband->currentText(), QStringLiteral("andere   ( CAN )"));
    EXPECT_EQ(dlg->Verband->count(), 71);
    dlg->SchalterVerbandClick();
    EXPECT_EQ(dlg->Verband->currentText(), QStringLiteral("DSV - Baden"));
    EXPECT_TRUE(meldungen.anyContains(QStringLiteral("Landesschwimmverband")));

    // Certificates from 5 to 3 cannot be: "bis" follows "von".
    dlg->SpinUrkundenBisPlatz->setValue(3);
    dlg->SpinUrkundenVonPlatz->setValue(5);
    EXPECT_EQ(dlg->SpinUrkundenBisPlatz->value(), 5);
    dlg->SpinMedaillenVonPlatz->setValue(4);
    dlg->SpinMedaillenBisPlatz->setValue(3);
    EXPECT_LE(dlg->SpinMedaillenVonPlatz->value(), dlg->SpinMedaillenBisPlatz->value());

    dlg->ComboNachVereinenSortiertU->setCurrentIndex(0);
    dlg->ComboNachVereinsOrtSortiertU->setCurrentIndex(0);
    dlg->ComboNachVereinenSortiertU->setCurrentIndex(1);
    EXPECT_FALSE(dlg->ComboNachVereinsOrtSortiertU->isEnabled());
    EXPECT_EQ(dlg->ComboNachVereinsOrtSortiertU->currentIndex(), 1);
    dlg->ComboStartkartenSortiert->setCurrentIndex(0);
    EXPECT_TRUE(dlg->ComboStartkartenUmgekehrteReihenfolge->isEnabled());
    dlg->ComboStartkartenSortiert->setCurrentIndex(2);
    EXPECT_FALSE(dlg->ComboStartkartenUmgekehrteReihenfolge->isEnabled());
    dlg->ComboDatensicherungen->setCurrentIndex(0);
    EXPECT_TRUE(dlg->SpinDatensicherungen->isHidden());
    dlg->ComboDatensicherungen->setCurrentIndex(1);
    EXPECT_FALSE(dlg->SpinDatensicherungen->isHidden());
    dlg->SpinBahnen->setValue(8);
    EXPECT_EQ(dlg->ComboBahnNummerierung->itemText(0), QStringLiteral(" Bahn 0 bis 7"));

    dlg->OKBtnClick();
    const QByteArray b = dat();
    EXPECT_EQ(b.mid(62, 9), "$000000FF");
    EXPECT_EQ(b.mid(382, 70).trimmed(), "keinBild");
    EXPECT_EQ(b.mid(574, 40).trimmed(), "DSV - Baden");
    EXPECT_EQ(b.mid(48, 6), "  5  5");
}

TEST_F(Einstellungsdialog, PhoneFieldsFollowTheirPageCountry) {
    zeige();
    dlg->Notebook->setCurrentIndex(2);
    dlg->AusrLand->setCurrentText(QStringLiteral("Österreich   ( AUT )"));
    dlg->AusrTelefon->setText(QStringLiteral("???"));
    dlg->AusrTelefon->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(dlg->AusrTelefon->text(), QStringLiteral("+43"));
    dlg->AusrFax->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(dlg->AusrTelefon->text(), QStringLiteral("???"));

    // A number as people write it takes the page's country prefix.
    dlg->AusrFax->setText(QStringLiteral("0221 1234567"));
    dlg->AusreMail->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_FALSE(meldungen.anyContains(QStringLiteral("internationaler Schreibweise")));
    EXPECT_EQ(dlg->AusrFax->text(), QStringLiteral("+43 221 1234567"));
    dlg->AusrFax->setFocus(Qt::TabFocusReason);
    dlg->AusrFax->setText(QStringLiteral("Büro 1234567"));
    dlg->AusreMail->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(meldungen.anyContains(QStringLiteral("internationaler Schreibweise")));
    EXPECT_TRUE(dlg->AusrFax->hasFocus());
}

// Stored countries the list lacks (venue, host and club) are shown after the list and
// written back unchanged by OK; a phone number typed meanwhile takes Germany's prefix,
// as it did before such a country was kept.
TEST_F(Einstellungsdialog, AnUnknownStoredCountryIsKept) {
    StandardDateien d = beispiel();
    d.werte.StdBadLand = QStringLiteral("Atlantis");
    d.ausrLand = QStringLiteral("Kanada   ( CAN )");
    d.verein.land = QStringLiteral("Grönland");
    richteEin(d);
    zeige();
    EXPECT_EQ(dlg->ComboBadLand->currentText(), QStringLiteral("Atlantis"));
    EXPECT_EQ(dlg->Land->currentText(), QStringLiteral("Grönland"));
    dlg->Notebook->setCurrentIndex(2);
    dlg->AusrTelefon->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    dlg->AusrTelefon->setText(QStringLiteral("0221600000"));
    dlg->AusrFax->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_FALSE(meldungen.anyContains(QStringLiteral("internationaler Schreibweise")));
    EXPECT_EQ(dlg->AusrTelefon->text(), QStringLiteral("+49 221600000"));
    dlg->OKBtnClick();
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    const QByteArray b = dat(), z = da3();
    EXPECT_TRUE(z.contains("Atlantis"));
    EXPECT_TRUE(b.contains(toCp1252(QStringLiteral("Grönland"))));
    EXPECT_TRUE(z.contains("Kanada   ( CAN )"));
    EXPECT_FALSE((b + z).contains("Deutschland   ( GER )"));
}
