#include "neueveranstaltung.h"

#include "context.h"
#include "dashboardprofile.h"
#include "eingabe.h"
#include "eingabefelder.h"
#include "hinweis.h"
#include "paths.h"
#include "texte.h"
#include "recordfile.h"
#include "scaling.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace wellar::meet {

namespace {

const QString kIbanPlatzhalter = QStringLiteral("XX00 0000 0000 0000 0000 00");
const QString kMaskeIban = QStringLiteral("LL00\\ 0000\\ 0000\\ 0000\\ 9999\\ 9999\\ 9999\\ 9999;1; ");
const QString kMaskePort = QStringLiteral("00999;0; ");

QString ohneFuehrendeBlanks(const QString& s) {
    int a = 0;
    while (a < s.size() && s.at(a) == QLatin1Char(' ')) ++a;
    return s.mid(a);
}

QLineEdit* edit(const char* name, int maxLaenge) {
    auto* e = new QLineEdit;
    e->setObjectName(QLatin1String(name));
    e->setMaxLength(maxLaenge);
    return e;
}

QCheckBox* check(const char* name, const QString& text) {
    auto* c = new QCheckBox(text);
    c->setObjectName(QLatin1String(name));
    return c;
}

QSpinBox* spin(const char* name, int von, int bis) {
    auto* s = new QSpinBox;
    s->setObjectName(QLatin1String(name));
    s->setRange(von, bis);
    return s;
}

QComboBox* combo(const char* name, const QStringList& eintraege) {
    auto* c = new QComboBox;
    c->setObjectName(QLatin1String(name));
    c->addItems(eintraege);
    return c;
}

QPushButton* knopf(const char* name, const QString& text) {
    auto* k = new QPushButton(text);
    k->setObjectName(QLatin1String(name));
    k->setFocusPolicy(Qt::NoFocus);
    return k;
}

QGroupBox* resetGruppe(const char* name, const QString& text, QPushButton*& schalter, const char* schalterName) {
    auto* g = new QGroupBox;
    g->setObjectName(QLatin1String(name));
    auto* l = new QVBoxLayout(g);
    auto* label = new QLabel(text);
    label->setAlignment(Qt::AlignCenter);
    l->addWidget(label);
    schalter = knopf(schalterName, QStringLiteral("neu laden"));
    l->addWidget(schalter);
    g->setVisible(false);
    return g;
}

QLabel* label(const QString& text) { return new QLabel(text); }

void setzeLand(QComboBox* c, const QString& land) { c->setCurrentIndex(landIndex(land)); }

} // namespace

NeueVeranstaltungAnbindung& neueVeranstaltungAnbindung() {
    static NeueVeranstaltungAnbindung a;
    return a;
}

