#include "tstandardeinstellungen.h"

#include "aktivenarchiv.h"
#include "context.h"
#include "dialoghelfer.h"
#include "eingabefelder.h"
#include "feldart.h"
#include "hinweis.h"
#include "nationscode.h"
#include "paths.h"
#include "recordfile.h"
#include "scaling.h"
#include "telefonfeld.h"
#include "texte.h"
#include "veranstaltungsdaten.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace wellar::meet {

namespace {

const QString kMaskeIban = QStringLiteral("LL00\\ 0000\\ 0000\\ 0000\\ 9999\\ 9999\\ 9999\\ 9999;1; ");

template <typename F = QLineEdit>
F* edit(const char* name, int laenge) {
    auto* e = new F;
    e->setObjectName(QLatin1String(name));
    e->setMaxLength(laenge);
    return e;
}

QComboBox* combo(const char* name, const QStringList& eintraege) {
    auto* c = new QComboBox;
    c->setObjectName(QLatin1String(name));
    c->addItems(eintraege);
    return c;
}

QComboBox* jaNein(const char* name) { return combo(name, jaNeinListe()); }

QSpinBox* spin(const char* name, int von, int bis) {
    auto* s = new QSpinBox;
    s->setObjectName(QLatin1String(name));
    s->setRange(von, bis);
    return s;
}

QPushButton* knopf(const char* name, const QString& text) {
    auto* k = new QPushButton(text);
    k->setObjectName(QLatin1String(name));
    return k;
}

// A page: a group box of rows "label | control [| control]".
struct Seite {
    QWidget* widget = new QWidget;
    QGroupBox* gruppe;
    QGridLayout* raster;
    int zeile = 0;
    int spalte = 0;  // a second column of rows starts at 3
    Seite(const char* name, const QString& titel) {
        auto* l = new QVBoxLayout(widget);
        gruppe = new QGroupBox(titel);
        gruppe->setObjectName(QLatin1String(name));
        raster = new QGridLayout(gruppe);
        l->addWidget(gruppe);
        l->addStretch();
    }
    void neu(const QString& label, QWidget* a, QWidget* b = nullptr) { neu(new QLabel(label), a, b); }
    void neu(QWidget* label, QWidget* a, QWidget* b = nullptr) {
        raster->addWidget(label, zeile, spalte);
        raster->addWidget(a, zeile, spalte + 1);
        if (b) raster->addWidget(b, zeile, spalte + 2);
        ++zeile;
    }
};

int janeinIndex(bool ja) { return ja ? 0 : 1; }
bool istJa(const QComboBox* c) { return c->currentIndex() == 0; }

} // namespace

StandardeinstellungenQuellen& standardeinstellungenQuellen() {
    static StandardeinstellungenQuellen q{
        [](QWidget* eltern, const QString& start) {
            return QFileDialog::getOpenFileName(
                eltern, QStringLiteral("Hintergrundbild wählen"), start,
                QStringLiteral("Alle (*.gif *.jpg *.bmp *.GIF *.JPG *.BMP);;GIF-Bild (*.gif *.GIF);;"
                               "JPEG-Grafikdatei (*.jpg *.JPG);;Bitmaps (*.bmp *.BMP)"));
        },
        [](QWidget* eltern, const QColor& farbe) -> std::optional<QColor> {
            const QColor c = QColorDialog::getColor(farbe, eltern);
            if (!c.isValid()) return std::nullopt;
            return c;
        },
    };
    return q;
}