TNeueVeranstaltung::TNeueVeranstaltung(ProgramContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("NeueVeranstaltung"));
    setWindowTitle(QStringLiteral("Korrektur der Veranstaltung"));
    // No system menu: the dialog closes through its buttons only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    QFont f = font();
    f.setFamily(QStringLiteral("Arial"));
    f.setBold(true);
    setFont(f);

    TabbedNotebook1 = new QTabWidget;
    TabbedNotebook1->setObjectName(QStringLiteral("TabbedNotebook1"));
    // A click on a tab takes the focus, so a start limit row left that way is known.
    TabbedNotebook1->tabBar()->setFocusPolicy(Qt::StrongFocus);

    // ---- Page 0
    {
        auto* seite = new QWidget;
        auto* l = new QVBoxLayout(seite);
        auto* titel = new QGroupBox(QStringLiteral(" &Titel der Veranstaltung "));
        auto* tl = new QVBoxLayout(titel);
        EditVeranstaltung = edit("EditVeranstaltung", 70);
        tl->addWidget(EditVeranstaltung);
        l->addWidget(titel);
        auto* dms = new QHBoxLayout;
        CheckDMS = check("CheckDMS", QStringLiteral(" &DMS-Veranstaltung"));
        MemoDMS = label(QStringLiteral("( DMS, DMS - J,        DMS - Masters )"));
        MemoDMS->setObjectName(QStringLiteral("MemoDMS"));
        dms->addWidget(CheckDMS);
        dms->addWidget(MemoDMS);
        dms->addStretch();
        l->addLayout(dms);
        DatumAendern = check("DatumAendern", QStringLiteral(" Datum &ändern"));
        DatumAendern->setEnabled(false);
        l->addWidget(DatumAendern);
        auto* ordner = new QGroupBox(QStringLiteral(" Datei-Ver&zeichnis "));
        auto* ol = new QHBoxLayout(ordner);
        StatikOrdner = label(QString());
        StatikOrdner->setObjectName(QStringLiteral("StatikOrdner"));
        EditOrdner = edit("EditOrdner", 16);
        ol->addWidget(StatikOrdner);
        ol->addWidget(EditOrdner, 1);
        l->addWidget(ordner);
        CheckFreiwasser = check("CheckFreiwasser", QStringLiteral(" &Freiwasser-Veranstaltung"));
        CheckDBS = check("CheckDBS", QStringLiteral(" DB&S-Veranstaltung"));
        l->addWidget(CheckFreiwasser);
        l->addWidget(CheckDBS);
        l->addStretch();
        TabbedNotebook1->addTab(seite, QStringLiteral("      Titel      "));
    }
    // ---- Page 1
    {
        auto* seite = new QWidget;
        auto* aussen = new QHBoxLayout(seite);
        auto* g = new QGridLayout;
        int r = 0;
        g->addWidget(label(QStringLiteral(" Wettkampfstätte")), r++, 0, 1, 2);
        EditBadName = edit("EditBadName", 40);
        g->addWidget(EditBadName, r++, 0, 1, 2);
        EditBadStrasse = edit("EditBadStrasse", 40);
        EditBadPLZ = edit("EditBadPLZ", 40);
        EditBadOrt = edit("EditBadOrt", 40);
        ComboBadLand = combo("ComboBadLand", laenderListe());
        ComboBadLand->setCurrentIndex(kLandDeutschland);
        EditBadTelefon = edit("EditBadTelefon", 40);
        for (auto [t, w] : {std::pair<QString, QWidget*>{QStringLiteral(" Straße"), EditBadStrasse},
                            {QStringLiteral(" PLZ"), EditBadPLZ},
                            {QStringLiteral(" Ort"), EditBadOrt},
                            {QStringLiteral(" Land"), ComboBadLand},
                            {QStringLiteral(" Telefon"), EditBadTelefon}}) {
            g->addWidget(label(t), r, 0);
            g->addWidget(w, r++, 1);
        }
        LabelBahnlaenge = label(QStringLiteral(" Bahnlänge"));
        ComboBahnlaenge = combo("ComboBahnlaenge", bahnlaengenListe());
        g->addWidget(LabelBahnlaenge, r, 0);
        g->addWidget(ComboBahnlaenge, r++, 1);
        LabelStartbahnen = label(QStringLiteral(" Startbahnen"));
        SpinBahnen = spin("SpinBahnen", 2, 20);
        SpinBahnen->setValue(8);
        ComboBahnNummerierung = combo("ComboBahnNummerierung", bahnNummerierung(8));
        ComboBahnNummerierung->setCurrentIndex(1);
        auto* bahnen = new QHBoxLayout;
        bahnen->addWidget(SpinBahnen);
        bahnen->addWidget(ComboBahnNummerierung);
        g->addWidget(LabelStartbahnen, r, 0);
        g->addLayout(bahnen, r++, 1);
        SpinTemperatur = spin("SpinTemperatur", 5, 35);
        SpinTemperatur->setValue(26);
        SpinTemperatur->setSuffix(QStringLiteral(" ° C"));
        // The warning comes for the value typed, not for each keystroke.
        SpinTemperatur->setKeyboardTracking(false);
        g->addWidget(label(QStringLiteral(" Wassertemperatur")), r, 0);
        g->addWidget(SpinTemperatur, r++, 1);
        ComboZeitnahme = combo("ComboZeitnahme", {QStringLiteral(" Handzeitnahme"), QStringLiteral(" automatische Zeitnahme"),
                                                  QStringLiteral(" halbautomatische Zeitnahme")});
        g->addWidget(label(QStringLiteral(" Zeitnahme")), r, 0);
        g->addWidget(ComboZeitnahme, r++, 1);
        g->setRowStretch(r, 1);
        aussen->addLayout(g, 1);
        Gruppe_Bad_reset = resetGruppe("Gruppe_Bad_reset", QStringLiteral("Wettkampfstätte\naus Standardeinstellungen"),
                                       Schalter_Bad_reset, "Schalter_Bad_reset");
        aussen->addWidget(Gruppe_Bad_reset, 0, Qt::AlignTop);
        TabbedNotebook1->addTab(seite, QStringLiteral("       Bad       "));
    }
    // ---- Page 2
    {
        auto* seite = new QWidget;
        auto* g = new QGridLayout(seite);
        int r = 0;
        const auto zeileMitSpin = [&](const QString& vor, QSpinBox* s, const QString& nach) {
            auto* h = new QHBoxLayout;
            h->addWidget(label(vor));
            h->addWidget(s);
            h->addWidget(label(nach));
            h->addStretch();
            g->addLayout(h, r++, 0, 1, 2);
        };
        SpinUntererRand = spin("SpinUntererRand", 0, 30);
        zeileMitSpin(QStringLiteral(" unterer Rand wegen Werbung"), SpinUntererRand, QStringLiteral(" mm nach oben"));
        SpinZeitstempel = spin("SpinZeitstempel", 0, 10);
        zeileMitSpin(QStringLiteral(" Zeitstempel   (Ausdruck) "), SpinZeitstempel, QStringLiteral(" mm nach links "));
        SpinIdNrAbAlter = spin("SpinIdNrAbAlter", 3, 99);
        zeileMitSpin(QStringLiteral(" deutsche Aktive benötigen ab"), SpinIdNrAbAlter, QStringLiteral(" Jahren eine ID-Nr."));
        SpinGleichmaessigkeit = spin("SpinGleichmaessigkeit", 15, 40);
        SpinGleichmaessigkeit->setPrefix(QStringLiteral(" ±  "));
        zeileMitSpin(QStringLiteral(" Abweichung der Lap-Zeiten"), SpinGleichmaessigkeit, QStringLiteral(" Prozent"));
        CheckAusdruckInEnglisch = check("CheckAusdruckInEnglisch", QStringLiteral(" Ausdruck in englischer Sprache"));
        CheckFarbdrucker = check("CheckFarbdrucker", QStringLiteral(" Ausdruck auf Farbdrucker"));
        CheckLauf2Fuellen = check("CheckLauf2Fuellen", QStringLiteral(" Lauf 2 möglichst füllen"));
        CheckAnzahlDerLaeufe = check("CheckAnzahlDerLaeufe", QStringLiteral(" Anzahl der Läufe (Meldeergebnis)"));
        CheckUhrzeitAusgabe = check("CheckUhrzeitAusgabe", QStringLiteral(" Angabe der Uhrzeit (Meldeergebnis)"));
        CheckWkFolgeAbschnitt = check("CheckWkFolgeAbschnitt", QStringLiteral(" Wk-Folge am Abschnitts-Beginn "));
        CheckDistanzProStaffelteilnehmer =
            check("CheckDistanzProStaffelteilnehmer", QStringLiteral(" Distanz pro Staffelteilteilnehmer (Protokoll)"));
        for (QWidget* w : {static_cast<QWidget*>(CheckAusdruckInEnglisch), static_cast<QWidget*>(CheckFarbdrucker),
                           static_cast<QWidget*>(CheckLauf2Fuellen), static_cast<QWidget*>(CheckAnzahlDerLaeufe),
                           static_cast<QWidget*>(CheckUhrzeitAusgabe), static_cast<QWidget*>(CheckWkFolgeAbschnitt),
                           static_cast<QWidget*>(CheckDistanzProStaffelteilnehmer)})
            g->addWidget(w, r++, 0);
        int r2 = 4;
        g->addWidget(label(QStringLiteral("Dashboard-Profil")), r2++, 1);
        ComboSpeedSchalterProfil = combo("ComboSpeedSchalterProfil", {QStringLiteral("Standard")});
        g->addWidget(ComboSpeedSchalterProfil, r2++, 1);
        LabelZwischenzeiten = label(QStringLiteral("Zwischenzeiten"));
        g->addWidget(LabelZwischenzeiten, r2++, 1);
        ComboZwischenzeiten = combo("ComboZwischenzeiten", {QStringLiteral(" jeweils nach 100 m   (Standard)"),
                                                            QStringLiteral(" jeweils nach 50 m")});
        g->addWidget(ComboZwischenzeiten, r2++, 1);
        g->addWidget(label(QStringLiteral("Angaben im WK-Titel:")), r2++, 1);
        CheckAusuebung = check("CheckAusuebung", QStringLiteral(" Ausübung  (nur Beine, ...)"));
        CheckBestenliste = check("CheckBestenliste", QStringLiteral(" WK-Gruppe  (Masters, ...)"));
        CheckVorlaufEndlauf = check("CheckVorlaufEndlauf", QStringLiteral(" Vorlauf / Endlauf"));
        g->addWidget(CheckAusuebung, r2++, 1);
        g->addWidget(CheckBestenliste, r2++, 1);
        g->addWidget(CheckVorlaufEndlauf, r2++, 1);
        auto* abweichend = new QGroupBox(QStringLiteral(" vom Standard abweichende Verzeichnisse "));
        auto* al = new QGridLayout(abweichend);
        CheckBoxImport = check("CheckBoxImport", QStringLiteral(" Import"));
        EditVerzeichnisImport = edit("EditVerzeichnisImport", 70);
        CheckBoxExport = check("CheckBoxExport", QStringLiteral(" Export"));
        EditVerzeichnisExport = edit("EditVerzeichnisExport", 70);
        CheckBoxSicherungen = check("CheckBoxSicherungen", QStringLiteral(" Sicherungen"));
        EditVerzeichnisSicherungen = edit("EditVerzeichnisSicherungen", 70);
        int ra = 0;
        for (auto [c, e] : {std::pair{CheckBoxImport, EditVerzeichnisImport}, std::pair{CheckBoxExport, EditVerzeichnisExport},
                            std::pair{CheckBoxSicherungen, EditVerzeichnisSicherungen}}) {
            al->addWidget(c, ra, 0);
            al->addWidget(e, ra++, 1);
            e->setVisible(false);
            QLineEdit* feld = e;
            connect(c, &QCheckBox::toggled, this, [feld](bool an) { feld->setVisible(an); });
        }
        g->addWidget(abweichend, std::max(r, r2), 0, 1, 2);
        g->setRowStretch(std::max(r, r2) + 1, 1);
        TabbedNotebook1->addTab(seite, QStringLiteral("   Zusätze   "));
    }
    // ---- Page 3
    {
        auto* seite = new QWidget;
        auto* aussen = new QHBoxLayout(seite);
        auto* g = new QGridLayout;
        int r = 0;
        EditVeranstalter = edit("EditVeranstalter", 40);
        EditAusrichter = edit("EditAusrichter", 40);
        EditAusrName = edit("EditAusrName", 30);
        EditAusrStrasse = edit("EditAusrStrasse", 30);
        EditAusrPLZ = edit("EditAusrPLZ", 30);
        EditAusrOrt = edit("EditAusrOrt", 30);
        EditAusrLand = combo("EditAusrLand", laenderListe());
        EditAusrLand->setCurrentIndex(kLandDeutschland);
        EditAusrTelefon = edit("EditAusrTelefon", 30);
        EditAusrFax = edit("EditAusrFax", 30);
        EditAusreMail = edit("EditAusreMail", 60);
        for (auto [t, w] : {std::pair<QString, QWidget*>{QStringLiteral(" Veranstalter"), EditVeranstalter},
                            {QStringLiteral(" Ausrichter"), EditAusrichter},
                            {QStringLiteral(" Ansprechpartner"), EditAusrName},
                            {QStringLiteral(" Straße"), EditAusrStrasse},
                            {QStringLiteral(" PLZ"), EditAusrPLZ},
                            {QStringLiteral(" Wohnort"), EditAusrOrt},
                            {QStringLiteral(" Land"), EditAusrLand},
                            {QStringLiteral(" Telefon"), EditAusrTelefon},
                            {QStringLiteral(" Fax"), EditAusrFax},
                            {QStringLiteral(" E-Mail"), EditAusreMail}}) {
            g->addWidget(label(t), r, 0);
            g->addWidget(w, r++, 1);
        }
        g->setRowStretch(r, 1);
        aussen->addLayout(g, 1);
        Gruppe_Ansprechpartner_reset =
            resetGruppe("Gruppe_Ansprechpartner_reset", QStringLiteral("Ansprechpartner\naus Standardeinstellungen"),
                        Schalter_Ansprechpartner_reset, "Schalter_Ansprechpartner_reset");
        aussen->addWidget(Gruppe_Ansprechpartner_reset, 0, Qt::AlignTop);
        TabbedNotebook1->addTab(seite, QStringLiteral("Ausrichter"));
    }
    // ---- Page 4
    {
        auto* seite = new QWidget;
        auto* aussen = new QHBoxLayout(seite);
        auto* g = new QGridLayout;
        g->addWidget(label(QStringLiteral(" Meldegeld-Konto")), 0, 0, 1, 3);
        EditIBAN = edit("EditIBAN", 40);
        EditIBAN->setInputMask(QLatin1Char('>') + ui::qtEingabemaske(kMaskeIban));
        BitBtn1 = knopf("BitBtn1", QStringLiteral("X"));
        BitBtn1->setToolTip(QStringLiteral("IBAN löschen"));
        EditBIC = edit("EditBIC", 11);
        EditKontoinhaber = edit("EditKontoinhaber", 50);
        g->addWidget(label(QStringLiteral(" IBAN")), 1, 0);
        g->addWidget(EditIBAN, 1, 1);
        g->addWidget(BitBtn1, 1, 2);
        g->addWidget(label(QStringLiteral(" BIC")), 2, 0);
        g->addWidget(EditBIC, 2, 1);
        g->addWidget(label(QStringLiteral(" Inhaber")), 3, 0);
        g->addWidget(EditKontoinhaber, 3, 1);
        g->setRowStretch(4, 1);
        aussen->addLayout(g, 1);
        Gruppe_Konto_reset = resetGruppe("Gruppe_Konto_reset", QStringLiteral("Meldegeld-Konto\naus Standardeinstellungen"),
                                         Schalter_Konto_reset, "Schalter_Konto_reset");
        aussen->addWidget(Gruppe_Konto_reset, 0, Qt::AlignTop);
        TabbedNotebook1->addTab(seite, QStringLiteral(" Meldegeld "));
        connect(EditBIC, &QLineEdit::textEdited, this, [this](const QString& t) {
            const int pos = EditBIC->cursorPosition();
            EditBIC->setText(t.toUpper());
            EditBIC->setCursorPosition(pos);
        });
    }
    // ---- Page 5 (rows built by Aufbau)
    {
        auto* seite = new QWidget;
        auto* l = new QVBoxLayout(seite);
        auto* kopf = label(QStringLiteral("maximale Starts pro Aktiver"));
        kopf->setStyleSheet(QStringLiteral("color: blue"));
        l->addWidget(kopf);
        auto* bsp = label(QStringLiteral("( z.B.  max. 6 Starts pro Tag für Aktive bis 10 Jahre )"));
        bsp->setStyleSheet(QStringLiteral("color: red"));
        l->addWidget(bsp);
        LabelStichtag = label(QString());
        LabelStichtag->setObjectName(QStringLiteral("LabelStichtag"));
        LabelStichtag->setStyleSheet(QStringLiteral("color: yellow; background: red"));
        l->addWidget(LabelStichtag);
        auto* spalten = new QHBoxLayout;
        for (const QString& t : {QStringLiteral("ältester Jahrgang"), QStringLiteral("jüngster Jahrgang"),
                                 QStringLiteral("von Abschnitt"), QStringLiteral("bis Abschnitt"),
                                 QStringLiteral("Einzel- starts"), QStringLiteral("Staffel- starts"),
                                 QStringLiteral("Einzel- & Staffel- starts")})
            spalten->addWidget(label(t));
        l->addLayout(spalten);
        ScrollBox1 = new QScrollArea;
        ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
        ScrollBox1->setWidgetResizable(true);
        l->addWidget(ScrollBox1, 1);
        l->addWidget(label(QStringLiteral(" ( 0 = unbegrenzt )")));
        TabbedNotebook1->addTab(seite, QStringLiteral("Begrenzungen"));
    }
    // ---- Page 6
    {
        auto* seite = new QWidget;
        auto* l = new QVBoxLayout(seite);
        auto* radio = new QGroupBox(QStringLiteral(" Veranlagung "));
        radio->setObjectName(QStringLiteral("RadioENM"));
        auto* rl = new QVBoxLayout(radio);
        RadioENMOffiziell = new QRadioButton(QStringLiteral("  offizielle Veranstaltung   ( Pflichtzeiten / ENM )"));
        RadioENMOffiziell->setObjectName(QStringLiteral("RadioENMOffiziell"));
        RadioENMNichtOffiziell =
            new QRadioButton(QStringLiteral("  nicht-offizielle Veranstaltung   ( Richtzeiten / RZÜ )"));
        RadioENMNichtOffiziell->setObjectName(QStringLiteral("RadioENMNichtOffiziell"));
        RadioENMOffiziell->setChecked(true);
        rl->addWidget(RadioENMOffiziell);
        rl->addWidget(RadioENMNichtOffiziell);
        l->addWidget(radio);
        CheckNegativeENMBegrenzung = check("CheckNegativeENMBegrenzung", QStringLiteral("  negative ENM-Begrenzung"));
        l->addWidget(CheckNegativeENMBegrenzung);
        LabelNegENM = label(QString());
        LabelNegENM->setObjectName(QStringLiteral("LabelNegENM"));
        LabelNegENM->setStyleSheet(QStringLiteral("color: red"));
        LabelNegENM->setVisible(false);
        l->addWidget(LabelNegENM);
        l->addWidget(label(QStringLiteral("ENM-Pflichtzeiten-Nachweise sind zulässig bei")));
        CheckENMZeit = check("CheckENMZeit", QStringLiteral("  Überschreiten der Pflichtzeit-Grenzen"));
        CheckENMDisqu = check("CheckENMDisqu", QStringLiteral("  Disqualifikation"));
        CheckENMnaSt = check("CheckENMnaSt", QStringLiteral("  nicht am Start"));
        CheckENMAufgabe = check("CheckENMAufgabe", QStringLiteral("  Aufgabe"));
        CheckENMAbmeldungGlobal = check("CheckENMAbmeldungGlobal", QStringLiteral("  Abmeldung   ( global )"));
        CheckENMAbmeldungEinzel = check("CheckENMAbmeldungEinzel", QStringLiteral("  Abmeldung   ( einzelner WK )"));
        for (QCheckBox* c : {CheckENMZeit, CheckENMDisqu, CheckENMnaSt, CheckENMAufgabe, CheckENMAbmeldungGlobal,
                             CheckENMAbmeldungEinzel})
            l->addWidget(c);
        l->addStretch();
        TabbedNotebook1->addTab(seite, QStringLiteral("     E N M     "));
        connect(CheckNegativeENMBegrenzung, &QCheckBox::toggled, LabelNegENM, &QLabel::setVisible);
    }
    // ---- Page 7
    {
        auto* seite = new QWidget;
        auto* aussen = new QHBoxLayout(seite);
        auto* l = new QVBoxLayout;
        auto* hp = new QHBoxLayout;
        hp->addWidget(label(QStringLiteral(" Veranstaltungs-\n homepage")));
        Schalter_Homepage_einrichten = knopf("Schalter_Homepage_einrichten", QStringLiteral("einrichten"));
        hp->addWidget(Schalter_Homepage_einrichten);
        hp->addWidget(label(QStringLiteral(" (alternativ zum Livetiming) ")));
        hp->addStretch();
        l->addLayout(hp);
        auto* zugang = new QGroupBox(QStringLiteral(" ftp-Zugangsdaten "));
        auto* g = new QGridLayout(zugang);
        E_Host = edit("E_Host", 80);
        E_User = edit("E_User", 80);
        E_Passwort = edit("E_Passwort", 80);
        E_Port = edit("E_Port", 5);
        E_Port->setInputMask(ui::qtEingabemaske(kMaskePort));
        E_Port->setText(QStringLiteral("21"));
        E_Verzeichnis = edit("E_Verzeichnis", 80);
        const auto schloss = [this](const char* name, QLineEdit* feld) {
            auto* b = new QToolButton;
            b->setObjectName(QLatin1String(name));
            b->setCheckable(true);
            b->setChecked(true);
            b->setText(QStringLiteral("*"));
            b->setFocusPolicy(Qt::NoFocus);
            feld->setEchoMode(QLineEdit::Password);
            connect(b, &QToolButton::toggled, this,
                    [feld](bool unten) { feld->setEchoMode(unten ? QLineEdit::Password : QLineEdit::Normal); });
            return b;
        };
        SpeedButton1 = schloss("SpeedButton1", E_User);
        SpeedButton2 = schloss("SpeedButton2", E_Passwort);
        int r = 0;
        g->addWidget(label(QStringLiteral(" Host-Name")), r, 0);
        g->addWidget(E_Host, r++, 1);
        g->addWidget(label(QStringLiteral(" Benutzername")), r, 0);
        g->addWidget(E_User, r, 1);
        g->addWidget(SpeedButton1, r++, 2);
        g->addWidget(label(QStringLiteral(" Passwort")), r, 0);
        g->addWidget(E_Passwort, r, 1);
        g->addWidget(SpeedButton2, r++, 2);
        g->addWidget(label(QStringLiteral(" Port")), r, 0);
        g->addWidget(E_Port, r++, 1);
        g->addWidget(label(QStringLiteral(" Ziel-Verzeichnis")), r, 0);
        g->addWidget(E_Verzeichnis, r++, 1);
        auto* protokoll = new QHBoxLayout;
        protokoll->addWidget(label(QStringLiteral(" Protokoll")));
        ftp = new QRadioButton(QStringLiteral("ftp"));
        ftp->setObjectName(QStringLiteral("ftp"));
        sftp = new QRadioButton(QStringLiteral("sftp"));
        sftp->setObjectName(QStringLiteral("sftp"));
        ftp->setChecked(true);
        protokoll->addWidget(ftp);
        protokoll->addWidget(sftp);
        protokoll->addStretch();
        g->addLayout(protokoll, r++, 0, 1, 3);
        l->addWidget(zugang);
        auto* upload = new QGroupBox(QStringLiteral(" ftp-Upload "));
        auto* ul = new QHBoxLayout(upload);
        CheckFtpImHintergrund = check("CheckFtpImHintergrund", QStringLiteral(" im Hintergrund"));
        ul->addWidget(CheckFtpImHintergrund);
        l->addWidget(upload);
        auto* lokal = new QHBoxLayout;
        lokal->addWidget(label(QStringLiteral(" lokales\n Stamm-Verzeichnis")));
        StatikOrdner2 = label(QString());
        StatikOrdner2->setObjectName(QStringLiteral("StatikOrdner2"));
        E_lokales_Stammverzeichnis = edit("E_lokales_Stammverzeichnis", 16);
        lokal->addWidget(StatikOrdner2);
        lokal->addWidget(E_lokales_Stammverzeichnis);
        lokal->addStretch();
        l->addLayout(lokal);
        l->addStretch();
        aussen->addLayout(l, 1);
        Gruppe_ftp_reset = resetGruppe("Gruppe_ftp_reset", QStringLiteral("ftp-Zugangsdaten\naus Standardeinstellungen"),
                                       Schalter_ftp_reset, "Schalter_ftp_reset");
        Gruppe_ftp_reset->setVisible(true);
        aussen->addWidget(Gruppe_ftp_reset, 0, Qt::AlignTop);
        TabbedNotebook1->addTab(seite, QStringLiteral(" Homepage "));
    }

    auto* speichern = new QGroupBox(QStringLiteral(" speichern "));
    auto* sl = new QVBoxLayout(speichern);
    SchalterOK = new QPushButton(QStringLiteral("&OK"));
    SchalterOK->setObjectName(QStringLiteral("SchalterOK"));
    SchalterAbbruch = new QPushButton(QStringLiteral("&Abbruch"));
    SchalterAbbruch->setObjectName(QStringLiteral("SchalterAbbruch"));
    HelpBtn = new QPushButton(QStringLiteral("&Hilfe"));
    HelpBtn->setObjectName(QStringLiteral("HelpBtn"));
    for (auto* b : {SchalterOK, SchalterAbbruch, HelpBtn}) {
        b->setAutoDefault(false);
        sl->addWidget(b);
    }
    ui::setzeSchalterKind(SchalterOK, skOK);
    ui::setzeSchalterKind(SchalterAbbruch, skAbbruch);
    ui::setzeSchalterKind(HelpBtn, skHilfe);
    sl->addStretch();
    auto* haupt = new QHBoxLayout(this);
    haupt->addWidget(TabbedNotebook1, 1);
    haupt->addWidget(speichern);
    resize(764, 427);

    // ---- handlers
    connect(TabbedNotebook1, &QTabWidget::currentChanged, this, &TNeueVeranstaltung::TabbedNotebook1Click);
    connect(SchalterOK, &QPushButton::clicked, this, &TNeueVeranstaltung::SchalterOKClick);
    connect(SchalterAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, &TNeueVeranstaltung::HelpBtnClick);
    connect(Schalter_Homepage_einrichten, &QPushButton::clicked, this, [] {
        if (neueVeranstaltungAnbindung().homepageEinrichten) neueVeranstaltungAnbindung().homepageEinrichten();
    });
    connect(SpinBahnen, &QSpinBox::valueChanged, this, &TNeueVeranstaltung::SpinBahnenChange);
    connect(SpinTemperatur, &QSpinBox::valueChanged, this, &TNeueVeranstaltung::SpinTemperaturChange);
    connect(CheckFreiwasser, &QCheckBox::toggled, this, &TNeueVeranstaltung::CheckFreiwasserClick);
    connect(CheckDBS, &QCheckBox::toggled, this, &TNeueVeranstaltung::CheckDBSClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TNeueVeranstaltung::BitBtn1Click);
    connect(Schalter_Bad_reset, &QPushButton::clicked, this, &TNeueVeranstaltung::Schalter_Bad_resetClick);
    connect(Schalter_Ansprechpartner_reset, &QPushButton::clicked, this,
            &TNeueVeranstaltung::Schalter_Ansprechpartner_resetClick);
    connect(Schalter_Konto_reset, &QPushButton::clicked, this, &TNeueVeranstaltung::Schalter_Konto_resetClick);
    connect(Schalter_ftp_reset, &QPushButton::clicked, this, &TNeueVeranstaltung::Schalter_ftp_resetClick);
    for (QLineEdit* e : {EditBadName, EditBadStrasse, EditBadPLZ, EditBadOrt, EditBadTelefon})
        connect(e, &QLineEdit::textChanged, this, &TNeueVeranstaltung::Zeige_Gruppe_Bad_reset);
    for (QComboBox* c : {ComboBadLand, ComboBahnlaenge, ComboBahnNummerierung, ComboZeitnahme})
        connect(c, &QComboBox::currentIndexChanged, this, &TNeueVeranstaltung::Zeige_Gruppe_Bad_reset);
    for (QLineEdit* e : {EditAusrName, EditAusrStrasse, EditAusrPLZ, EditAusrOrt, EditAusrTelefon, EditAusrFax, EditAusreMail})
        connect(e, &QLineEdit::textChanged, this, &TNeueVeranstaltung::Zeige_Gruppe_Ansprechpartner_reset);
    connect(EditAusrLand, &QComboBox::currentIndexChanged, this, &TNeueVeranstaltung::Zeige_Gruppe_Ansprechpartner_reset);
    for (QLineEdit* e : {EditIBAN, EditBIC, EditKontoinhaber})
        connect(e, &QLineEdit::textChanged, this, &TNeueVeranstaltung::Zeige_Gruppe_Konto_reset);

    for (QWidget* w : std::initializer_list<QWidget*>{
             EditVeranstaltung, EditVeranstalter, EditAusrichter, EditBadName, EditBadStrasse, EditBadPLZ, EditBadOrt,
             EditBadTelefon, EditBIC, EditOrdner, EditAusrTelefon, EditAusrFax, EditAusreMail, EditAusrName,
             EditVerzeichnisImport, EditVerzeichnisExport, EditVerzeichnisSicherungen, E_User, E_Passwort, E_Verzeichnis})
        w->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &TNeueVeranstaltung::fokusGewechselt);

    Aufbau();
}

void TNeueVeranstaltung::Aufbau() {
    if (JgGruppe[0]) return;
    auto* flaeche = new QWidget;
    flaeche->setObjectName(QStringLiteral("ScrollBox1Flaeche"));
    // Rows stand 25 pixels apart; the area reaches below row 30.
    flaeche->setMinimumSize(450, 25 * kStartLimitZeilen + 30);
    for (int n = 1; n <= kStartLimitZeilen; ++n) {
        const size_t i = size_t(n - 1);
        const int y = 4 + 25 * (n - 1);
        auto* nr = new QLabel(QStringLiteral("%1:").arg(n), flaeche);
        nr->setGeometry(1, y, 19, 24);
        nr->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

        auto* jg = new QFrame(flaeche);
        jg->setObjectName(QStringLiteral("JgGruppe%1").arg(n));
        jg->setGeometry(24, y, 106, 24);
        auto* alt = new QLineEdit(jg);
        auto* jung = new QLineEdit(jg);
        alt->setObjectName(QStringLiteral("EditAeltester%1").arg(n));
        jung->setObjectName(QStringLiteral("EditJuengster%1").arg(n));
        alt->setGeometry(8, 1, 33, 22);
        jung->setGeometry(64, 1, 33, 22);
        for (QLineEdit* e : {alt, jung}) {
            e->setMaxLength(4);
            e->setAlignment(Qt::AlignCenter);
            e->installEventFilter(this);
        }

        auto* ab = new QFrame(flaeche);
        ab->setObjectName(QStringLiteral("AbschnittGruppe%1").arg(n));
        ab->setGeometry(145, y, 110, 25);
        auto* von = new QSpinBox(ab);
        auto* bis = new QSpinBox(ab);
        von->setObjectName(QStringLiteral("SpinVonAbschnitt%1").arg(n));
        bis->setObjectName(QStringLiteral("SpinBisAbschnitt%1").arg(n));
        von->setGeometry(8, 1, 42, 23);
        bis->setGeometry(64, 1, 42, 23);
        for (QSpinBox* s : {von, bis}) {
            s->setRange(1, 99);
            // Changed by its arrows only.
            if (auto* e = s->findChild<QLineEdit*>()) e->setReadOnly(true);
        }

        const std::array<QSpinBox*, 3> grenzen{new QSpinBox(flaeche), new QSpinBox(flaeche), new QSpinBox(flaeche)};
        const char* namen[3] = {"SpinMaxEinzel%1", "SpinMaxStaffel%1", "SpinMaxGesamt%1"};
        for (int k = 0; k < 3; ++k) {
            grenzen[size_t(k)]->setObjectName(QString::fromLatin1(namen[k]).arg(n));
            grenzen[size_t(k)]->setRange(0, 99);
            grenzen[size_t(k)]->setGeometry(280 + 56 * k, y, 42, 23);
        }
        JgGruppe[i] = jg;
        EditAeltester[i] = alt;
        EditJuengster[i] = jung;
        AbschnittGruppe[i] = ab;
        SpinVonAbschnitt[i] = von;
        SpinBisAbschnitt[i] = bis;
        SpinMaxEinzel[i] = grenzen[0];
        SpinMaxStaffel[i] = grenzen[1];
        SpinMaxGesamt[i] = grenzen[2];
    }
    ScrollBox1->setWidget(flaeche);
    uebernimmStartLimitZeilen(StartLimitZeilen{});
    LabelNegENM->setText(
        QStringLiteral("Dies ist nur in Ausnahmefällen notwendig bzw. sinnvoll.\nBitte Hilfetext / Handbuch beachten !"));
}