TStandardeinstellungen::TStandardeinstellungen(ProgramContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("Standardeinstellungen"));
    setWindowTitle(QStringLiteral("Standardeinstellungen"));
    // No system menu: the dialog closes through its buttons only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    Notebook = new QTabWidget;
    Notebook->setObjectName(QStringLiteral("Notebook"));
    // Every tab with its whole caption: the dialog is as wide as its tabs, which keep
    // little room beside their captions so that all eleven fit a laptop screen.
    Notebook->setElideMode(Qt::ElideNone);
    Notebook->setUsesScrollButtons(false);
    Notebook->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 4px 4px; }"));

    // ---- allgemein
    {
        Seite s("GruppeAllgemein", QString());
        ComboMeldungen = combo("ComboMeldungen", {QStringLiteral(" Anfänger"), QStringLiteral(" Standard"), QStringLiteral(" Profi")});
        s.neu(QStringLiteral("Meldungen"), ComboMeldungen);
        LabelDatum = new QLabel(QStringLiteral("Datum"));
        ComboDatum = combo("ComboDatum", {QStringLiteral(" herkömmlich  ( TT.MM.JJJJ )"), QStringLiteral(" Europa  ( JJJJ-MM-TT )")});
        s.neu(LabelDatum, ComboDatum);
        ComboMenue = combo("ComboMenue", {QStringLiteral(" Standard"), QStringLiteral(" Classic")});
        s.neu(QStringLiteral("Hauptmenü"), ComboMenue);
        ComboDatensicherungen = combo("ComboDatensicherungen", {QStringLiteral(" nie"), QStringLiteral(" nach mehr als")});
        SpinDatensicherungen = spin("SpinDatensicherungen", 1, 999);
        SpinDatensicherungen->setValue(60);
        LDatensicherungen = new QLabel(QStringLiteral("Tagen"));
        LDatensicherungen->setObjectName(QStringLiteral("LDatensicherungen"));
        auto* tage = new QWidget;
        auto* tl = new QHBoxLayout(tage);
        tl->setContentsMargins(0, 0, 0, 0);
        tl->addWidget(SpinDatensicherungen);
        tl->addWidget(LDatensicherungen);
        s.neu(QStringLiteral("Datensicherungen \nLöschung vorschlagen"), ComboDatensicherungen, tage);
        CheckNeuesteSicherung = new QCheckBox;
        CheckNeuesteSicherung->setObjectName(QStringLiteral("CheckNeuesteSicherung"));
        s.raster->addWidget(CheckNeuesteSicherung, s.zeile++, 1, 1, 2);
        SchalterHintergrundbild = knopf("SchalterHintergrundbild", QStringLiteral("Hintergrundbild wählen"));
        Button1 = knopf("Button1", QStringLiteral("kein Hintergrundbild"));
        s.raster->addWidget(SchalterHintergrundbild, s.zeile, 0);
        s.raster->addWidget(Button1, s.zeile++, 1);
        Image1 = new QLabel;
        Image1->setObjectName(QStringLiteral("Image1"));
        Image1->setFixedSize(160, 100);
        Image1->setAlignment(Qt::AlignCenter);
        LabelKeinBild = new QLabel(QStringLiteral(">> kein Bild <<"));
        LabelKeinBild->setObjectName(QStringLiteral("LabelKeinBild"));
        LabelHintergrundbild = new QLabel;
        LabelHintergrundbild->setObjectName(QStringLiteral("LabelHintergrundbild"));
        LabelHintergrundbild->setWordWrap(true);
        s.raster->addWidget(Image1, s.zeile, 0);
        s.raster->addWidget(LabelKeinBild, s.zeile, 1);
        s.raster->addWidget(LabelHintergrundbild, s.zeile++, 2);
        Notebook->addTab(s.widget, QStringLiteral("allgemein"));
    }
    // ---- Halle
    {
        Seite s("GruppeHalle", QString());
        SpinBahnen = spin("SpinBahnen", 2, 20);
        ComboBahnNummerierung = combo("ComboBahnNummerierung", bahnNummerierung(5));
        s.neu(QStringLiteral(" Anzahl der Bahnen"), SpinBahnen, ComboBahnNummerierung);
        ComboBahnlaenge = combo("ComboBahnlaenge", bahnlaengenListe());
        s.neu(QStringLiteral(" Bahnlänge"), ComboBahnlaenge);
        ComboZeitnahme = combo("ComboZeitnahme", {QStringLiteral(" Handzeit"), QStringLiteral(" Automatik"), QStringLiteral(" Halbautomatik")});
        s.neu(QStringLiteral(" Zeitnahme"), ComboZeitnahme);
        SpinTemperatur = spin("SpinTemperatur", 5, 35);
        s.neu(QStringLiteral(" Wassertemperatur"), SpinTemperatur, new QLabel(QStringLiteral("° C")));
        EditBadName = edit("EditBadName", 40);
        s.neu(QStringLiteral(" Wettkampfstätte   Name"), EditBadName);
        EditBadStrasse = edit("EditBadStrasse", 30);
        s.neu(QStringLiteral("Straße"), EditBadStrasse);
        EditBadPLZ = edit("EditBadPLZ", 30);
        s.neu(QStringLiteral("PLZ"), EditBadPLZ);
        EditBadOrt = edit("EditBadOrt", 30);
        s.neu(QStringLiteral("Ort"), EditBadOrt);
        ComboBadLand = combo("ComboBadLand", laenderListe());
        s.neu(QStringLiteral("Land"), ComboBadLand);
        EditBadTelefon = edit("EditBadTelefon", 30);
        s.neu(QStringLiteral("Telefon"), EditBadTelefon);
        Notebook->addTab(s.widget, QStringLiteral("   Halle   "));
    }
    // ---- Ausrichter
    {
        Seite s("GruppeAusrichter", QString());
        EditVeranstalter = edit("EditVeranstalter", 40);
        s.neu(QStringLiteral(" Veranstalter"), EditVeranstalter);
        EditAusrichter = edit("EditAusrichter", 40);
        s.neu(QStringLiteral(" Ausrichter"), EditAusrichter);
        AusrPartner = edit("AusrPartner", 30);
        s.neu(QStringLiteral("Ansprechpartner"), AusrPartner);
        AusrStrasse = edit("AusrStrasse", 30);
        s.neu(QStringLiteral("Straße"), AusrStrasse);
        AusrPLZ = edit("AusrPLZ", 30);
        s.neu(QStringLiteral("PLZ"), AusrPLZ);
        AusrOrt = edit("AusrOrt", 30);
        s.neu(QStringLiteral("Wohnort"), AusrOrt);
        AusrLand = combo("AusrLand", laenderListe());
        AusrLand->setCurrentIndex(kLandDeutschland);
        s.neu(QStringLiteral("Land"), AusrLand);
        AusrTelefon = edit("AusrTelefon", 30);
        s.neu(QStringLiteral("Telefon"), AusrTelefon);
        AusrFax = edit("AusrFax", 30);
        s.neu(QStringLiteral("Fax"), AusrFax);
        AusreMail = edit("AusreMail", 60);
        s.neu(QStringLiteral("E-Mail"), AusreMail);
        Label40 = new QLabel;
        Label40->setObjectName(QStringLiteral("Label40"));
        EditKontoinhaber = edit("EditKontoinhaber", 40);
        s.neu(Label40, new QLabel(QStringLiteral(" Kontoinhaber ")), EditKontoinhaber);
        EditIBAN = edit("EditIBAN", 39);
        BitBtn1 = knopf("BitBtn1", QStringLiteral("X"));
        BitBtn1->setToolTip(QStringLiteral("IBAN löschen"));
        s.neu(QStringLiteral(" IBAN"), EditIBAN, BitBtn1);
        EditBIC = edit("EditBIC", 11);
        s.neu(QStringLiteral(" BIC"), EditBIC);
        Notebook->addTab(s.widget, QStringLiteral("Ausrichter"));
    }
    // ---- Verein
    {
        Seite s("GruppeVerein", QStringLiteral("Standardverein"));
        VBezeichnung = edit("VBezeichnung", 20);
        s.neu(QStringLiteral("Bezeichnung"), VBezeichnung);
        VLangname = edit("VLangname", 50);
        s.neu(QStringLiteral("Langname"), VLangname);
        VOrt = edit("VOrt", 20);
        s.neu(QStringLiteral("Vereinsort"), VOrt);
        VSchluessel = edit("VSchluessel", 4);
        s.neu(QStringLiteral("SG-Schlüssel"), VSchluessel);
        Verband = combo("Verband", verbandsListe());
        SchalterVerband = knopf("SchalterVerband", QStringLiteral("Verband"));
        s.neu(SchalterVerband, Verband);
        Kennziffer = edit<ui::Wertfeld>("Kennziffer", 4);
        s.neu(QStringLiteral("Kennziffer"), Kennziffer);
        Archiv = new QComboBox;
        Archiv->setObjectName(QStringLiteral("Archiv"));
        Archiv->setEditable(true);
        Archiv->setInsertPolicy(QComboBox::NoInsert);
        Archiv->lineEdit()->setMaxLength(20);
        s.neu(QStringLiteral("Archivname"), Archiv);
        // The contact beside the club: the page fits a laptop screen without scrolling.
        s.spalte = 3;
        s.zeile = 0;
        Partner = edit("Partner", 30);
        s.neu(QStringLiteral("Ansprechpartner   Name"), Partner);
        Strasse = edit("Strasse", 30);
        s.neu(QStringLiteral("Straße"), Strasse);
        PLZ = edit("PLZ", 30);
        s.neu(QStringLiteral("PLZ"), PLZ);
        Ort = edit("Ort", 30);
        s.neu(QStringLiteral("Wohnort"), Ort);
        Land = combo("Land", laenderListe());
        Land->setCurrentIndex(kLandDeutschland);
        s.neu(QStringLiteral("Land"), Land);
        Telefon = edit("Telefon", 30);
        s.neu(QStringLiteral("Telefon"), Telefon);
        Fax = edit("Fax", 30);
        s.neu(QStringLiteral("Fax"), Fax);
        eMail = edit("eMail", 40);
        s.neu(QStringLiteral("E-Mail"), eMail);
        Notebook->addTab(s.widget, QStringLiteral(" Verein "));
    }
    // ---- Ausdruck 1
    {
        Seite s("GruppeAusdruck1", QString());
        SpinKopien = spin("SpinKopien", 1, 250);
        s.neu(QStringLiteral("Kopien"), SpinKopien);
        ComboSGSchluessel = jaNein("ComboSGSchluessel");
        s.neu(QStringLiteral("SG-Schlüssel"), ComboSGSchluessel);
        ComboVornamenNachVorne = jaNein("ComboVornamenNachVorne");
        s.neu(QStringLiteral("Vornamen nach vorne"), ComboVornamenNachVorne);
        ComboAltersklasse = jaNein("ComboAltersklasse");
        s.neu(QStringLiteral("Angabe der Altersklasse\n( Meldeergebnis / Protokoll )"), ComboAltersklasse);
        SpinDruckPosition = spin("SpinDruckPosition", 0, 9);
        s.neu(QStringLiteral("Druckposition"), SpinDruckPosition,
              new QLabel(QStringLiteral("mm nach unten\n(der ganzen Seite)")));
        SpinUntererRand = spin("SpinUntererRand", 0, 15);
        s.neu(QStringLiteral("unterer Schreibrand"), SpinUntererRand,
              new QLabel(QStringLiteral("mm nach oben\n(incl. evtl. Werbung)")));
        ComboWkFolgeAbschnitt = jaNein("ComboWkFolgeAbschnitt");
        s.neu(QStringLiteral("Wk-Folge am Abschnitts-Beginn "), ComboWkFolgeAbschnitt);
        Notebook->addTab(s.widget, QStringLiteral("Ausdruck 1"));
    }
    // ---- Ausdruck 2
    {
        Seite s("GruppeAusdruck2", QString());
        ComboStartkartenformular = combo("ComboStartkartenformular", startkartenformulare());
        s.neu(QStringLiteral("Startkarten\nFormular"), ComboStartkartenformular);
        ComboStartkartenLeereBahnen = jaNein("ComboStartkartenLeereBahnen");
        s.neu(QStringLiteral("leere Bahnen ausdrucken"), ComboStartkartenLeereBahnen);
        ComboStartkartenSortiert = combo("ComboStartkartenSortiert", startkartenSortierung());
        s.neu(QStringLiteral("nach Bahnen sortiert"), ComboStartkartenSortiert);
        LabelUmgekehrteReihenfolge = new QLabel(QStringLiteral("umgekehrte Reihenfolge"));
        ComboStartkartenUmgekehrteReihenfolge = jaNein("ComboStartkartenUmgekehrteReihenfolge");
        s.neu(LabelUmgekehrteReihenfolge, ComboStartkartenUmgekehrteReihenfolge);
        ComboLaufanzahl = jaNein("ComboLaufanzahl");
        s.neu(QStringLiteral("Angabe der Laufanzahl\n( Meldungsliste / Meldeergebnis ) "), ComboLaufanzahl);
        ComboUhrzeit = jaNein("ComboUhrzeit");
        s.neu(QStringLiteral("Angabe der Uhrzeit\n( Meldeergebnis ) "), ComboUhrzeit);
        ComboLauf2Fuellen = jaNein("ComboLauf2Fuellen");
        s.neu(QStringLiteral("Sortieren des Meldeergebnisses\nLauf 2 möglichst füllen "), ComboLauf2Fuellen);
        Notebook->addTab(s.widget, QStringLiteral("Ausdruck 2"));
    }
    // ---- Ausdruck 3
    {
        Seite s("GruppeAusdruck3", QString());
        SpinRanglisteBisPlatz = spin("SpinRanglisteBisPlatz", 1, 100);
        s.neu(QStringLiteral("Rangliste   bis Platz Nr."), SpinRanglisteBisPlatz);
        SpinRanglisteNurBeste = spin("SpinRanglisteNurBeste", 0, 20);
        s.neu(QStringLiteral("die besten Ergebnisse\n( 0 = alle Ergebnisse )"), SpinRanglisteNurBeste);
        ComboProtokollLAPZeiten = jaNein("ComboProtokollLAPZeiten");
        s.neu(QStringLiteral("Protokoll   Angabe der LAP-Zeiten"), ComboProtokollLAPZeiten);
        ComboStaffelalter = jaNein("ComboStaffelalter");
        s.neu(QStringLiteral("Angabe des Staffelalters"), ComboStaffelalter);
        ComboNASTsperren = jaNein("ComboNASTsperren");
        s.neu(QStringLiteral("\"n.a.St.\" für den Rest des Abschnitts sperren"), ComboNASTsperren);
        ComboProtokollSortieren = jaNein("ComboProtokollSortieren");
        s.neu(QStringLiteral("Sortieren des Protokolls\nbeim Ausdruck des Protokolls aktivieren"), ComboProtokollSortieren);
        SpinAnzKampfgericht = spin("SpinAnzKampfgericht", 10, 99);
        s.neu(QStringLiteral("Kampfgericht   max. Einsatzpositionen"), SpinAnzKampfgericht);
        SpinZeitstempel = spin("SpinZeitstempel", 1, 20);
        SpinZeitstempel->setValue(5);
        s.neu(QStringLiteral("Nehme als Zeitstempel Maschinenzeit plus"), SpinZeitstempel, new QLabel(QStringLiteral("Minuten")));
        ComboDistanzProStaffelteilnehmer = jaNein("ComboDistanzProStaffelteilnehmer");
        s.neu(QStringLiteral("Distanz pro Staffelteilnehmer"), ComboDistanzProStaffelteilnehmer);
        Notebook->addTab(s.widget, QStringLiteral("Ausdruck 3"));
    }
    // ---- Urkunden/Medaillen
    {
        Seite s("GruppeUrkunden", QString());
        SpinUrkundenVonPlatz = spin("SpinUrkundenVonPlatz", 1, 999);
        SpinUrkundenBisPlatz = spin("SpinUrkundenBisPlatz", 1, 999);
        s.neu(QStringLiteral(" Urkunden aus  Wettkämpfen  oder der  Rangliste     von Platz"), SpinUrkundenVonPlatz,
              SpinUrkundenBisPlatz);
        ComboUrkundenENM = jaNein("ComboUrkundenENM");
        s.neu(QStringLiteral("bei ENM"), ComboUrkundenENM);
        ComboNachVereinenSortiertU = jaNein("ComboNachVereinenSortiertU");
        s.neu(QStringLiteral("nach Vereinen sortiert"), ComboNachVereinenSortiertU);
        ComboNachVereinsOrtSortiertU = jaNein("ComboNachVereinsOrtSortiertU");
        s.neu(QStringLiteral("und nach Vereinsort"), ComboNachVereinsOrtSortiertU);
        ComboDirektausdruckU = jaNein("ComboDirektausdruckU");
        s.neu(QStringLiteral("Direktausdruck"), ComboDirektausdruckU);
        SpinMedaillenVonPlatz = spin("SpinMedaillenVonPlatz", 1, 999);
        SpinMedaillenBisPlatz = spin("SpinMedaillenBisPlatz", 1, 999);
        s.neu(QStringLiteral(" Medaillen aus  Wettkämpfen  oder der  Rangliste     von Platz"), SpinMedaillenVonPlatz,
              SpinMedaillenBisPlatz);
        ComboMedaillenENM = jaNein("ComboMedaillenENM");
        s.neu(QStringLiteral("bei ENM"), ComboMedaillenENM);
        ComboNachVereinenSortiertM = jaNein("ComboNachVereinenSortiertM");
        s.neu(QStringLiteral("nach Vereinen sortiert"), ComboNachVereinenSortiertM);
        ComboNachVereinsOrtSortiertM = jaNein("ComboNachVereinsOrtSortiertM");
        s.neu(QStringLiteral("und nach Vereinsort"), ComboNachVereinsOrtSortiertM);
        Notebook->addTab(s.widget, QStringLiteral("Urkunden/Medaillen"));
    }
    // ---- Export
    {
        Seite s("GruppeExport", QString());
        ComboDatensatz = combo("ComboDatensatz", {QStringLiteral(" CorelDraw"), QStringLiteral(" Textverarbeitung")});
        s.neu(QStringLiteral("Datensatz-Form"), ComboDatensatz);
        ComboZeichensatz = combo("ComboZeichensatz", {QStringLiteral(" ANSI-Zeichensatz"), QStringLiteral(" ASCII-Zeichensatz 437"),
                                                      QStringLiteral(" ASCII-Zeichensatz 850")});
        s.neu(QStringLiteral("Zeichensatz"), ComboZeichensatz);
        Notebook->addTab(s.widget, QStringLiteral(" Export "));
    }
    // ---- HTML
    {
        Seite s("GruppeHTML", QString());
        const auto form = [](const char* name) {
            auto* f = new QFrame;
            f->setObjectName(QLatin1String(name));
            f->setFixedSize(60, 24);
            f->setFrameShape(QFrame::Box);
            f->setAutoFillBackground(true);
            return f;
        };
        HTMLHintergrund = form("HTMLHintergrund");
        SchalterHTMLHintergrund = knopf("SchalterHTMLHintergrund", QStringLiteral("Seiten-Hintergrund"));
        s.neu(SchalterHTMLHintergrund, HTMLHintergrund);
        HTMLBannerHintergrund = form("HTMLBannerHintergrund");
        SchalterHTMLWerbeHintergrund = knopf("SchalterHTMLWerbeHintergrund", QStringLiteral("Werbebanner-Hintergrund"));
        s.neu(SchalterHTMLWerbeHintergrund, HTMLBannerHintergrund);
        ComboWerbebanner = jaNein("ComboWerbebanner");
        s.neu(QStringLiteral(" Werbebanner einbinden"), ComboWerbebanner);
        Notebook->addTab(s.widget, QStringLiteral("  HTML  "));
    }
    // ---- Homepage
    {
        Seite s("GruppeHomepage", QStringLiteral(" ftp-Zugangsdaten "));
        const auto schloss = [](const char* name) {
            auto* b = new QToolButton;
            b->setObjectName(QLatin1String(name));
            b->setCheckable(true);
            b->setChecked(true);
            b->setText(QStringLiteral("*"));
            return b;
        };
        E_Host = edit("E_Host", 80);
        s.neu(QStringLiteral(" Host-Name"), E_Host);
        E_User = edit("E_User", 80);
        E_User->setEchoMode(QLineEdit::Password);
        SpeedButton1 = schloss("SpeedButton1");
        s.neu(QStringLiteral(" Benutzername"), E_User, SpeedButton1);
        E_Passwort = edit("E_Passwort", 80);
        E_Passwort->setEchoMode(QLineEdit::Password);
        SpeedButton2 = schloss("SpeedButton2");
        s.neu(QStringLiteral(" Passwort"), E_Passwort, SpeedButton2);
        E_Port = edit<ui::Wertfeld>("E_Port", 5);
        E_Port->setText(QStringLiteral("21"));
        s.neu(QStringLiteral(" Port"), E_Port);
        E_Verzeichnis = edit("E_Verzeichnis", 80);
        s.neu(QStringLiteral(" Ziel-Verzeichnis"), E_Verzeichnis);
        ftp = new QRadioButton(QStringLiteral("ftp"));
        ftp->setObjectName(QStringLiteral("ftp"));
        sftp = new QRadioButton(QStringLiteral("sftp"));
        sftp->setObjectName(QStringLiteral("sftp"));
        ftps = new QRadioButton(QStringLiteral("ftps"));
        ftps->setObjectName(QStringLiteral("ftps"));
        ftp->setChecked(true);
        s.neu(QStringLiteral(" Protokoll"), ftp, sftp);
        s.neu(QString(), ftps);
        Notebook->addTab(s.widget, QStringLiteral("Homepage"));
    }

    auto* knoepfe = new QHBoxLayout;
    OKBtn = knopf("OKBtn", QString());
    CancelBtn = knopf("CancelBtn", QString());
    HelpBtn = knopf("HelpBtn", QString());
    ui::setzeSchalterKind(OKBtn, skOK);
    ui::setzeSchalterKind(CancelBtn, skAbbruch);
    ui::setzeSchalterKind(HelpBtn, skHilfe);
    OKBtn->setText(QStringLiteral("&OK"));
    CancelBtn->setText(QStringLiteral("&Abbruch"));
    for (QPushButton* k : {OKBtn, CancelBtn, HelpBtn}) k->setAutoDefault(false);
    knoepfe->addStretch();
    knoepfe->addWidget(OKBtn);
    knoepfe->addWidget(CancelBtn);
    knoepfe->addWidget(HelpBtn);
    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(Notebook, 1);
    haupt->addLayout(knoepfe);

    // Separators of the federation list cannot be chosen.
    if (auto* modell = qobject_cast<QStandardItemModel*>(Verband->model()))
        for (int i = 0; i < Verband->count(); ++i)
            if (Verband->itemText(i) == kVerbandTrenner) modell->item(i)->setEnabled(false);

    connect(OKBtn, &QPushButton::clicked, this, &TStandardeinstellungen::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TStandardeinstellungen::CancelBtnClick);
    connect(HelpBtn, &QPushButton::clicked, this, &TStandardeinstellungen::HelpBtnClick);
    connect(SchalterVerband, &QPushButton::clicked, this, &TStandardeinstellungen::SchalterVerbandClick);
    connect(SchalterHintergrundbild, &QPushButton::clicked, this, &TStandardeinstellungen::SchalterHintergrundbildClick);
    connect(Button1, &QPushButton::clicked, this, &TStandardeinstellungen::Button1Click);
    connect(SchalterHTMLHintergrund, &QPushButton::clicked, this, &TStandardeinstellungen::SchalterHTMLHintergrundClick);
    connect(SchalterHTMLWerbeHintergrund, &QPushButton::clicked, this,
            &TStandardeinstellungen::SchalterHTMLWerbeHintergrundClick);
    connect(SpinUrkundenVonPlatz, &QSpinBox::valueChanged, this, &TStandardeinstellungen::SpinUrkundenVonPlatzChange);
    connect(SpinUrkundenBisPlatz, &QSpinBox::valueChanged, this, &TStandardeinstellungen::SpinUrkundenBisPlatzChange);
    connect(SpinMedaillenVonPlatz, &QSpinBox::valueChanged, this, &TStandardeinstellungen::SpinMedaillenVonPlatzChange);
    connect(SpinMedaillenBisPlatz, &QSpinBox::valueChanged, this, &TStandardeinstellungen::SpinMedaillenBisPlatzChange);
    connect(ComboNachVereinenSortiertU, &QComboBox::currentIndexChanged, this,
            &TStandardeinstellungen::ComboNachVereinenSortiertUChange);
    connect(ComboNachVereinenSortiertM, &QComboBox::currentIndexChanged, this,
            &TStandardeinstellungen::ComboNachVereinenSortiertMChange);
    connect(ComboStartkartenSortiert, &QComboBox::currentIndexChanged, this,
            &TStandardeinstellungen::ComboStartkartenSortiertChange);
    connect(ComboDatensicherungen, &QComboBox::currentIndexChanged, this,
            &TStandardeinstellungen::ComboDatensicherungenChange);
    connect(ComboDirektausdruckU, &QComboBox::activated, this, &TStandardeinstellungen::ComboDirektausdruckUChange);
    connect(SpinBahnen, &QSpinBox::valueChanged, this, &TStandardeinstellungen::SpinBahnenChange);
    connect(SpinDatensicherungen, &QSpinBox::editingFinished, this, &TStandardeinstellungen::SpinDatensicherungenExit);
    connect(BitBtn1, &QPushButton::clicked, this, &TStandardeinstellungen::BitBtn1Click);
    connect(SpeedButton1, &QToolButton::toggled, this, &TStandardeinstellungen::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::toggled, this, &TStandardeinstellungen::SpeedButton2Click);
    deklariereFelder();
    ComboDatensicherungenChange();
    setzeFarbe(HTMLHintergrund, htmlFarbe_);
    setzeFarbe(HTMLBannerHintergrund, bannerFarbe_);
}

void TStandardeinstellungen::Scalieren() {
    ui::Scalieren(this);
    const auto bild = [](QAbstractButton* k, const char* datei) {
        const QString pfad = ui::viewSizeDatei(QLatin1String(datei));
        if (!pfad.isEmpty() && ui::ladeSchalterBild(k, pfad)) k->setText(QString());
    };
    bild(BitBtn1, "no_klein.bmp");
    bild(SpeedButton1, "schloss.bmp");
    bild(SpeedButton2, "schloss.bmp");
    const int h = ComboBadLand->sizeHint().height() + 2;
    BitBtn1->setFixedSize(h, h);
}

// ------------------------------------------------------------------ values

std::optional<StandardMaske> TStandardeinstellungen::maske() {
    const auto kennziffer = Kennziffer->wert();
    if (!kennziffer) return std::nullopt;
    StandardMaske m;
    m.meldungen = ComboMeldungen->currentIndex();
    m.datum = ComboDatum->currentIndex();
    m.menue = ComboMenue->currentIndex();
    m.datensicherungen = ComboDatensicherungen->currentIndex();
    m.sicherungTage = SpinDatensicherungen->value();
    m.neuesteIgnorieren = CheckNeuesteSicherung->isChecked();
    m.hintergrundbild = bildPfad_;
    m.bahnen = SpinBahnen->value();
    m.bahnNummerierung = ComboBahnNummerierung->currentIndex();
    m.bahnlaenge = ComboBahnlaenge->currentIndex();
    m.zeitnahme = ComboZeitnahme->currentIndex();
    m.temperatur = SpinTemperatur->value();
    m.badName = EditBadName->text();
    m.badStrasse = EditBadStrasse->text();
    m.badPLZ = EditBadPLZ->text();
    m.badOrt = EditBadOrt->text();
    m.badLand = ComboBadLand->currentIndex();
    if (m.badLand >= int(laenderListe().size())) m.badLandUnbekannt = ComboBadLand->currentText();
    m.badTelefon = EditBadTelefon->text();
    m.veranstalter = EditVeranstalter->text();
    m.ausrichter = EditAusrichter->text();
    m.ausrPartner = AusrPartner->text();
    m.ausrStrasse = AusrStrasse->text();
    m.ausrPLZ = AusrPLZ->text();
    m.ausrOrt = AusrOrt->text();
    m.ausrLand = AusrLand->currentIndex();
    if (m.ausrLand >= int(laenderListe().size())) m.ausrLandUnbekannt = AusrLand->currentText();
    m.ausrTelefon = AusrTelefon->text();
    m.ausrFax = AusrFax->text();
    m.ausrEMail = AusreMail->text();
    m.kontoinhaber = EditKontoinhaber->text();
    m.iban = EditIBAN->text();
    m.bic = EditBIC->text();
    m.vBezeichnung = VBezeichnung->text();
    m.vLangname = VLangname->text();
    m.vOrt = VOrt->text();
    m.vSchluessel = VSchluessel->text();
    m.verband = Verband->currentText();
    m.kennziffer = *kennziffer;
    m.archiv = Archiv->currentText();
    m.partner = Partner->text();
    m.strasse = Strasse->text();
    m.plz = PLZ->text();
    m.ort = Ort->text();
    m.land = Land->currentIndex();
    if (m.land >= int(laenderListe().size())) m.landUnbekannt = Land->currentText();
    m.telefon = Telefon->text();
    m.fax = Fax->text();
    m.eMail = eMail->text();
    m.kopien = SpinKopien->value();
    m.sgSchluessel = istJa(ComboSGSchluessel);
    m.vornamenNachVorne = istJa(ComboVornamenNachVorne);
    m.altersklasse = istJa(ComboAltersklasse);
    m.druckPosition = SpinDruckPosition->value();
    m.untererRand = SpinUntererRand->value();
    m.wkFolgeAbschnitt = istJa(ComboWkFolgeAbschnitt);
    m.startkartenformular = ComboStartkartenformular->currentIndex();
    m.leereBahnen = istJa(ComboStartkartenLeereBahnen);
    m.startkartenSortiert = ComboStartkartenSortiert->currentIndex();
    m.umgekehrt = istJa(ComboStartkartenUmgekehrteReihenfolge);
    m.laufanzahl = istJa(ComboLaufanzahl);
    m.uhrzeit = istJa(ComboUhrzeit);
    m.lauf2Fuellen = istJa(ComboLauf2Fuellen);
    m.ranglisteBisPlatz = SpinRanglisteBisPlatz->value();
    m.ranglisteNurBeste = SpinRanglisteNurBeste->value();
    m.lapZeiten = istJa(ComboProtokollLAPZeiten);
    m.staffelalter = istJa(ComboStaffelalter);
    m.naStSperren = istJa(ComboNASTsperren);
    m.protokollSortieren = istJa(ComboProtokollSortieren);
    m.kampfgericht = SpinAnzKampfgericht->value();
    m.zeitstempel = SpinZeitstempel->value();
    m.distanzProStaffelteilnehmer = istJa(ComboDistanzProStaffelteilnehmer);
    m.urkundenVon = SpinUrkundenVonPlatz->value();
    m.urkundenBis = SpinUrkundenBisPlatz->value();
    m.urkundenENM = istJa(ComboUrkundenENM);
    m.urkundenVereine = istJa(ComboNachVereinenSortiertU);
    m.urkundenVereinsort = istJa(ComboNachVereinsOrtSortiertU);
    m.direktausdruck = istJa(ComboDirektausdruckU);
    m.medaillenVon = SpinMedaillenVonPlatz->value();
    m.medaillenBis = SpinMedaillenBisPlatz->value();
    m.medaillenENM = istJa(ComboMedaillenENM);
    m.medaillenVereine = istJa(ComboNachVereinenSortiertM);
    m.medaillenVereinsort = istJa(ComboNachVereinsOrtSortiertM);
    m.datensatz = ComboDatensatz->currentIndex();
    m.zeichensatz = ComboZeichensatz->currentIndex();
    m.htmlHintergrund = htmlFarbe_;
    m.bannerHintergrund = bannerFarbe_;
    m.werbebanner = istJa(ComboWerbebanner);
    return m;
}