void TNeueVeranstaltung::Scalieren() {
    ui::Scalieren(this);
    // Pictures of the view size; a missing file leaves the caption.
    // Buttons that show only a picture lose their stand-in caption.
    const auto bild = [](QAbstractButton* knopf, const char* datei, bool nurBild) {
        const QString pfad = ui::viewSizeDatei(QLatin1String(datei));
        if (!pfad.isEmpty() && ui::ladeSchalterBild(knopf, pfad) && nurBild) knopf->setText(QString());
    };
    bild(BitBtn1, "no_klein.bmp", true);
    for (QPushButton* k : {Schalter_Bad_reset, Schalter_Ansprechpartner_reset, Schalter_Konto_reset, Schalter_ftp_reset})
        bild(k, "retry.bmp", false);
    bild(Schalter_Homepage_einrichten, "settings_k.bmp", false);
    bild(SpeedButton1, "schloss.bmp", true);
    bild(SpeedButton2, "schloss.bmp", true);
    waehleSeite(0);
}

// ------------------------------------------------------------ caller protocol

void TNeueVeranstaltung::vorbelegen(const NeuVorbelegung& v) {
    KorrekturArt = 'N';
    satz = v.satz;
    SeiteBesucht.fill(false);
    SeiteBesucht[0] = true;
    EditAusreMail->setText(v.opt.ausreMail);
    EditKontoinhaber->setText(v.opt.kontoinhaber);
    CheckUhrzeitAusgabe->setChecked(v.opt.uhrzeitausgabe);
    CheckLauf2Fuellen->setChecked(v.opt.lauf2fuellen);
    for (QLineEdit* e : {E_Host, E_User, E_Passwort, E_Verzeichnis}) e->clear();
}

void TNeueVeranstaltung::vorbereiten(DialogModus m, const VeranstaltungDialogSatz& d, const QString& optionsDatei) {
    KorrekturArt = char(m);
    satz = d;
    optDatei = optionsDatei;
    for (QLineEdit* e : {E_Host, E_User, E_Passwort, E_Verzeichnis}) e->clear();
}

int TNeueVeranstaltung::zeige() {
    hide();
    waehleSeite(0);
    return exec();
}

VeranstaltungOptWerte TNeueVeranstaltung::optWerte() const {
    VeranstaltungOptWerte w;
    w.negativeENMGrenze = CheckNegativeENMBegrenzung->isChecked();
    w.untererBlattrand = SpinUntererRand->value();
    w.posZeitstempel = SpinZeitstempel->value();
    w.kontoinhaber = TrimBlanks(EditKontoinhaber->text()).left(50);
    w.ausreMail = TrimBlanks(EditAusreMail->text()).left(60);
    w.importAbweichend = CheckBoxImport->isChecked();
    w.importPfad = EditVerzeichnisImport->text();
    w.exportAbweichend = CheckBoxExport->isChecked();
    w.exportPfad = EditVerzeichnisExport->text();
    w.sicherungenAbweichend = CheckBoxSicherungen->isChecked();
    w.sicherungsPfad = EditVerzeichnisSicherungen->text();
    w.speedMenuProfil = ComboSpeedSchalterProfil->currentText();
    w.uhrzeitausgabe = CheckUhrzeitAusgabe->isChecked();
    w.lauf2fuellen = CheckLauf2Fuellen->isChecked();
    w.distanzProStaffelteilnehmer = CheckDistanzProStaffelteilnehmer->isChecked();
    w.zwischenzeiten50m = ComboZwischenzeiten->currentIndex() == 1;
    return w;
}