void TStandardeinstellungen::setzeMaske(const StandardMaske& m) {
    const auto jn = [](QComboBox* c, bool ja) { c->setCurrentIndex(janeinIndex(ja)); };
    const auto liste = [](QComboBox* c, int i) {
        if (i >= 0 && i < c->count()) c->setCurrentIndex(i);
    };
    // A stored country the list lacks is offered after the list and chosen.
    const auto land = [&liste](QComboBox* c, int i, const QString& unbekannt) {
        while (c->count() > laenderListe().size()) c->removeItem(c->count() - 1);
        if (i >= int(laenderListe().size()) && !TrimBlanks(unbekannt).isEmpty()) {
            c->addItem(unbekannt);
            c->setCurrentIndex(c->count() - 1);
            return;
        }
        liste(c, i);
    };
    liste(ComboMeldungen, m.meldungen);
    liste(ComboDatum, m.datum);
    liste(ComboMenue, m.menue);
    SpinDatensicherungen->setValue(m.sicherungTage);
    CheckNeuesteSicherung->setChecked(m.neuesteIgnorieren);
    liste(ComboDatensicherungen, m.datensicherungen);
    ComboDatensicherungenChange();
    bildPfad_ = m.hintergrundbild;

    SpinBahnen->setValue(m.bahnen);
    SpinBahnenChange();
    liste(ComboBahnNummerierung, m.bahnNummerierung);
    liste(ComboBahnlaenge, m.bahnlaenge);
    liste(ComboZeitnahme, m.zeitnahme);
    SpinTemperatur->setValue(m.temperatur);
    EditBadName->setText(m.badName);
    EditBadStrasse->setText(m.badStrasse);
    EditBadPLZ->setText(m.badPLZ);
    EditBadOrt->setText(m.badOrt);
    land(ComboBadLand, m.badLand, m.badLandUnbekannt);
    EditBadTelefon->setText(m.badTelefon);

    EditVeranstalter->setText(m.veranstalter);
    EditAusrichter->setText(m.ausrichter);
    AusrPartner->setText(m.ausrPartner);
    AusrStrasse->setText(m.ausrStrasse);
    AusrPLZ->setText(m.ausrPLZ);
    AusrOrt->setText(m.ausrOrt);
    land(AusrLand, m.ausrLand, m.ausrLandUnbekannt);
    AusrTelefon->setText(m.ausrTelefon);
    AusrFax->setText(m.ausrFax);
    AusreMail->setText(m.ausrEMail);
    EditKontoinhaber->setText(m.kontoinhaber);
    EditIBAN->setText(m.iban);
    EditBIC->setText(m.bic);

    VBezeichnung->setText(m.vBezeichnung);
    VLangname->setText(m.vLangname);
    VOrt->setText(m.vOrt);
    VSchluessel->setText(m.vSchluessel);
    setzeVerband(m.verband);
    Kennziffer->setText(m.kennziffer);
    Archiv->setCurrentIndex(-1);
    Archiv->setEditText(m.archiv);
    Partner->setText(m.partner);
    Strasse->setText(m.strasse);
    PLZ->setText(m.plz);
    Ort->setText(m.ort);
    land(Land, m.land, m.landUnbekannt);
    Telefon->setText(m.telefon);
    Fax->setText(m.fax);
    eMail->setText(m.eMail);

    SpinKopien->setValue(m.kopien);
    jn(ComboSGSchluessel, m.sgSchluessel);
    jn(ComboVornamenNachVorne, m.vornamenNachVorne);
    jn(ComboAltersklasse, m.altersklasse);
    SpinDruckPosition->setValue(m.druckPosition);
    SpinUntererRand->setValue(m.untererRand);
    jn(ComboWkFolgeAbschnitt, m.wkFolgeAbschnitt);

    liste(ComboStartkartenformular, m.startkartenformular);
    jn(ComboStartkartenLeereBahnen, m.leereBahnen);
    liste(ComboStartkartenSortiert, m.startkartenSortiert);
    jn(ComboStartkartenUmgekehrteReihenfolge, m.umgekehrt);
    ComboStartkartenSortiertChange();
    jn(ComboLaufanzahl, m.laufanzahl);
    jn(ComboUhrzeit, m.uhrzeit);
    jn(ComboLauf2Fuellen, m.lauf2Fuellen);

    SpinRanglisteBisPlatz->setValue(m.ranglisteBisPlatz);
    SpinRanglisteNurBeste->setMaximum(20);
    SpinRanglisteNurBeste->setValue(m.ranglisteNurBeste);
    jn(ComboProtokollLAPZeiten, m.lapZeiten);
    jn(ComboStaffelalter, m.staffelalter);
    jn(ComboNASTsperren, m.naStSperren);
    jn(ComboProtokollSortieren, m.protokollSortieren);
    SpinAnzKampfgericht->setMaximum(99);
    SpinAnzKampfgericht->setValue(m.kampfgericht);
    SpinZeitstempel->setValue(m.zeitstempel);
    jn(ComboDistanzProStaffelteilnehmer, m.distanzProStaffelteilnehmer);

    // Wide limits first, so that neither field of a range holds the other back.
    for (QSpinBox* s : {SpinUrkundenVonPlatz, SpinUrkundenBisPlatz, SpinMedaillenVonPlatz, SpinMedaillenBisPlatz})
        s->setRange(1, 999);
    SpinUrkundenVonPlatz->setValue(1);
    SpinUrkundenBisPlatz->setValue(999);
    SpinMedaillenVonPlatz->setValue(1);
    SpinMedaillenBisPlatz->setValue(999);
    SpinUrkundenBisPlatz->setValue(m.urkundenBis);
    SpinUrkundenVonPlatz->setValue(m.urkundenVon);
    SpinMedaillenBisPlatz->setValue(m.medaillenBis);
    SpinMedaillenVonPlatz->setValue(m.medaillenVon);
    jn(ComboUrkundenENM, m.urkundenENM);
    jn(ComboNachVereinsOrtSortiertU, m.urkundenVereinsort);
    jn(ComboNachVereinenSortiertU, m.urkundenVereine);
    ComboNachVereinenSortiertUChange();
    jn(ComboDirektausdruckU, m.direktausdruck);
    jn(ComboMedaillenENM, m.medaillenENM);
    jn(ComboNachVereinsOrtSortiertM, m.medaillenVereinsort);
    jn(ComboNachVereinenSortiertM, m.medaillenVereine);
    ComboNachVereinenSortiertMChange();

    liste(ComboDatensatz, m.datensatz);
    liste(ComboZeichensatz, m.zeichensatz);
    htmlFarbe_ = m.htmlHintergrund;
    bannerFarbe_ = m.bannerHintergrund;
    setzeFarbe(HTMLHintergrund, htmlFarbe_);
    setzeFarbe(HTMLBannerHintergrund, bannerFarbe_);
    jn(ComboWerbebanner, m.werbebanner);
}

void TStandardeinstellungen::setzeVerband(const QString& text) {
    const QString t = text.trimmed();
    int i = Verband->findText(t, Qt::MatchExactly);
    // A federation the list does not hold (a nation code added earlier) is added.
    if (i < 0) {
        Verband->addItem(t);
        i = Verband->count() - 1;
    }
    Verband->setCurrentIndex(i);
}

std::optional<FtpZugang> TStandardeinstellungen::ftpZugang() {
    const auto port = E_Port->wert();
    if (!port) return std::nullopt;
    FtpZugang z;
    z.host = E_Host->text().trimmed();
    z.benutzer = E_User->text().trimmed();
    z.passwort = E_Passwort->text().trimmed();
    z.verzeichnis = E_Verzeichnis->text().trimmed();
    z.port = *port;
    z.sftp = sftp->isChecked();
    z.ftps = ftps->isChecked();
    z.hintergrund = false;
    z.lokalesStammverzeichnis = QStringLiteral("Kiosk\\");
    return z;
}

// ------------------------------------------------------------------ loading

void TStandardeinstellungen::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Once per showing: the form is activated again after every message box.
    if (!aktiv_) {
        aktiv_ = true;
        FormActivate();
    }
}

void TStandardeinstellungen::done(int r) {
    aktiv_ = false;
    QDialog::done(r);
}