void TNeueVeranstaltung::setzeOptWerte(const VeranstaltungOptWerte& w) {
    CheckNegativeENMBegrenzung->setChecked(w.negativeENMGrenze);
    SpinUntererRand->setValue(w.untererBlattrand);
    SpinZeitstempel->setValue(w.posZeitstempel);
    EditKontoinhaber->setText(w.kontoinhaber);
    CheckBoxImport->setChecked(false);
    CheckBoxExport->setChecked(false);
    CheckBoxSicherungen->setChecked(false);
    if (w.importAbweichend) {
        CheckBoxImport->setChecked(true);
        EditVerzeichnisImport->setText(w.importPfad);
    }
    if (w.exportAbweichend) {
        CheckBoxExport->setChecked(true);
        EditVerzeichnisExport->setText(w.exportPfad);
    }
    if (w.sicherungenAbweichend) {
        CheckBoxSicherungen->setChecked(true);
        EditVerzeichnisSicherungen->setText(w.sicherungsPfad);
    }
    const int profil = ComboSpeedSchalterProfil->findText(w.speedMenuProfil);
    if (profil >= 0) ComboSpeedSchalterProfil->setCurrentIndex(profil);
    CheckUhrzeitAusgabe->setChecked(w.uhrzeitausgabe);
    CheckLauf2Fuellen->setChecked(w.lauf2fuellen);
    CheckDistanzProStaffelteilnehmer->setChecked(w.distanzProStaffelteilnehmer);
    ComboZwischenzeiten->setCurrentIndex(w.zwischenzeiten50m ? 1 : 0);
    ZZeiten_50m = w.zwischenzeiten50m;
}

StartLimitZeilen TNeueVeranstaltung::startLimitZeilen() const {
    StartLimitZeilen z;
    for (size_t i = 0; i < z.size(); ++i) {
        z[i].aeltester = EditAeltester[i]->text();
        z[i].juengster = EditJuengster[i]->text();
        z[i].von = SpinVonAbschnitt[i]->value();
        z[i].bis = SpinBisAbschnitt[i]->value();
        z[i].einzel = SpinMaxEinzel[i]->value();
        z[i].staffel = SpinMaxStaffel[i]->value();
        z[i].gesamt = SpinMaxGesamt[i]->value();
    }
    return z;
}

void TNeueVeranstaltung::uebernimmStartLimitZeilen(const StartLimitZeilen& zeilen) {
    for (size_t i = 0; i < zeilen.size(); ++i) {
        EditAeltester[i]->setText(zeilen[i].aeltester);
        EditJuengster[i]->setText(zeilen[i].juengster);
        SpinVonAbschnitt[i]->setValue(zeilen[i].von);
        SpinBisAbschnitt[i]->setValue(zeilen[i].bis);
        SpinMaxEinzel[i]->setValue(zeilen[i].einzel);
        SpinMaxStaffel[i]->setValue(zeilen[i].staffel);
        SpinMaxGesamt[i]->setValue(zeilen[i].gesamt);
    }
}

FtpZugang TNeueVeranstaltung::ftpZugang() const {
    FtpZugang z;
    z.host = E_Host->text();
    z.benutzer = E_User->text();
    z.passwort = E_Passwort->text();
    z.verzeichnis = E_Verzeichnis->text();
    z.port = E_Port->text();
    z.sftp = !ftp->isChecked();
    z.hintergrund = CheckFtpImHintergrund->isChecked();
    z.lokalesStammverzeichnis = E_lokales_Stammverzeichnis->text();
    return z;
}

void TNeueVeranstaltung::setzeFtpZugang(const FtpZugang& z) {
    E_Host->setText(z.host);
    E_User->setText(z.benutzer);
    E_Passwort->setText(z.passwort);
    E_Verzeichnis->setText(z.verzeichnis);
    E_Port->setText(z.port);
    (z.sftp ? sftp : ftp)->setChecked(true);
}

QString TNeueVeranstaltung::ibanText() const { return TrimBlanks(EditIBAN->text()); }

// ------------------------------------------------------------------ activation

void TNeueVeranstaltung::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!aktiv_) {
        aktiv_ = true;
        FormActivate();
    }
}

void TNeueVeranstaltung::done(int r) {
    aktiv_ = false;
    QDialog::done(r);
    FormDeactivate();
}

void TNeueVeranstaltung::keyPressEvent(QKeyEvent* e) {
    // Return does not close the form: only the OK button confirms.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return;
    QDialog::keyPressEvent(e);
}

void TNeueVeranstaltung::FormActivate() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    DialogStart = true;
    const VeranstaltungTitSatz& t = satz.titel;
    const DialogModus m = modus();
    const bool neuOderBearbeiten = m == DialogModus::Neu || m == DialogModus::Bearbeiten;

    StatikOrdner->setText(QString(ctx_.veranFolder()).replace(QLatin1Char('/'), QStringLiteral(" / ")));
    EditVeranstaltung->setText(t.Veranstaltungsname.text());
    EditOrdner->setText(satz.Ordner);
    CheckDMS->setChecked(t.DMSVeranstaltung);
    CheckDMS->setEnabled(neuOderBearbeiten);
    MemoDMS->setStyleSheet(CheckDMS->isEnabled() ? QStringLiteral("color: black") : QStringLiteral("color: gray"));
    ZeigeLokalesStammverzeichnis();
    LabelStichtag->setText(
        QStringLiteral("Bitte beachten Sie eventuelle Stichtag-Regelungen\nim Laufe eines Kalenderjahres !"));

    EditVeranstalter->setText(t.Veranstalter.trimmed());
    EditAusrichter->setText(t.Ausrichter.trimmed());
    EditAusrName->setText(t.AusrName.trimmed());
    EditAusrStrasse->setText(t.AusrStrasse.trimmed());
    EditAusrPLZ->setText(t.AusrPLZ.trimmed());
    EditAusrOrt->setText(t.AusrOrt.trimmed());
    setzeLand(EditAusrLand, t.AusrLand.text());
    EditAusrTelefon->setText(t.AusrTelefon.trimmed());
    EditAusrFax->setText(t.AusrFax.trimmed());
    EditIBAN->setText(t.IBAN.trimmed().isEmpty() ? kIbanPlatzhalter : t.IBAN.trimmed());
    EditBIC->setText(t.BIC.trimmed());

    EditBadName->setText(t.BadName.text());
    EditBadStrasse->setText(t.BadStrasse.text());
    EditBadPLZ->setText(t.BadPLZ.text());
    EditBadOrt->setText(t.BadOrt.text());
    setzeLand(ComboBadLand, t.BadLand.text());
    EditBadTelefon->setText(t.BadTelefon.text());
    if (bahnlaengeIndex(t.Bahnlaenge) >= 0) ComboBahnlaenge->setCurrentIndex(bahnlaengeIndex(t.Bahnlaenge));
    SpinBahnen->setValue(t.Bahnen);
    SpinTemperatur->setValue(t.Wassertemperatur);
    SpinIdNrAbAlter->setValue(t.IdNrAbAlter);
    SpinGleichmaessigkeit->setValue(t.Gleichmaessigkeit);
    ComboBahnNummerierung->setCurrentIndex(t.BahnenAbNull ? 0 : 1);

    (t.OffizielleVeranstaltung ? RadioENMOffiziell : RadioENMNichtOffiziell)->setChecked(true);
    const auto boxen = enmBoxen(t.ENMMaske);
    const std::array<QCheckBox*, 6> enm{CheckENMZeit,    CheckENMDisqu,           CheckENMnaSt,
                                        CheckENMAufgabe, CheckENMAbmeldungGlobal, CheckENMAbmeldungEinzel};
    for (size_t i = 0; i < enm.size(); ++i) enm[i]->setChecked(boxen[i]);

    ComboZeitnahme->setCurrentIndex(std::min<int>(t.Zeitnahme, 2));
    CheckFreiwasser->setChecked(t.Freiwasser);
    CheckDBS->setChecked(t.DBSVeranstaltung);
    CheckAusdruckInEnglisch->setChecked(t.AusdruckInEnglisch);
    CheckFarbdrucker->setChecked(t.Farbdrucker);
    CheckAnzahlDerLaeufe->setChecked(t.AnzahlDerLaeufe);
    CheckWkFolgeAbschnitt->setChecked(t.WkFolgeAbschnitt);
    CheckDistanzProStaffelteilnehmer->setChecked(satz.DistanzProStaffelteilnehmer);
    CheckAusuebung->setChecked(t.WkTitelAngaben & 1);
    CheckBestenliste->setChecked(t.WkTitelAngaben & 2);
    CheckVorlaufEndlauf->setChecked(t.WkTitelAngaben & 4);

    SetzeStartBeschraenkungen();

    NeueVeranstaltungOK = false;
    viaSchalterOK = false;
    for (QWidget* w : std::initializer_list<QWidget*>{EditVeranstaltung, EditVeranstalter, EditAusrichter, EditBadName,
                                                      EditBadStrasse, EditBadPLZ, EditBadOrt, ComboBadLand, EditBadTelefon,
                                                      ComboBahnlaenge, SpinBahnen, SpinTemperatur, ComboZeitnahme})
        w->setEnabled(true);
    CheckFreiwasser->setEnabled(false);

    try {
        EnsureStandardDashboardProfile(ctx_.dataFolder);
        ComboSpeedSchalterProfil->clear();
        ComboSpeedSchalterProfil->addItems(dashboardProfile(ctx_.dataFolder));
        ComboSpeedSchalterProfil->setCurrentIndex(ComboSpeedSchalterProfil->findText(QStringLiteral("Standard")));

        switch (m) {
        case DialogModus::Kopieren:
        case DialogModus::Verschieben:
        case DialogModus::Bearbeiten: {
            CheckMeetDashboardProfile(ctx_.dataFolder, RecordFile<VeranstaltungOptSatz>(optDatei));
            const VeranstaltungOptSatz o = RecordFile<VeranstaltungOptSatz>(optDatei).read(0);
            const VeranstaltungOptWerte w = ladeOptWerte(o, m == DialogModus::Bearbeiten);
            setzeOptWerte(w);
            if (m == DialogModus::Bearbeiten) {
                EditAusreMail->setText(w.ausreMail);
                EditOrdner->setEnabled(false);
                CheckDBS->setEnabled(true);
                setWindowTitle(QStringLiteral("Veranstaltung bearbeiten"));
                EditVeranstaltung->setFocus();
            } else {
                for (QWidget* w2 : std::initializer_list<QWidget*>{
                         EditVeranstaltung, EditVeranstalter, EditAusrichter, EditBadName, EditBadStrasse, EditBadPLZ,
                         EditBadOrt, ComboBadLand, EditBadTelefon, ComboBahnlaenge, SpinBahnen, SpinTemperatur,
                         ComboZeitnahme, CheckDBS})
                    w2->setEnabled(false);
                setWindowTitle(m == DialogModus::Kopieren ? QStringLiteral("Veranstaltung kopieren nach")
                                                          : QStringLiteral("Veranstaltung verschieben nach"));
                EditOrdner->selectAll();
                EditOrdner->setFocus();
            }
            break;
        }
        case DialogModus::Neu:
            setWindowTitle(QStringLiteral("neue Veranstaltung anlegen"));
            EditVeranstaltung->setFocus();
            EditVeranstaltung->selectAll();
            for (QCheckBox* c : {CheckNegativeENMBegrenzung, CheckAusdruckInEnglisch, CheckAusuebung, CheckBestenliste,
                                 CheckVorlaufEndlauf})
                c->setChecked(false);
            CheckFarbdrucker->setChecked(true);
            CheckWkFolgeAbschnitt->setChecked(true);
            SpinUntererRand->setValue(0);
            SpinZeitstempel->setValue(0);
            CheckFreiwasser->setEnabled(true);
            CheckDBS->setEnabled(true);
            break;
        }
    } catch (const MeetIoError& e) {
        zeigeFehler(e.meldung());
    }

    LabelNegENM->setVisible(CheckNegativeENMBegrenzung->isChecked());
    ladeVergleich();
    Zeige_Gruppe_Bad_reset();
    Zeige_Gruppe_Ansprechpartner_reset();
    Zeige_Gruppe_Konto_reset();
    Lade_FTP_Daten();
    DialogStart = false;
    QApplication::restoreOverrideCursor();
}