void TStandardeinstellungen::keyPressEvent(QKeyEvent* e) {
    // Return does not confirm: only the OK button does.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return;
    QDialog::keyPressEvent(e);
}

void TStandardeinstellungen::ladeFehler(const QString& meldung) {
    // Nothing half-loaded may be saved: OK stays off, Abbruch closes.
    zeigeFehler(meldung);
    OKBtn->setEnabled(false);
    CancelBtn->setEnabled(true);
    HelpBtn->setEnabled(true);
}

void TStandardeinstellungen::FormActivate() {
    // 1
    for (QWidget* w : std::initializer_list<QWidget*>{OKBtn, CancelBtn, HelpBtn, Notebook}) w->setEnabled(false);
    AusgangOK = false;

    // 2: the settings files are read again; a workstation without full access keeps
    // its message level.
    const int16_t stufe = ctx_.standard.MessageLevel;
    try {
        setEnabled(false);
        LiesStandardeinstellungen(ctx_, true);
        setEnabled(true);
    } catch (const MeetIoError& e) {
        setEnabled(true);
        ladeFehler(e.meldung());
        return;
    }
    if (!ctx_.fullAccess) {
        ctx_.standard.MessageLevel = stufe;
        setMeldungsStufe(stufe);
    }

    // The club, the picture and the Standard.da3 lines come from the data folder.
    try {
        geladen_ = leseStandardDateien(ctx_.veranFolder());
    } catch (const MeetIoError& e) {
        ladeFehler(e.meldung());
        return;
    }
    geladen_.werte = ctx_.standard;

    // 3-6, 9, 10
    CheckNeuesteSicherung->setText(QStringLiteral(" neueste Datensicherung\n jeder Veranstaltung ignorieren"));
    // 8: the archives of the data folder, where a new meet links its standard club.
    Archiv->clear();
    Archiv->addItems(listeAktivenarchive(ctx_));
    setzeMaske(maskeAus(geladen_));
    setEnabled(false);
    SetzeLabelHintergrundbild();
    SetzeBildvorschau();
    setEnabled(true);

    // 7
    geladenesFtpPasswort.reset();
    try {
        const auto z = leseFtpDatei(joinPath(ctx_.veranFolder(), kFtpStd), passwortSpeicher);
        if (z) {
            geladenesFtpPasswort = z->passwort;
            E_Host->setText(z->host);
            E_User->setText(z->benutzer);
            E_Passwort->setText(z->passwort);
            E_Verzeichnis->setText(z->verzeichnis);
            E_Port->setText(z->port.trimmed());
            (z->sftp ? sftp : z->ftps ? ftps : ftp)->setChecked(true);
        }
    } catch (const MeetIoError& e) {
        ladeFehler(e.meldung());
        return;
    }

    // 11
    Label40->setText(QStringLiteral(" Meldegeld-\n Konto"));
    Notebook->setCurrentIndex(0);
    for (QWidget* w : std::initializer_list<QWidget*>{OKBtn, CancelBtn, HelpBtn, Notebook}) w->setEnabled(true);
    SchalterVerband->setEnabled(bool(NationsCodeAbfrage()));

    // 12
    const bool voll = ctx_.fullAccess;
    Notebook->tabBar()->setEnabled(voll);
    LabelDatum->setEnabled(voll);
    ComboDatum->setEnabled(voll);
    SchalterHintergrundbild->setEnabled(voll);
    // The path is not for a workstation without full access.
    LabelHintergrundbild->setVisible(voll && !Image1->isHidden());
}

// ------------------------------------------------------------------ OK, Abbruch

void TStandardeinstellungen::OKBtnClick() {
    if (!VerbandExit() || !PruefeVerein()) {
        AusgangOK = false;
        return;
    }
    // Every value of a wrong form is found before anything is taken.
    const auto m = maske();
    const auto zugang = ftpZugang();
    if (!m || !zugang) {
        AusgangOK = false;
        return;
    }
    StandardDateien d = geladen_;
    uebernimmMaske(*m, d);
    // The loaded settings take the values at once (the main window reloads them after).
    const QString bild = ctx_.standard.hintergrundbild;
    ctx_.standard = d.werte;
    ctx_.standard.hintergrundbild = bild;
    setMeldungsStufe(ctx_.standard.MessageLevel);

    if (ctx_.fullAccess) {
        if (offenerBlattrand) d.untererBlattrand = uint8_t(*offenerBlattrand);
        QString fehler;
        if (!schreibeStandardDateien(ctx_.veranFolder(), d, &fehler)) {
            zeigeFehler(fehler);
            AusgangOK = false;
            return;
        }
        if (!schreibeFtpDatei(joinPath(ctx_.veranFolder(), kFtpStd), *zugang, &fehler, geladenesFtpPasswort)) {
            zeigeFehler(fehler);
            AusgangOK = false;
            return;
        }
        geladen_ = d;
    }
    AusgangOK = true;
    accept();
}

void TStandardeinstellungen::CancelBtnClick() {
    AusgangOK = true;
    reject();
}

void TStandardeinstellungen::HelpBtnClick() { ShowHelpPage(QStringLiteral("Standardeinstellungen")); }

// ------------------------------------------------------------------ checks