void TNeueVeranstaltung::FormDeactivate() {
    EditVeranstaltung->setEnabled(true);
    EditBadOrt->setEnabled(true);
    EditOrdner->setEnabled(true);
}

void TNeueVeranstaltung::HelpBtnClick() {
    const char* thema = "neue_Veranstaltung";
    switch (modus()) {
    case DialogModus::Bearbeiten: thema = "Veranstaltung_bearbeiten"; break;
    case DialogModus::Kopieren: thema = "Veranstaltung_kopieren"; break;
    case DialogModus::Verschieben: thema = "Veranstaltung_verschieben"; break;
    case DialogModus::Neu: break;
    }
    if (neueVeranstaltungAnbindung().hilfe) neueVeranstaltungAnbindung().hilfe(QLatin1String(thema));
    SchalterOK->setFocus();
}

void TNeueVeranstaltung::waehleSeite(int seite) {
    seiteProgrammiert_ = true;
    TabbedNotebook1->setCurrentIndex(seite);
    seiteProgrammiert_ = false;
}

void TNeueVeranstaltung::TabbedNotebook1Click(int seite) {
    if (seiteProgrammiert_ || seite < 0) return;
    if (modus() == DialogModus::Kopieren || modus() == DialogModus::Verschieben) {
        if (seite != 0) QTimer::singleShot(0, this, [this] { waehleSeite(0); });
        return;
    }
    SeiteBesucht[size_t(seite)] = true;
}

void TNeueVeranstaltung::ZeigeLokalesStammverzeichnis() {
    StatikOrdner2->setText(QStringLiteral("... / ") + EditOrdner->text() + QStringLiteral(" / Export / "));
}

// --------------------------------------------------------------- field colours

void TNeueVeranstaltung::setzeFarbe(QWidget* w, int stufe) {
    QPalette p = w->palette();
    // Yellow marks the field when the user's message level hid the message.
    p.setColor(QPalette::Base, meldungsStufe() < stufe ? palette().color(QPalette::Base) : QColor(Qt::yellow));
    w->setPalette(p);
}

void TNeueVeranstaltung::fensterfarbe(QWidget* w) { w->setPalette(palette()); }

void TNeueVeranstaltung::fehlerImFeld(const QString& text, int seite, QWidget* feld) {
    ZeigeMeldung(text, 1, 1, skOK, 0, 0, 0, 'E', 2, mrOK, true);
    waehleSeite(seite);
    setzeFarbe(feld, 2);
    feld->setFocus();
}

// ------------------------------------------------------------------------- OK

void TNeueVeranstaltung::SchalterOKClick() {
    viaSchalterOK = true;
    const bool ok = pruefeUndUebernehme();
    viaSchalterOK = false;
    if (ok) accept();
}

bool TNeueVeranstaltung::pruefeUndUebernehme() {
    const DialogModus m = modus();
    if (m == DialogModus::Neu) {
        for (bool besucht : SeiteBesucht)
            if (!besucht) {
                ZeigeMeldung(QStringLiteral("Sie haben nicht alle Seiten besucht !"), 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK,
                             true);
                waehleSeite(0);
                EditVeranstaltung->setFocus();
                return false;
            }
    }
    VeranstaltungTitSatz& t = satz.titel;
    t.DMSVeranstaltung = CheckDMS->isChecked();

    const QString titel = ohneFuehrendeBlanks(EditVeranstaltung->text().left(70));
    t.Veranstaltungsname.set(titel);
    if (titel.isEmpty()) {
        fehlerImFeld(QStringLiteral("Der Titel der Veranstaltung ist ungültig !"), 0, EditVeranstaltung);
        return false;
    }
    const QString ort = ohneFuehrendeBlanks(EditBadOrt->text().left(25));
    t.Ort.set(ort);
    if (ort.isEmpty()) {
        fehlerImFeld(QStringLiteral("Der Ort der Veranstaltung ist ungültig !"), 1, EditBadOrt);
        return false;
    }
    const QString name = TrimBlanks(EditAusrName->text()).left(40);
    t.AusrName.set(name);
    if (name.isEmpty()) {
        fehlerImFeld(QStringLiteral("Der Name des Ansprechpartners\ndieser Veranstaltung ist ungültig !"), 3, EditAusrName);
        return false;
    }
    QString verzeichnis = E_Verzeichnis->text();
    const FtpEingabePruefung ftpPruefung = pruefeFtpEingaben(E_Host->text(), E_User->text(), E_Passwort->text(), verzeichnis);
    if (!TrimBlanks(E_Host->text()).isEmpty()) E_Verzeichnis->setText(verzeichnis);
    if (!ftpPruefung.ok()) {
        QLineEdit* feld = ftpPruefung.feld == FtpEingabePruefung::benutzer   ? E_User
                          : ftpPruefung.feld == FtpEingabePruefung::passwort ? E_Passwort
                                                                             : E_Verzeichnis;
        fehlerImFeld(ftpPruefung.meldung, 7, feld);
        return false;
    }

    BegrenzungsFehler = false;
    for (int n = 1; n <= kStartLimitZeilen && !BegrenzungsFehler; ++n) {
        JgGruppeExit(n);
        if (!BegrenzungsFehler) AbschnittGruppeExit(n);
    }
    if (BegrenzungsFehler) return false;

    satz.Ordner = EditOrdner->text().toUpper().left(16);
    ordnerAngelegt_ = false;
    if (m != DialogModus::Bearbeiten) {
        if (!PruefeOrdnerName(satz.Ordner, ctx_.veranFolder(), m)) {
            waehleSeite(0);
            // Entering the field proposes a name; the focus may come back only with
            // the window's activation, which the field handlers leave alone.
            EditOrdnerEnter();
            EditOrdner->setFocus();
            return false;
        }
        ordnerAngelegt_ = m == DialogModus::Neu;
    }

    t.Veranstalter.set(TrimBlanks(EditVeranstalter->text()).left(40));
    t.Ausrichter.set(TrimBlanks(EditAusrichter->text()).left(40));
    t.AusrStrasse.set(TrimBlanks(EditAusrStrasse->text()).left(40));
    t.AusrPLZ.set(TrimBlanks(EditAusrPLZ->text()).left(40));
    t.AusrOrt.set(TrimBlanks(EditAusrOrt->text()).left(40));
    t.AusrLand.set(EditAusrLand->currentText().left(40));
    t.AusrTelefon.set(TrimBlanks(EditAusrTelefon->text()).left(40));
    t.AusrFax.set(TrimBlanks(EditAusrFax->text()).left(40));
    const QString iban = ibanText();
    if (iban == kIbanPlatzhalter) t.IBAN.set(QStringLiteral("   "));
    else t.IBAN.set(iban.left(40));
    t.BIC.set(TrimBlanks(EditBIC->text()).left(40));
    t.BadName.set(TrimBlanks(EditBadName->text()).left(40));
    t.BadStrasse.set(TrimBlanks(EditBadStrasse->text()).left(40));
    t.BadPLZ.set(TrimBlanks(EditBadPLZ->text()).left(40));
    t.BadOrt.set(TrimBlanks(EditBadOrt->text()).left(40));
    t.BadLand.set(ComboBadLand->currentText().left(40));
    t.BadTelefon.set(TrimBlanks(EditBadTelefon->text()).left(40));
    if (ComboBahnlaenge->currentIndex() >= 0) t.Bahnlaenge = unsigned(bahnlaengeAusIndex(ComboBahnlaenge->currentIndex()));
    t.Bahnen = unsigned(SpinBahnen->value());
    t.BahnenAbNull = ComboBahnNummerierung->currentIndex() == 0;
    t.Wassertemperatur = unsigned(SpinTemperatur->value());
    t.Zeitnahme = unsigned(std::max(0, ComboZeitnahme->currentIndex()));
    t.IdNrAbAlter = unsigned(SpinIdNrAbAlter->value());
    t.Gleichmaessigkeit = unsigned(SpinGleichmaessigkeit->value());
    t.Freiwasser = CheckFreiwasser->isChecked();
    t.DBSVeranstaltung = CheckDBS->isChecked();
    t.AusdruckInEnglisch = CheckAusdruckInEnglisch->isChecked();
    t.Farbdrucker = CheckFarbdrucker->isChecked();
    t.AnzahlDerLaeufe = CheckAnzahlDerLaeufe->isChecked();
    t.WkFolgeAbschnitt = CheckWkFolgeAbschnitt->isChecked();
    satz.DistanzProStaffelteilnehmer = CheckDistanzProStaffelteilnehmer->isChecked();
    t.WkTitelAngaben = unsigned((CheckAusuebung->isChecked() ? 1 : 0) + (CheckBestenliste->isChecked() ? 2 : 0) +
                                (CheckVorlaufEndlauf->isChecked() ? 4 : 0));
    t.OffizielleVeranstaltung = RadioENMOffiziell->isChecked();
    t.ENMMaske = uint16_t(enmMaske({CheckENMZeit->isChecked(), CheckENMDisqu->isChecked(), CheckENMnaSt->isChecked(),
                                    CheckENMAufgabe->isChecked(), CheckENMAbmeldungGlobal->isChecked(),
                                    CheckENMAbmeldungEinzel->isChecked()}));

    if (m == DialogModus::Neu || m == DialogModus::Bearbeiten) {
        if (!Speichere_FTP_Daten() || !SpeichereStartBeschraenkungen()) {
            // A new meet's folder holds nothing else yet: it goes, so OK can be pressed again.
            if (ordnerAngelegt_) QDir(joinPath(ctx_.veranFolder(), satz.Ordner)).removeRecursively();
            return false;
        }
    }
    NeueVeranstaltungOK = true;
    return true;
}

// ---------------------------------------------------------------- start limits

void TNeueVeranstaltung::SetzeStartBeschraenkungen() {
    StartLimitZeilen zeilen;
    try {
        zeilen = meet::SetzeStartBeschraenkungen(joinPath(ctx_.veranFolder(), satz.Ordner));
    } catch (const MeetIoError& e) {
        zeigeFehler(e.meldung());
    }
    uebernimmStartLimitZeilen(zeilen);
}

bool TNeueVeranstaltung::SpeichereStartBeschraenkungen() {
    try {
        meet::SpeichereStartBeschraenkungen(resolvePath(joinPath(ctx_.veranFolder(), satz.Ordner)), startLimitZeilen());
    } catch (const MeetIoError& e) {
        zeigeFehler(e.meldung());
        return false;
    }
    return true;
}

void TNeueVeranstaltung::JgGruppeExit(int zeile, bool zuSeitenreitern) {
    const size_t i = size_t(zeile - 1);
    fensterfarbe(EditAeltester[i]);
    fensterfarbe(EditJuengster[i]);
    const JahrgangsPruefung p = pruefeJahrgaenge(EditAeltester[i]->text(), EditJuengster[i]->text());
    if (p.ok()) return;
    const bool aelt = p.feld == JahrgangsPruefung::aeltester;
    ZeigeMeldung(p.meldung, 1, 1, skOK, 0, 0, 0, 'E', 1, mrOK, aelt);
    if (zuSeitenreitern) return;
    QLineEdit* feld = aelt ? EditAeltester[i] : EditJuengster[i];
    BegrenzungsFehler = true;
    waehleSeite(5);
    setzeFarbe(feld, 1);
    feld->setFocus();
}

void TNeueVeranstaltung::AbschnittGruppeExit(int zeile, bool zuSeitenreitern) {
    const size_t i = size_t(zeile - 1);
    fensterfarbe(SpinVonAbschnitt[i]);
    if (abschnitteOk(SpinVonAbschnitt[i]->value(), SpinBisAbschnitt[i]->value())) return;
    ZeigeMeldung(kAbschnittsMeldung, 1, 1, skOK, 0, 0, 0, 'E', 2, mrOK, false);
    if (zuSeitenreitern) return;
    BegrenzungsFehler = true;
    waehleSeite(5);
    setzeFarbe(SpinVonAbschnitt[i], 2);
    SpinVonAbschnitt[i]->setFocus();
}

int TNeueVeranstaltung::zeileVon(QWidget* w, const std::array<QFrame*, kStartLimitZeilen>& gruppen) const {
    for (QWidget* p = w; p; p = p->parentWidget())
        for (size_t i = 0; i < gruppen.size(); ++i)
            if (gruppen[i] == p) return int(i) + 1;
    return 0;
}

void TNeueVeranstaltung::fokusGewechselt(QWidget* alt, QWidget* neu) {
    // Only moves inside this form count as leaving a row; a message box coming up
    // or the OK check itself does not.
    if (imHandler_ || viaSchalterOK || !alt || !neu || alt->window() != this || neu->window() != this) return;
    const bool zuReitern = neu == TabbedNotebook1->tabBar();
    imHandler_ = true;
    const int jg = zeileVon(alt, JgGruppe);
    if (jg > 0 && zeileVon(neu, JgGruppe) != jg) {
        BegrenzungsFehler = false;
        JgGruppeExit(jg, zuReitern);
    }
    const int ab = zeileVon(alt, AbschnittGruppe);
    if (ab > 0 && zeileVon(neu, AbschnittGruppe) != ab) {
        BegrenzungsFehler = false;
        AbschnittGruppeExit(ab, zuReitern);
    }
    imHandler_ = false;
}

// -------------------------------------------------------- standard comparisons

void TNeueVeranstaltung::ladeVergleich() {
    try {
        vergleich_ = ladeVergleichswerte(ctx_);
    } catch (const MeetIoError& e) {
        vergleich_ = StandardVergleichswerte{ctx_.standard, {}};
        zeigeFehler(e.meldung());
    }
}

void TNeueVeranstaltung::Zeige_Gruppe_Bad_reset() {
    BadWerte w{EditBadName->text(),
               EditBadStrasse->text(),
               EditBadPLZ->text(),
               EditBadOrt->text(),
               ComboBadLand->currentText(),
               EditBadTelefon->text(),
               ComboBahnlaenge->currentIndex(),
               SpinBahnen->value(),
               SpinTemperatur->value(),
               ComboZeitnahme->currentIndex(),
               ComboBahnNummerierung->currentIndex()};
    Gruppe_Bad_reset->setVisible(badWeichtAb(w, vergleich_));
}

void TNeueVeranstaltung::Zeige_Gruppe_Ansprechpartner_reset() {
    AnsprechpartnerWerte w{EditAusrName->text(),         EditAusrStrasse->text(), EditAusrPLZ->text(),
                           EditAusrOrt->text(),          EditAusrLand->currentText(), EditAusrTelefon->text(),
                           EditAusrFax->text(),          EditAusreMail->text()};
    Gruppe_Ansprechpartner_reset->setVisible(ansprechpartnerWeichtAb(w, vergleich_));
}

void TNeueVeranstaltung::Zeige_Gruppe_Konto_reset() {
    Gruppe_Konto_reset->setVisible(kontoWeichtAb({ibanText(), EditBIC->text(), EditKontoinhaber->text()}, vergleich_));
}

void TNeueVeranstaltung::Schalter_Bad_resetClick() {
    ladeVergleich();
    const Standardeinstellungen& s = vergleich_.std;
    EditBadName->setText(s.StdBadName);
    EditBadStrasse->setText(s.StdBadStrasse);
    EditBadPLZ->setText(s.StdBadPLZ);
    EditBadOrt->setText(s.StdBadOrt);
    const int land = ComboBadLand->findText(s.StdBadLand);
    if (land >= 0) ComboBadLand->setCurrentIndex(land);
    EditBadTelefon->setText(s.StdBadTelefon);
    if (bahnlaengeIndex(s.StdBahnlaenge) >= 0) ComboBahnlaenge->setCurrentIndex(bahnlaengeIndex(s.StdBahnlaenge));
    SpinBahnen->setValue(s.StdBahnen);
    SpinTemperatur->setValue(s.StdWassertemperatur);
    ComboZeitnahme->setCurrentIndex(s.StdZeitnahme);
    ComboBahnNummerierung->setCurrentIndex(vergleich_.da3.bahnenAbNull ? 0 : 1);
    Zeige_Gruppe_Bad_reset();
}

void TNeueVeranstaltung::Schalter_Ansprechpartner_resetClick() {
    ladeVergleich();
    const StandardDateien& d = vergleich_.da3;
    EditAusrName->setText(d.ausrPartner);
    EditAusrStrasse->setText(d.ausrStrasse);
    EditAusrPLZ->setText(d.ausrPLZ);
    EditAusrOrt->setText(d.ausrOrt);
    const int land = EditAusrLand->findText(d.ausrLand);
    if (land >= 0) EditAusrLand->setCurrentIndex(land);
    EditAusrTelefon->setText(d.ausrTelefon);
    EditAusrFax->setText(d.ausrFax);
    EditAusreMail->setText(d.ausrEMail);
    Zeige_Gruppe_Ansprechpartner_reset();
}

void TNeueVeranstaltung::Schalter_Konto_resetClick() {
    ladeVergleich();
    const StandardDateien& d = vergleich_.da3;
    EditIBAN->setText(d.iban);
    EditBIC->setText(d.bic);
    EditKontoinhaber->setText(d.kontoinhaber);
    Zeige_Gruppe_Konto_reset();
}

// ------------------------------------------------------------------------ FTP