bool TStandardeinstellungen::PruefeVerein() {
    QString b = VBezeichnung->text();
    const bool ok = pruefeStandardverein(b, Archiv->currentText());
    if (b != VBezeichnung->text()) VBezeichnung->setText(b);
    if (!ok) {
        ZeigeMeldung(kArchivnameFehler, 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
        Notebook->setCurrentIndex(3);
        Archiv->setFocus();
    }
    return ok;
}

QComboBox* TStandardeinstellungen::landVon(QLineEdit* telefon) const {
    if (telefon == EditBadTelefon) return ComboBadLand;
    if (telefon == AusrTelefon || telefon == AusrFax) return AusrLand;
    return Land;
}

// A stored country the list lacks has no code of its own here: its numbers are taken
// as they were before it was kept, with Germany's.
QString TStandardeinstellungen::vorwahlVon(const QComboBox* land) const {
    if (land->currentIndex() >= int(laenderListe().size())) return landesVorwahl(laenderListe().at(kLandDeutschland));
    return landesVorwahl(land->currentText());
}

// Every field with its kind. A phone number entered shows the country's code in place
// of "???"; left, it is written internationally or refused with its message. Leaving
// towards Abbruch checks nothing.
void TStandardeinstellungen::deklariereFelder() {
    for (QLineEdit* f : {EditBadTelefon, AusrTelefon, AusrFax, Telefon, Fax})
        ui::deklariereTelefonfeld(f, [this, f] { return vorwahlVon(landVon(f)); },
                                  [this] { return QApplication::focusWidget() != CancelBtn; });
    ui::mitFeldschritten(VSchluessel, {}, [this] {
        VSchluesselExit();
        return true;
    });
    for (QLineEdit* f : {EditBadName, EditBadStrasse, EditBadPLZ, EditBadOrt, EditVeranstalter, EditAusrichter, AusrPartner,
                         AusrStrasse, AusrPLZ, AusrOrt, AusreMail, EditKontoinhaber, EditBIC, VBezeichnung, VLangname, VOrt,
                         VSchluessel, Partner, Strasse, PLZ, Ort, eMail, E_Host, E_User, E_Passwort, E_Verzeichnis})
        ui::deklariereFeld(f, ui::Textart::Text);
    ui::deklariereFeld(EditIBAN, ui::Textart::Text, QLatin1Char('>') + kMaskeIban);
    ui::deklariereFeld(Kennziffer, ui::Feldart::Ganzzahl, QStringLiteral("0000;1;_"));
    ui::deklariereFeld(E_Port, ui::Feldart::Ganzzahl, QStringLiteral("00999;0; "));
    ui::deklariereFeld(Archiv, ui::Textart::Text);
    for (QSpinBox* s : findChildren<QSpinBox*>()) ui::deklariereFeld(s);
}

// A separator line of the association list is no association.
bool TStandardeinstellungen::VerbandExit() {
    if (!Verband->currentText().contains(QStringLiteral("--"))) return true;
    ZeigeMeldung(QStringLiteral("Der Verband ist ungültig !"), 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
    Notebook->setCurrentIndex(3);
    Verband->setFocus();
    return false;
}

void TStandardeinstellungen::SchalterVerbandClick() {
    if (!NationsCodeAbfrage()) return;
    const QString code = NationsCodeAbfrage()(this).trimmed();
    if (code.isEmpty()) return;
    QStringList liste;
    for (int i = 0; i < Verband->count(); ++i) liste << Verband->itemText(i);
    bool hinweis = false;
    const int i = waehleNation(liste, code, hinweis);
    // The list changed only at its end ("andere" replaced or added).
    while (Verband->count() > liste.size()) Verband->removeItem(Verband->count() - 1);
    for (int k = 0; k < liste.size(); ++k)
        if (k >= Verband->count()) Verband->addItem(liste.at(k));
        else if (Verband->itemText(k) != liste.at(k)) Verband->setItemText(k, liste.at(k));
    Verband->setCurrentIndex(i);
    if (hinweis)
        ZeigeMeldung(QStringLiteral("Bitte wählen Sie den betreffenden Landesschwimmverband aus !"), 1, 1, skOK, 0, 0, 0,
                     'I', 3, mrOK, false);
}

void TStandardeinstellungen::VSchluesselExit() { VSchluessel->setText(VSchluessel->text().trimmed()); }

// ------------------------------------------------------------------ picture

void TStandardeinstellungen::SetzeLabelHintergrundbild() {
    QString name = bildPfad_.trimmed();
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    name = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    QString text = withSlash(resolvePath(joinPath(ctx_.dataFolder, QStringLiteral("Bilder")))) + name;
    // Blanks around the separators let the label wrap.
    text.replace(QLatin1Char('/'), QStringLiteral(" / "));
    LabelHintergrundbild->setText(text);
}

void TStandardeinstellungen::SetzeBildvorschau() {
    Image1->hide();
    LabelKeinBild->hide();
    LabelHintergrundbild->hide();
    const QString datei = hintergrundbildDatei(ctx_.dataFolder, bildPfad_);
    QImage bild;
    if (!datei.isEmpty()) {
        QImageReader leser(datei);
        const QSize groesse = leser.size();
        // The preview decodes nothing larger than a background may be.
        if (groesse.isValid() && groesse.width() <= 1600 && groesse.height() <= 1200) bild = leser.read();
    }
    if (bild.isNull()) {
        LabelKeinBild->show();
        return;
    }
    Image1->setPixmap(QPixmap::fromImage(bild.scaled(Image1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    Image1->show();
    LabelHintergrundbild->setVisible(ctx_.fullAccess);
}

void TStandardeinstellungen::SchalterHintergrundbildClick() {
    if (!standardeinstellungenQuellen().bildWaehlen) return;
    const QString bilder = resolvePath(joinPath(ctx_.dataFolder, QStringLiteral("Bilder")));
    const QString aktuell = hintergrundbildDatei(ctx_.dataFolder, bildPfad_);
    const QString datei = standardeinstellungenQuellen().bildWaehlen(this, aktuell.isEmpty() ? bilder : aktuell);
    if (datei.isEmpty()) return;
    const BildWahl w = pruefeHintergrundbild(ctx_.dataFolder, datei);
    if (!w.ok) {
        zeigeFehler(w.meldung);
        if (w.pfad == QStringLiteral("keinBild")) Button1Click();
        return;
    }
    setEnabled(false);
    bildPfad_ = w.pfad;
    SetzeLabelHintergrundbild();
    SetzeBildvorschau();
    setEnabled(true);
}

void TStandardeinstellungen::Button1Click() {
    bildPfad_ = QStringLiteral("keinBild");
    SetzeLabelHintergrundbild();
    SetzeBildvorschau();
}

// ------------------------------------------------------------------ colours

void TStandardeinstellungen::setzeFarbe(QFrame* form, const QColor& farbe) {
    QPalette p = form->palette();
    p.setColor(QPalette::Window, farbe);
    form->setPalette(p);
}

void TStandardeinstellungen::SchalterHTMLHintergrundClick() {
    if (!standardeinstellungenQuellen().farbeWaehlen) return;
    if (const auto c = standardeinstellungenQuellen().farbeWaehlen(this, htmlFarbe_)) {
        htmlFarbe_ = *c;
        setzeFarbe(HTMLHintergrund, htmlFarbe_);
    }
}

void TStandardeinstellungen::SchalterHTMLWerbeHintergrundClick() {
    if (!standardeinstellungenQuellen().farbeWaehlen) return;
    if (const auto c = standardeinstellungenQuellen().farbeWaehlen(this, bannerFarbe_)) {
        bannerFarbe_ = *c;
        setzeFarbe(HTMLBannerHintergrund, bannerFarbe_);
    }
}

// ------------------------------------------------------------------ place ranges

void TStandardeinstellungen::vonPlatzChange(QSpinBox* von, QSpinBox* bis) {
    const QSignalBlocker sperre(bis);
    bis->setMinimum(std::max(von->value() - 1, von->minimum()));
    if (bis->value() < von->value()) bis->setValue(von->value());
    bis->setEnabled(bis->minimum() != bis->maximum());
}

void TStandardeinstellungen::bisPlatzChange(QSpinBox* von, QSpinBox* bis) {
    const QSignalBlocker sperre(von);
    von->setMaximum(std::max(bis->value() + 1, bis->maximum()));
    if (bis->value() < von->value()) von->setValue(bis->value());
    von->setEnabled(von->minimum() != von->maximum());
}

void TStandardeinstellungen::SpinUrkundenVonPlatzChange() { vonPlatzChange(SpinUrkundenVonPlatz, SpinUrkundenBisPlatz); }
void TStandardeinstellungen::SpinUrkundenBisPlatzChange() { bisPlatzChange(SpinUrkundenVonPlatz, SpinUrkundenBisPlatz); }
void TStandardeinstellungen::SpinMedaillenVonPlatzChange() { vonPlatzChange(SpinMedaillenVonPlatz, SpinMedaillenBisPlatz); }
void TStandardeinstellungen::SpinMedaillenBisPlatzChange() { bisPlatzChange(SpinMedaillenVonPlatz, SpinMedaillenBisPlatz); }

// ------------------------------------------------------------------ dependent fields

void TStandardeinstellungen::ComboNachVereinenSortiertUChange() {
    const bool an = istJa(ComboNachVereinenSortiertU);
    ComboNachVereinsOrtSortiertU->setEnabled(an);
    if (!an) ComboNachVereinsOrtSortiertU->setCurrentIndex(1);
}

void TStandardeinstellungen::ComboNachVereinenSortiertMChange() {
    const bool an = istJa(ComboNachVereinenSortiertM);
    ComboNachVereinsOrtSortiertM->setEnabled(an);
    if (!an) ComboNachVereinsOrtSortiertM->setCurrentIndex(1);
}

void TStandardeinstellungen::ComboStartkartenSortiertChange() {
    const bool an = ComboStartkartenSortiert->currentIndex() == 0;
    ComboStartkartenUmgekehrteReihenfolge->setEnabled(an);
    LabelUmgekehrteReihenfolge->setEnabled(an);
    if (!an) ComboStartkartenUmgekehrteReihenfolge->setCurrentIndex(1);
}

void TStandardeinstellungen::ComboDatensicherungenChange() {
    const bool an = ComboDatensicherungen->currentIndex() == 1;
    SpinDatensicherungen->setVisible(an);
    LDatensicherungen->setVisible(an);
    CheckNeuesteSicherung->setVisible(an);
}

void TStandardeinstellungen::ComboDirektausdruckUChange() {
    if (!istJa(ComboDirektausdruckU))
        ZeigeMeldung(QStringLiteral("Die Deaktivierung ist nur sinnvoll,\nwenn die Daten anderweitig\nausgewertet werden sollen."),
                     1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, true);
}

void TStandardeinstellungen::SpinBahnenChange() {
    const int pos = ComboBahnNummerierung->currentIndex();
    const QStringList texte = bahnNummerierung(SpinBahnen->value());
    ComboBahnNummerierung->setItemText(0, texte.at(0));
    ComboBahnNummerierung->setItemText(1, texte.at(1));
    ComboBahnNummerierung->setCurrentIndex(pos);
}

void TStandardeinstellungen::SpinDatensicherungenExit() {
    if (SpinDatensicherungen->text().trimmed().isEmpty()) SpinDatensicherungen->setValue(SpinDatensicherungen->minimum());
}

void TStandardeinstellungen::BitBtn1Click() { EditIBAN->setText(IbanPlatzhalter); }

void TStandardeinstellungen::SpeedButton1Click() {
    E_User->setEchoMode(SpeedButton1->isChecked() ? QLineEdit::Password : QLineEdit::Normal);
}

void TStandardeinstellungen::SpeedButton2Click() {
    E_Passwort->setEchoMode(SpeedButton2->isChecked() ? QLineEdit::Password : QLineEdit::Normal);
}

void OpenStandardeinstellungen(ProgramContext& ctx, std::optional<int> offenerBlattrand, QWidget* parent) {
    TStandardeinstellungen d(ctx, parent);
    d.offenerBlattrand = offenerBlattrand;
    d.Scalieren();
    d.exec();
}

} // namespace wellar::meet