void TNeueVeranstaltung::Lade_FTP_Daten() {
    E_lokales_Stammverzeichnis->setText(QStringLiteral("Kiosk\\"));
    const QString datei = modus() == DialogModus::Neu ? joinPath(ctx_.veranFolder(), kFtpStd)
                                                      : joinPath(joinPath(ctx_.veranFolder(), satz.Ordner), kFtpIni);
    try {
        const auto z = leseFtpDatei(datei, passwortSpeicher);
        if (!z) return;
        setzeFtpZugang(*z);
        CheckFtpImHintergrund->setChecked(z->hintergrund);
        E_lokales_Stammverzeichnis->setText(z->lokalesStammverzeichnis);
    } catch (const MeetIoError& e) {
        zeigeFehler(e.meldung());
    }
}

bool TNeueVeranstaltung::Speichere_FTP_Daten() {
    if (modus() == DialogModus::Kopieren || modus() == DialogModus::Verschieben) return true;
    const QString datei = joinPath(resolvePath(joinPath(ctx_.veranFolder(), satz.Ordner)), kFtpIni);
    QString fehler;
    if (!schreibeFtpDatei(datei, ftpZugang(), passwortSpeicher, &fehler)) {
        zeigeFehler(fehler);
        return false;
    }
    return true;
}

void TNeueVeranstaltung::Schalter_ftp_resetClick() {
    try {
        const auto z = leseFtpDatei(joinPath(ctx_.veranFolder(), kFtpStd), passwortSpeicher);
        if (z) setzeFtpZugang(*z);
    } catch (const MeetIoError& e) {
        zeigeFehler(e.meldung());
    }
}

// -------------------------------------------------------------- field handlers

bool TNeueVeranstaltung::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::FocusIn && e->type() != QEvent::FocusOut) return QDialog::eventFilter(o, e);
    const auto grund = static_cast<QFocusEvent*>(e)->reason();
    // Another window coming up (a message, a menu) is no leaving of the field.
    if (grund == Qt::ActiveWindowFocusReason || grund == Qt::PopupFocusReason || imHandler_)
        return QDialog::eventFilter(o, e);
    auto* feld = qobject_cast<QLineEdit*>(o);
    if (!feld) return QDialog::eventFilter(o, e);

    if (e->type() == QEvent::FocusIn) {
        if (feld == EditOrdner) {
            EditOrdnerEnter();
        } else if (feld == EditBadTelefon) {
            telefonEnter(feld, ComboBadLand);
        } else if (feld == EditAusrTelefon || feld == EditAusrFax) {
            telefonEnter(feld, EditAusrLand);
        }
        const bool ganzMarkieren = feld == EditVeranstaltung || feld == EditVeranstalter || feld == EditAusrichter ||
                                   feld == EditBadName || feld == EditBadStrasse || feld == EditBadPLZ ||
                                   feld == EditBadOrt || feld == EditBIC || zeileVon(feld, JgGruppe) > 0 ||
                                   (feld == EditBadTelefon && feld->text() != landesVorwahl(ComboBadLand->currentText()));
        if (ganzMarkieren) QTimer::singleShot(0, feld, [feld] { feld->selectAll(); });
        return QDialog::eventFilter(o, e);
    }

    imHandler_ = true;
    if (feld == EditBadTelefon) telefonExit(feld, ComboBadLand);
    else if (feld == EditAusrTelefon || feld == EditAusrFax) telefonExit(feld, EditAusrLand);
    else if (feld == EditAusreMail) EditAusreMailExit();
    else if (feld == EditVerzeichnisImport || feld == EditVerzeichnisExport || feld == EditVerzeichnisSicherungen)
        verzeichnisExit(feld);
    else if (feld == EditOrdner) ZeigeLokalesStammverzeichnis();
    else if (feld == EditVeranstaltung || feld == EditBadOrt || feld == EditAusrichter || feld == EditAusrName ||
             feld == E_User || feld == E_Passwort || feld == E_Verzeichnis)
        fensterfarbe(feld);
    imHandler_ = false;
    return QDialog::eventFilter(o, e);
}

void TNeueVeranstaltung::EditOrdnerEnter() {
    if (modus() == DialogModus::Neu) EditOrdner->setText(ordnerVorschlag(EditVeranstaltung->text()));
}

void TNeueVeranstaltung::telefonEnter(QLineEdit* feld, QComboBox* land) {
    if (TrimBlanks(feld->text()) == QStringLiteral("???")) {
        feld->setText(landesVorwahl(land->currentText()));
        QTimer::singleShot(0, feld, [feld] { feld->end(false); });
    }
}

void TNeueVeranstaltung::telefonExit(QLineEdit* feld, QComboBox* land) {
    const QString t = TrimBlanks(feld->text());
    if (t.isEmpty() || t == landesVorwahl(land->currentText())) {
        feld->setText(QStringLiteral("???"));
        return;
    }
    if (t == QStringLiteral("???")) return;
    if (CheckInternationalPhone(feld->text())) QTimer::singleShot(0, feld, [feld] { feld->setFocus(); });
}

void TNeueVeranstaltung::EditAusreMailExit() {
    const QString t = TrimBlanks(EditAusreMail->text());
    EditAusreMail->setText(t.isEmpty() ? QStringLiteral("???") : t);
    if (t.isEmpty() || t == QStringLiteral("???")) return;
    if (CheckEmailAddressList(t)) QTimer::singleShot(0, EditAusreMail, [this] { EditAusreMail->setFocus(); });
}

void TNeueVeranstaltung::verzeichnisExit(QLineEdit* feld) {
    setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString t = TrimBlanks(feld->text());
    if (!t.isEmpty()) {
        if (!t.endsWith(QLatin1Char('/'))) t += QLatin1Char('/');
        feld->setText(t);
        QApplication::restoreOverrideCursor();
        CheckFolderName(t);
    } else {
        feld->setText(t);
        QApplication::restoreOverrideCursor();
    }
    setEnabled(true);
}

void TNeueVeranstaltung::SpinBahnenChange() {
    const int pos = ComboBahnNummerierung->currentIndex();
    const QStringList texte = bahnNummerierung(SpinBahnen->value());
    ComboBahnNummerierung->setItemText(0, texte.at(0));
    ComboBahnNummerierung->setItemText(1, texte.at(1));
    ComboBahnNummerierung->setCurrentIndex(pos);
    Zeige_Gruppe_Bad_reset();
}

void TNeueVeranstaltung::SpinTemperaturChange() {
    if (temperaturUngewoehnlich(SpinTemperatur->value()))
        ZeigeMeldung(QStringLiteral("Bitte beachten Sie\n\ndie einschlägigen Bestimmungen\n\nzur Wassertemperatur."), 1, 1,
                     skOK, 0, 0, 0, 'W', 3, mrOK, false);
    Zeige_Gruppe_Bad_reset();
}

void TNeueVeranstaltung::CheckFreiwasserClick() {
    const bool an = CheckFreiwasser->isChecked();
    if (an)
        ZeigeMeldung(QStringLiteral("Freiwasser bedeutet   N I C H T   Freibad !\n\n"
                                    "Freiwasser-Veranstaltungen finden in Seen und Flüssen\noder im Meer statt."),
                     1, 1, skOK, 0, 0, 0, 'W', 1, mrOK, true);
    for (QWidget* w : std::initializer_list<QWidget*>{LabelBahnlaenge, LabelStartbahnen, ComboBahnlaenge, SpinBahnen,
                                                      ComboBahnNummerierung, LabelZwischenzeiten, ComboZwischenzeiten})
        w->setVisible(!an);
    if (an) ComboZwischenzeiten->setCurrentIndex(0);
    // The DMS box follows open water only where the mode allows it at all.
    const bool dmsErlaubt = modus() == DialogModus::Neu || modus() == DialogModus::Bearbeiten;
    CheckDMS->setEnabled(!an && dmsErlaubt);
    if (an) CheckDMS->setChecked(false);
    MemoDMS->setStyleSheet(CheckDMS->isEnabled() ? QStringLiteral("color: black") : QStringLiteral("color: gray"));
}

void TNeueVeranstaltung::CheckDBSClick() {
    if (CheckDBS->isChecked() && !DialogStart)
        ZeigeMeldung(QStringLiteral("Es ist   k e i n e   DSV-Veranstaltung\nund es gilt das Regelwerk des DBS.\n"
                                    "Startberechtigt sind Aktive mit\n- ausschließlich DSV-ID\n- ausschließlich DBS-ID\n"
                                    "- sowohl DSV- als auch DBS-ID"),
                     1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, true);
}

void TNeueVeranstaltung::BitBtn1Click() {
    EditIBAN->setText(kIbanPlatzhalter);
    EditBIC->clear();
    EditKontoinhaber->clear();
    Zeige_Gruppe_Konto_reset();
}

// ------------------------------------------------------------ meet creation

bool DialogAnlegenUmgebung::zeigeDialog(NeuVorbelegung& v) {
    dialog_.vorbelegen(v);
    dialog_.zeige();
    QApplication::processEvents();
    if (!dialog_.NeueVeranstaltungOK) return false;
    v.satz = dialog_.satz;
    v.opt = dialog_.optWerte();
    return true;
}

bool DialogAnlegenUmgebung::listenzeileHinzufuegen(const QString& zeile) {
    return zeileHinzufuegen ? zeileHinzufuegen(zeile) : true;
}

void DialogAnlegenUmgebung::listenzeileEntfernen() {
    if (zeileEntfernen) zeileEntfernen();
}

bool DialogAnlegenUmgebung::dmsEinrichten(const QString& meetFolder) {
    return dms ? dms(meetFolder) : AnlegenUmgebung::dmsEinrichten(meetFolder);
}

void DialogAnlegenUmgebung::markiereVeranstaltung(const QString& ordner) {
    if (markiere) markiere(ordner);
}

void DialogAnlegenUmgebung::warteCursor(bool an) {
    if (an) QApplication::setOverrideCursor(Qt::WaitCursor);
    else QApplication::restoreOverrideCursor();
}

QString NeueVeranstaltungAnlegen(ProgramContext& ctx, QWidget* parent) {
    TNeueVeranstaltung dialog(ctx, parent);
    dialog.Scalieren();
    DialogAnlegenUmgebung umgebung(dialog);
    return SchalterNeuClick(ctx, umgebung);
}

} // namespace wellar::meet
