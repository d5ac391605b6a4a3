#include "tausdruckmeldeergebnis.h"

#include "eingabefelder.h"
#include "feldart.h"
#include "druckername.h"
#include "sondertexte.h"

#include "meldeergebnisablauf.h"
#include "tstartzeit.h"
#include "tveranstaltungsabschnitte.h"
#include "twkohnelauf.h"
#include "tzeitplan_editieren.h"
#include "wkdateiname.h"

#include "events/twkauswahldialog.h"
#include "events/wkauswahl.h"
#include "people/tvereinsauswahl.h"
#include "people/vereinsauswahl.h"

#include "benannt.h"
#include "dialoghelfer.h"
#include "hinweis.h"
#include "paths.h"
#include "scaling.h"
#include "tablistbox.h"
#include "texte.h"
#include "wktitel.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace wellar {

namespace {

QCheckBox* haken(QWidget* eltern, const char* name, const QString& text, int x, int y, int w = 250) {
    auto* c = benannt(new QCheckBox(text, eltern), name);
    c->setGeometry(x, y, w, 20);
    return c;
}

QString ordnerVon(const QString& datei) { return withSlash(QFileInfo(datei).absolutePath()); }

} // namespace

TAusdruckMeldeergebnis::TAusdruckMeldeergebnis(Meet& meet, Druckauftraege& auftraege, QWidget* parent)
    : QDialog(parent), meet_(&meet), auftraege_(&auftraege) {
    setObjectName(QStringLiteral("AusdruckMeldeergebnis"));
    setWindowTitle(QStringLiteral("Ausdruck des Meldeergebnisses"));
    resize(900, 660);
    WkWahl.assign(size_t(kMaxEventsSpeicher + 1), true);

    GruppeWK = benannt(new QGroupBox(QStringLiteral(" &Wk-Auswahl "), this), "GruppeWK");
    GruppeWK->setGeometry(10, 10, 300, 150);
    SpeedVonWK = benannt(new QPushButton(QStringLiteral("von WK"), GruppeWK), "SpeedVonWK");
    SpeedVonWK->setGeometry(10, 22, 70, 24);
    vonWK = benannt(new QComboBox(GruppeWK), "vonWK");
    vonWK->setGeometry(86, 22, 80, 24);
    SpeedBisWk = benannt(new QPushButton(QStringLiteral("bis WK"), GruppeWK), "SpeedBisWk");
    SpeedBisWk->setGeometry(10, 52, 70, 24);
    bisWK = benannt(new QComboBox(GruppeWK), "bisWK");
    bisWK->setGeometry(86, 52, 80, 24);
    SpinAbschnitt = benannt(new QSpinBox(GruppeWK), "SpinAbschnitt");
    SpinAbschnitt->setGeometry(176, 22, 50, 54);
    SpinAbschnitt->setToolTip(QStringLiteral("Schnellwahl eines Veranstaltungs-Abschnittes"));
    SpinAbschnitt->setRange(-1000, 1000);
    SpinAbschnitt->setProperty("tag", 0);
    SchalterWKeinzeln = benannt(new QPushButton(QStringLiteral("WK einzeln"), GruppeWK), "SchalterWKeinzeln");
    SchalterWKeinzeln->setGeometry(10, 82, 90, 24);
    Warnung_keinLauf = benannt(new QLabel(QStringLiteral("⚠"), GruppeWK), "Warnung_keinLauf");
    Warnung_keinLauf->setGeometry(240, 22, 40, 40);
    Warnung_keinLauf->setToolTip(
        QStringLiteral(" Für mind. 1 dieser Wettkampf-Nummern weist das Meldeergebnis keine Läufe aus ! "));
    Warnung_keinLauf->hide();
    CheckHTMLeinzelneWK = haken(GruppeWK, "CheckHTMLeinzelneWK", QStringLiteral("  jeden WK in eigene Datei schreiben"), 10, 110, 280);
    CheckVerlinken = haken(GruppeWK, "CheckVerlinken", QStringLiteral("  html-Dateien miteinander verlinken"), 10, 128, 280);

    GruppeStart = benannt(new QGroupBox(QStringLiteral(" &Start mit "), this), "GruppeStart");
    GruppeStart->setGeometry(10, 166, 300, 56);
    AbSeite = benannt(new QSpinBox(GruppeStart), "AbSeite");
    AbSeite->setGeometry(10, 22, 60, 24);
    AbSeite->setRange(1, 999);
    (new QLabel(QStringLiteral(" Seite"), GruppeStart))->setGeometry(74, 22, 50, 24);
    abNr = benannt(new QComboBox(GruppeStart), "abNr");
    abNr->setGeometry(150, 22, 70, 24);
    (new QLabel(QStringLiteral(" Lauf"), GruppeStart))->setGeometry(224, 22, 50, 24);

    GruppeDrucker = benannt(new QGroupBox(QStringLiteral(" Drucker "), this), "GruppeDrucker");
    GruppeDrucker->setGeometry(10, 228, 300, 84);
    Druckername = benannt(new QLabel(GruppeDrucker), "Druckername");
    Druckername->setGeometry(10, 20, 280, 20);
    Kopien = benannt(new QSpinBox(GruppeDrucker), "Kopien");
    Kopien->setGeometry(10, 48, 60, 24);
    Kopien->setRange(1, 999);
    (new QLabel(QStringLiteral(" Kopien"), GruppeDrucker))->setGeometry(74, 48, 60, 24);
    Druckerwechsel = benannt(new QPushButton(QStringLiteral("ändern"), GruppeDrucker), "Druckerwechsel");
    Druckerwechsel->setGeometry(200, 48, 90, 24);

    GruppeDateiArt = benannt(new QGroupBox(QStringLiteral(" Datei-Art "), this), "GruppeDateiArt");
    GruppeDateiArt->setGeometry(10, 228, 300, 170);
    DateiArt = new QButtonGroup(this);
    const char* arten[] = {" TXT", " HTML", " OMEGA", " ProTime", " Lenex", " ZUV-Zeiteingabe", " Colorado Dolphin V5"};
    for (int i = 0; i < 7; ++i) {
        auto* r = new QRadioButton(QString::fromUtf8(arten[i]), GruppeDateiArt);
        r->setObjectName(QStringLiteral("DateiArt%1").arg(i));
        r->setGeometry(10, 20 + 20 * i, 280, 20);
        DateiArt->addButton(r, i);
        DateiArten.push_back(r);
    }

    GruppeZeichensatz = benannt(new QGroupBox(QStringLiteral(" Zeichensatz "), this), "GruppeZeichensatz");
    GruppeZeichensatz->setGeometry(10, 404, 300, 84);
    RadioAnsi = benannt(new QRadioButton(QStringLiteral("  ANSI-Zeichensatz"), GruppeZeichensatz), "RadioAnsi");
    RadioAnsi->setGeometry(10, 20, 280, 20);
    RadioASCII437 = benannt(new QRadioButton(QStringLiteral("  ASCII-Zeichensatz 437"), GruppeZeichensatz), "RadioASCII437");
    RadioASCII437->setGeometry(10, 40, 280, 20);
    RadioASCII850 = benannt(new QRadioButton(QStringLiteral("  ASCII-Zeichensatz 850"), GruppeZeichensatz), "RadioASCII850");
    RadioASCII850->setGeometry(10, 60, 280, 20);

    // Placed where the code page and HTML options stand; only one of them shows at a time.
    GruppeLenex = benannt(new QGroupBox(QStringLiteral(" Lenex-Optionen "), this), "GruppeLenex");
    GruppeLenex->setGeometry(10, 404, 300, 90);
    LenexVersion = benannt(new QComboBox(GruppeLenex), "LenexVersion");
    LenexVersion->setGeometry(10, 20, 280, 22);
    LenexVersion->addItems({QStringLiteral(" Lenex 2   ( *.LEF )"), QStringLiteral(" Lenex 2   ( *.LXF )"),
                            QStringLiteral(" Lenex 3   ( *.LEF )"), QStringLiteral(" Lenex 3   ( *.LXF )")});
    LenexVersion->setCurrentIndex(LenexVersion->count() - 1);
    CheckLenexUhrzeit = benannt(new QCheckBox(QStringLiteral("  Uhrzeit angeben (wie zuletzt)"), GruppeLenex), "CheckLenexUhrzeit");
    CheckLenexUhrzeit->setGeometry(10, 46, 280, 20);
    CheckLenexANSI = benannt(new QCheckBox(QStringLiteral("  ANSI-Zeichensatz statt UTF-8"), GruppeLenex), "CheckLenexANSI");
    CheckLenexANSI->setGeometry(10, 66, 280, 20);
    GruppeLenex->hide();

    GruppeHTML = benannt(new QGroupBox(QStringLiteral(" HTML-Optionen "), this), "GruppeHTML");
    GruppeHTML->setGeometry(10, 494, 300, 90);
    ShapeHintergrund = benannt(new QFrame(GruppeHTML), "ShapeHintergrund");
    ShapeHintergrund->setGeometry(10, 22, 40, 24);
    ShapeHintergrund->setAutoFillBackground(true);
    auto* hintergrund = benannt(new QPushButton(QStringLiteral("ändern"), GruppeHTML), "SchalterHTMLHintergrund");
    hintergrund->setGeometry(56, 22, 70, 24);
    CheckFTP = haken(GruppeHTML, "CheckFTP", QStringLiteral(" FTP-Upload"), 140, 22, 150);
    ftpOrdner = haken(GruppeHTML, "ftpOrdner", QStringLiteral(" lokalen Ordner\n merken"), 140, 48, 150);
    ftpOrdner->setMinimumHeight(36);

    GruppeOptionen = benannt(new QGroupBox(QStringLiteral(" A&usgabe-Optionen "), this), "GruppeOptionen");
    GruppeOptionen->setGeometry(320, 10, 570, 540);
    QWidget* g = GruppeOptionen;
    int y = 20;
    const auto links = [&](const char* name, const char* text) {
        QCheckBox* c = haken(g, name, QString::fromUtf8(text), 10, y);
        y += 21;
        return c;
    };
    DruckAltersklasse = links("DruckAltersklasse", "  Angabe der Altersklasse");
    CheckVorname = links("CheckVorname", "  Vornamen nach vorne");
    CheckSGSchluessel = links("CheckSGSchluessel", "  SG-Schlüssel");
    CheckNationalitaet = links("CheckNationalitaet", "  Nationalitäts-Abkürzung");
    CheckVerband = links("CheckVerband", "  Verbands-Abkürzung");
    CheckCupSchluessel = links("CheckCupSchluessel", "  Ranglisten-Schlüssel");
    CheckKurzeVereinsnamen = links("CheckKurzeVereinsnamen", "  kurze Vereinsnamen");
    CheckNamenzusatz = links("CheckNamenzusatz", "  Namenzusatz als Bemerkung");
    CheckStaffelteilnehmer = links("CheckStaffelteilnehmer", "  Staffelteilnehmer");
    CheckMeldezeiten = links("CheckMeldezeiten", "  Meldezeiten");
    Laufanzahl = links("Laufanzahl", "  Anzahl der Läufe");
    CheckHandicaps = links("CheckHandicaps", "  Handicaps");
    TextHandicap = benannt(new QLabel(QStringLiteral("Not-Handicap:"), g), "TextHandicap");
    TextHandicap->setGeometry(30, y, 100, 20);
    SpinHandicap = benannt(new QSpinBox(g), "SpinHandicap");
    SpinHandicap->setGeometry(134, y, 50, 20);
    SpinHandicap->setRange(0, 16);
    y += 24;
    const int yRechts0 = 20;
    y = yRechts0;
    const auto rechts = [&](const char* name, const char* text) {
        QCheckBox* c = haken(g, name, QString::fromUtf8(text), 290, y, 270);
        y += 21;
        return c;
    };
    CheckVereinsMarkierung = rechts("CheckVereinsMarkierung", "  einzelne Vereine markieren");
    CheckTrainer = rechts("CheckTrainer", "  Trainer-Differenzierung");
    CheckNichtAnonymisieren = rechts("CheckNichtAnonymisieren", "  eigene Liste nicht anonymisieren");
    CheckNichtAnonymisieren->hide();
    CheckAbmeldungen = rechts("CheckAbmeldungen", "  Abmeldungen ohne Bahn");
    CheckNurPlatzhalter = rechts("CheckNurPlatzhalter", "  Platzhalter statt Namen");
    CheckRekorde = rechts("CheckRekorde", "  Rekorde");
    CheckPflichtzeiten = rechts("CheckPflichtzeiten", "  Pflichtzeiten");
    CheckWkFolge = rechts("CheckWkFolge", "  Wk-Folge am Abschnitts-Beginn");
    CheckSondertexte = rechts("CheckSondertexte", "  Sondertexte in der WK-Folge");
    Check_kein_leerer_Lauf = rechts("Check_kein_leerer_Lauf", "  leere Läufe nicht ausgeben");
    CheckExceptions = rechts("CheckExceptions", "  Exceptions-Hinweise");
    Seitenumbruch = rechts("Seitenumbruch", "  Seitenumbruch im Lauf zulassen");
    Seitenumbruch->setChecked(true);
    Seitenumbruch->hide();
    CheckMeldezeiten->setChecked(true);

    CheckUhrzeit = haken(g, "CheckUhrzeit", QStringLiteral("  Uhrzeit angeben"), 10, 330);
    CheckUhrzeitWieZuletzt = haken(g, "CheckUhrzeitWieZuletzt", QStringLiteral(" Uhrzeit wie zuletzt"), 290, 330);
    PanelUhrzeit = benannt(new QFrame(g), "PanelUhrzeit");
    PanelUhrzeit->setGeometry(10, 354, 550, 110);
    ZeitAutomatisch = benannt(new QRadioButton(QStringLiteral("  fortlaufend"), PanelUhrzeit), "ZeitAutomatisch");
    ZeitAutomatisch->setGeometry(0, 0, 200, 20);
    ZeitAutomatisch->setChecked(true);
    ZeitEinzeln = benannt(new QRadioButton(QStringLiteral("  jeden WK einzeln"), PanelUhrzeit), "ZeitEinzeln");
    ZeitEinzeln->setGeometry(0, 22, 200, 20);
    (new QLabel(QStringLiteral("Anfang  "), PanelUhrzeit))->setGeometry(220, 0, 80, 22);
    EditAnfang = benannt(new ui::Wertfeld(PanelUhrzeit), "EditAnfang");
    EditAnfang->setGeometry(300, 0, 60, 22);
    // Two digits (the first may be blank), colon, two digits; the text keeps hhmm.
    ui::deklariereFeld(EditAnfang, ui::Feldart::Uhrzeit, QStringLiteral("!90:00;0;_"));
    // The start is given for one run: what stays is the plan's times the run writes.
    ui::nichtBehalten(EditAnfang);
    (new QLabel(QStringLiteral("Uhr"), PanelUhrzeit))->setGeometry(366, 0, 40, 22);
    (new QLabel(QStringLiteral("zwischen Läufen"), PanelUhrzeit))->setGeometry(220, 28, 110, 22);
    EditLauf = benannt(new QSpinBox(PanelUhrzeit), "EditLauf");
    EditLauf->setGeometry(330, 28, 60, 22);
    EditLauf->setRange(0, 300);
    (new QLabel(QStringLiteral("Sekunden"), PanelUhrzeit))->setGeometry(396, 28, 70, 22);
    (new QLabel(QStringLiteral("zwischen WK"), PanelUhrzeit))->setGeometry(220, 56, 110, 22);
    EditWK = benannt(new QSpinBox(PanelUhrzeit), "EditWK");
    EditWK->setGeometry(330, 56, 60, 22);
    EditWK->setRange(0, 300);
    (new QLabel(QStringLiteral("Sekunden"), PanelUhrzeit))->setGeometry(396, 56, 70, 22);

    ListBoxWkFolge = benannt(new TTabListBox(g), "ListBoxWkFolge");
    ListBoxWkFolge->setGeometry(10, 20, 550, 300);
    ListBoxWkFolge->hide();
    Zeichenerklaerung = benannt(new QLabel(g), "Zeichenerklaerung");
    Zeichenerklaerung->setGeometry(10, 470, 550, 60);
    Zeichenerklaerung->setWordWrap(true);
    Zeichenerklaerung->setText(QStringLiteral(
        "1)  nur Beinschlag   2)  nur Armzug   3)  nur Start   4)  nur Wende   5)  nur Gleiten   6)  sonstiges   "
        "7)  reiner Masters-Wettkampf   8)  kindgerechter Wettkampf   9)  vereinfachter Wettkampf   "
        "10)  Wettkampf für Para-Schwimmer   99)  andere Organisationen"));
    Zeichenerklaerung->hide();
    Zeitplan_geaendert = benannt(new QLabel(QStringLiteral(" Der Zeitplan wurde geändert !"), this), "Zeitplan_geaendert");
    Zeitplan_geaendert->setGeometry(320, 556, 300, 20);
    Zeitplan_geaendert->setStyleSheet(QStringLiteral("color: red;"));
    Zeitplan_geaendert->hide();
    Berechnen = benannt(new QPushButton(QStringLiteral("Zeitplan\nberechnen"), this), "Berechnen");
    Berechnen->setGeometry(10, 330, 96, 50);
    Loeschen = benannt(new QPushButton(QStringLiteral("Zeitplan\nlöschen"), this), "Loeschen");
    Loeschen->setGeometry(112, 330, 96, 50);
    Editieren = benannt(new QPushButton(QStringLiteral("Zeitplan\neditieren"), this), "Editieren");
    Editieren->setGeometry(214, 330, 96, 50);
    for (QPushButton* b : {Berechnen, Loeschen, Editieren}) b->hide();

    Stexte = benannt(new QPushButton(QStringLiteral("Sonder&texte"), this), "Stexte");
    Stexte->setGeometry(320, 590, 110, 50);
    Umbrueche = benannt(new QPushButton(QStringLiteral("Seitenumbrüche"), this), "Umbrueche");
    Umbrueche->setGeometry(436, 590, 110, 50);
    Abschnitte = benannt(new QPushButton(QStringLiteral("Veranstaltungs-\nAbschnitte"), this), "Abschnitte");
    Abschnitte->setGeometry(436, 590, 110, 50);
    Abschnitte->hide();

    GruppeOK = benannt(new QGroupBox(QStringLiteral(" Ausdruck "), this), "GruppeOK");
    GruppeOK->setGeometry(560, 580, 330, 70);
    SchalterOK = benannt(new QPushButton(QStringLiteral("&OK"), GruppeOK), "SchalterOK");
    SchalterOK->setGeometry(10, 24, 96, 34);
    SchalterAbbruch = benannt(new QPushButton(QStringLiteral("&Abbruch"), GruppeOK), "SchalterAbbruch");
    SchalterAbbruch->setGeometry(116, 24, 96, 34);
    HelpBtn = benannt(new QPushButton(QStringLiteral("&Hilfe"), GruppeOK), "HelpBtn");
    HelpBtn->setGeometry(222, 24, 96, 34);
    baueZeitmessungsGruppen();

    ui::setzeSchalterKind(SchalterOK, skOK);
    ui::setzeSchalterKind(SchalterAbbruch, skAbbruch);
    ui::setzeSchalterKind(HelpBtn, skHilfe);
    LabelAnonym = benannt(new QLabel(QStringLiteral(" Anonym-Modus "), this), "LabelAnonym");
    LabelAnonym->setGeometry(10, 630, 120, 20);
    LabelAnonym->hide();

    // ---- wiring ----
    connect(vonWK, &QComboBox::activated, this, [this] { vonWKChange(); });
    connect(bisWK, &QComboBox::activated, this, [this] { bisWKChange(); });
    connect(SpeedVonWK, &QPushButton::clicked, this, [this] { SpeedVonWKClick(); });
    connect(SpeedBisWk, &QPushButton::clicked, this, [this] { SpeedBisWkClick(); });
    connect(SpinAbschnitt, &QSpinBox::valueChanged, this, [this](int v) {
        const QSignalBlocker sperre(SpinAbschnitt);
        SpinAbschnitt->setValue(0);
        if (v > 0) SpinAbschnittHoch();
        else if (v < 0) SpinAbschnittRunter();
    });
    connect(SchalterWKeinzeln, &QPushButton::clicked, this, [this] { SchalterWKeinzelnClick(); });
    connect(Umbrueche, &QPushButton::clicked, this, [this] { UmbruecheClick(); });
    connect(DateiArt, &QButtonGroup::idClicked, this, [this] { GruppeDateiArtClick(); });
    connect(LenexVersion, &QComboBox::currentIndexChanged, this, [this] { LenexVersionChange(); });
    connect(CheckVereinsMarkierung, &QCheckBox::clicked, this, [this] { CheckVereinsMarkierungClick(); });
    connect(CheckNurPlatzhalter, &QCheckBox::clicked, this, [this] { CheckNurPlatzhalterClick(); });
    for (QCheckBox* c : {CheckSGSchluessel, CheckNationalitaet, CheckVerband})
        connect(c, &QCheckBox::clicked, this, [this, c] { CheckSGNatVerbandClick(c); });
    connect(CheckMeldezeiten, &QCheckBox::clicked, this, [this] { CheckMeldezeitenClick(); });
    connect(CheckExceptions, &QCheckBox::clicked, this, [this] { CheckExceptionsClick(); });
    connect(CheckHandicaps, &QCheckBox::clicked, this, [this] { CheckHandicapsClick(); });
    connect(CheckNamenzusatz, &QCheckBox::clicked, this, [this] { CheckNamenzusatzClick(); });
    connect(Laufanzahl, &QCheckBox::clicked, this, [this] { LaufanzahlClick(); });
    connect(CheckHTMLeinzelneWK, &QCheckBox::clicked, this, [this] { CheckHTMLeinzelneWKClick(); });
    connect(CheckFTP, &QCheckBox::clicked, this, [this] { CheckFTPClick(); });
    connect(CheckUhrzeit, &QCheckBox::clicked, this, [this] { CheckUhrzeitClick(); });
    connect(CheckUhrzeitWieZuletzt, &QCheckBox::clicked, this, [this] { CheckUhrzeitWieZuletztClick(); });
    connect(ZeitEinzeln, &QRadioButton::clicked, this, [this] { ZeitEinzelnClick(); });
    connect(ZeitAutomatisch, &QRadioButton::clicked, this, [this] { ZeitAutomatischClick(); });
    connect(CheckWkFolge, &QCheckBox::clicked, this, [this] { CheckWkFolgeClick(); });
    connect(Stexte, &QPushButton::clicked, this, [this] { StexteClick(); });
    connect(Abschnitte, &QPushButton::clicked, this, [this] { AbschnitteClick(); });
    connect(HelpBtn, &QPushButton::clicked, this, [this] { HelpBtnClick(); });
    connect(Berechnen, &QPushButton::clicked, this, [this] { BerechnenClick(); });
    connect(Loeschen, &QPushButton::clicked, this, [this] { LoeschenClick(); });
    connect(Editieren, &QPushButton::clicked, this, [this] { EditierenClick(); });
    connect(SchalterAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(SchalterOK, &QPushButton::clicked, this, [this] {
        SchalterOKClick(SchalterOK);
        accept();
    });
    connect(hintergrund, &QPushButton::clicked, this, [this] {
        const QColor c = QColorDialog::getColor(ShapeHintergrund->palette().color(QPalette::Window), this);
        if (!c.isValid()) return;
        QPalette p = ShapeHintergrund->palette();
        p.setColor(QPalette::Window, c);
        ShapeHintergrund->setPalette(p);
    });
    connect(Druckerwechsel, &QPushButton::clicked, this, [this] {
        QPrintDialog d(&aktuellerDrucker(), this);
        d.exec();
        Druckername->setText(druckernameOderPdf());
    });

    speichernDialog = [this](const QString& vorschlag, const QString& filter) {
        return QFileDialog::getSaveFileName(this, QString(), vorschlag, filter);
    };
}

TAusdruckMeldeergebnis::~TAusdruckMeldeergebnis() = default;

void TAusdruckMeldeergebnis::Scalieren() {
    ui::Scalieren(this);
    Start = true;
    const QColor farbe = GetAnonymousListColor();
    if (farbe != QColor(Qt::white)) {
        QPalette p = palette();
        p.setColor(QPalette::Window, farbe);
        setPalette(p);
        setAutoFillBackground(true);
        LabelAnonym->show();
        CheckNichtAnonymisieren->show();
    }
    nurZeitplan = false;
    ExportLaufergebnisse = false;
    Uebergabe_WK = -1;
}

void TAusdruckMeldeergebnis::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (Start) FormActivate();
}

int TAusdruckMeldeergebnis::wkVon() const { return vonWK->currentIndex() + 1; }
int TAusdruckMeldeergebnis::wkBis() const { return bisWK->currentIndex() + 1; }
int TAusdruckMeldeergebnis::art() const { return AusgabeAufDrucker ? -1 : DateiArt->checkedId(); }

void TAusdruckMeldeergebnis::FormActivate() {
    Meet& m = *meet_;
    const Sitzungsschalter& s = sitzungsschalter();
    const Standardeinstellungen& st = m.ctx().standard;
    const VeranstaltungTitSatz titel = m.titelSatz();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (nurZeitplan) AusgabeAufDrucker = false;
    const bool druck = AusgabeAufDrucker;
    const bool exportModus = !druck && !nurZeitplan;
    if (druck) {
        setWindowTitle(QStringLiteral("Ausdruck des Meldeergebnisses"));
        GruppeOK->setTitle(QStringLiteral(" Ausdruck "));
        GruppeDrucker->show();
        Druckername->setText(aktuellerDrucker().printerName().isEmpty() ? QStringLiteral("PDF-Datei")
                                                                        : aktuellerDrucker().printerName());
        GruppeDateiArt->hide();
        GruppeZeichensatz->hide();
        GruppeHTML->hide();
        AbSeite->setValue(std::clamp(auftraege_->kit().LastPrintedPageNumber + 1, 1, 999));
        Seitenumbruch->setChecked(s.CheckSeitenumbruchME);
        Seitenumbruch->show();
        CheckTrainer->setEnabled(false);
        if (titel.DMSVeranstaltung) CheckNurPlatzhalter->setChecked(true);
    } else if (nurZeitplan) {
        setWindowTitle(QStringLiteral("Zeitplan erstellen"));
        GruppeDrucker->hide();
        GruppeDateiArt->hide();
        GruppeZeichensatz->hide();
        GruppeHTML->hide();
        GruppeStart->hide();
        GruppeOK->setTitle(QStringLiteral(" Zeitplan speichern "));
        const double f = ui::viewWidth() / 640.0;
        ListBoxWkFolge->SetTabStops({int(f * 2) + 1, int(f * 30) + 1, int(f * 125) + 1, int(f * 157) + 1, int(f * 175) + 1,
                                     int(f * 223) + 1});
        SchalterWKeinzeln->hide();
    } else {
        setWindowTitle(ExportLaufergebnisse ? QStringLiteral("Export der Laufergebnisse") : QStringLiteral("Export des Meldeergebnisses"));
        GruppeOK->setTitle(QStringLiteral(" Export "));
        GruppeDrucker->hide();
        GruppeDateiArt->show();
        GruppeZeichensatz->show();
        GruppeStart->hide();
        RadioAnsi->setChecked(st.StdZeichensatz == 'A');
        RadioASCII437->setChecked(st.StdZeichensatz == '4');
        RadioASCII850->setChecked(st.StdZeichensatz == '8');
        QPalette p = ShapeHintergrund->palette();
        p.setColor(QPalette::Window, QColor(ColorNameToHex(st.StdHTMLHintergrund)));
        ShapeHintergrund->setPalette(p);
        CheckVereinsMarkierung->setEnabled(false);
        CheckTrainer->setEnabled(false);
        CheckExceptions->setEnabled(false);
        if (titel.DMSVeranstaltung) CheckNurPlatzhalter->setChecked(true);
        Seitenumbruch->setChecked(false);
        Seitenumbruch->hide();
        // The kinds whose exporters are not installed cannot be chosen yet.
        const MeldeergebnisExporte& ex = meldeergebnisExporte();
        const bool vorhanden[7] = {true, bool(ex.html), bool(ex.omega), bool(ex.proTime), bool(ex.lenex), bool(ex.zeiteingabe),
                                   bool(ex.dolphin)};
        for (int i = 0; i < 7; ++i) {
            DateiArten[size_t(i)]->setEnabled(vorhanden[i]);
            DateiArten[size_t(i)]->setToolTip(vorhanden[i] ? QString() : kNochNichtVerfuegbar);
        }
        if (titel.BahnenAbNull) DateiArten[ProTime]->setEnabled(false);
        if (sitzungsschalter().anonymModus) {
            DateiArten[OMEGA]->setEnabled(false);
            DateiArten[ProTime]->setEnabled(false);
            DateiArten[Lenex]->setEnabled(false);
        }
        DateiArten[(s.CheckExportHTML && ex.html) ? HTML : TXT]->setChecked(true);
        CheckFTP->setChecked(s.CheckFTP);
        ftpOrdner->setChecked(s.CheckFtpOrdner);
        CheckHTMLeinzelneWK->setChecked(s.CheckHTMLeinzelneWK);
        CheckVerlinken->setChecked(s.CheckVerlinken);
    }
    Kopien->setValue(std::clamp(int(st.StdKopien), 1, 999));
    Druckerwechsel->setEnabled(!(auftraege_->sammeln && auftraege_->sammeln()));
    Umbrueche->setVisible(druck);
    Abschnitte->setVisible(nurZeitplan);

    vonWK->clear();
    bisWK->clear();
    vonWK->addItems(m.listeWkFolge);
    bisWK->addItems(m.listeWkFolge);
    vonWK->setCurrentIndex(0);
    bisWK->setCurrentIndex(bisWK->count() - 1);
    SetzeLaufangaben();

    DruckAltersklasse->setChecked(st.StdAltersklasse);
    CheckVorname->setChecked(st.StdVornamenNachVorne);
    CheckSGSchluessel->setChecked(st.StdSGSchluessel);
    if (Start) {
        CheckPflichtzeiten->setChecked(s.CheckPflichtzeitenDrucken);
        CheckRekorde->setChecked(s.CheckRekordeDrucken);
        CheckHandicaps->setChecked(s.CheckHandicaps);
        CheckKurzeVereinsnamen->setChecked(s.CheckKurzeVereinsnamen);
    }
    CheckCupSchluessel->setChecked(false);
    if (CheckSGSchluessel->isChecked()) CheckSGNatVerbandClick(CheckSGSchluessel);

    CheckUhrzeit->setChecked(s.CheckUhrzeitAusgabe);
    CheckUhrzeitClick();
    ZeitAutomatisch->setChecked(true);
    ui::setzeMaskentext(EditAnfang, QStringLiteral(" 800"));
    Laufanzahl->setChecked(s.CheckAnzahlDerLaeufe);
    const VeranstaltungOptSatz o = m.optionenSatz();
    EditLauf->setValue(o.UhrzeitInterLauf);
    EditWK->setValue(o.UhrzeitInterWK);

    CheckHandicapsClick();
    CheckWkFolge->setChecked(titel.WkFolgeAbschnitt);
    CheckWkFolgeClick();

    if (vorgabeVonWk > 0 && vorgabeVonWk <= vonWK->count()) vonWK->setCurrentIndex(vorgabeVonWk - 1);
    if (vorgabeBisWk > 0 && vorgabeBisWk <= bisWK->count()) bisWK->setCurrentIndex(vorgabeBisWk - 1);
    if (vorgabeVonWk > 0) SetzeLaufangaben();
    SetzeAbschnittBeginnzeit();
    Start = false;

    if (nurZeitplan) {
        CheckUhrzeit->setChecked(true);
        CheckUhrzeit->setEnabled(false);
        CheckUhrzeitWieZuletzt->setChecked(false);
        CheckUhrzeitWieZuletztClick();
        CheckUhrzeitWieZuletzt->hide();
        GruppeOptionen->setTitle(QStringLiteral(" Zeitplan "));
        for (QCheckBox* c : GruppeOptionen->findChildren<QCheckBox*>()) {
            if (c == CheckUhrzeit || c == CheckUhrzeitWieZuletzt) continue;
            c->setChecked(false);
            c->hide();
        }
        TextHandicap->hide();
        SpinHandicap->hide();
        ZeigeZeitplan();
        ListBoxWkFolge->show();
        SchalterOK->setDefault(false);
        SchalterAbbruch->setDefault(false);
        for (QPushButton* b : {Berechnen, Loeschen, Editieren}) b->show();
        Berechnen->setDefault(true);
        Berechnen->setFocus();
    }
    if (ExportLaufergebnisse) {
        DateiArten[HTML]->setChecked(true);
        GruppeDateiArt->setEnabled(false);
        Stexte->hide();
        CheckHTMLeinzelneWK->setChecked(true);
        CheckHTMLeinzelneWK->setEnabled(false);
        CheckVerlinken->setChecked(true);
        CheckVerlinken->setEnabled(false);
        for (QCheckBox* c : {CheckNamenzusatz, CheckStaffelteilnehmer, CheckVereinsMarkierung, CheckTrainer, CheckHandicaps, CheckExceptions,
                             CheckWkFolge, CheckSondertexte, CheckCupSchluessel, CheckAbmeldungen, CheckNurPlatzhalter, CheckUhrzeit}) {
            c->setChecked(false);
            c->hide();
        }
        CheckUhrzeitWieZuletzt->hide();
        PanelUhrzeit->hide();
        CheckMeldezeiten->setText(QStringLiteral(" Endzeiten"));
        CheckMeldezeiten->setChecked(true);
        CheckMeldezeiten->setEnabled(false);
        if (Uebergabe_WK >= 0 && Uebergabe_WK < vonWK->count()) {
            vonWK->setCurrentIndex(Uebergabe_WK);
            bisWK->setCurrentIndex(Uebergabe_WK);
            SetzeLaufangaben();
        }
    }
    if (exportModus && s.CheckExportHTML && LabelBesonderes.startsWith(QStringLiteral("#HP#"))) {
        CheckFTP->setChecked(false);
        CheckFTP->setEnabled(false);
        CheckHTMLeinzelneWK->setChecked(LabelBesonderes.contains(QStringLiteral("#einzeln#")));
        CheckVerlinken->setChecked(LabelBesonderes.contains(QStringLiteral("#verlinkt#")));
        for (QWidget* w : std::initializer_list<QWidget*>{vonWK, bisWK, SpeedVonWK, SpeedBisWk, SpinAbschnitt, CheckHTMLeinzelneWK,
                                                         CheckVerlinken, GruppeDateiArt})
            w->setEnabled(false);
    }
    if (exportModus) GruppeDateiArtClick();
    if (vonWK->isEnabled()) vonWK->setFocus();
    else if (SchalterOK->isEnabled()) SchalterOK->setFocus();
    else SchalterAbbruch->setFocus();
    Pruefe_Wk_ohne_Lauf();
    QApplication::restoreOverrideCursor();
}

MeldeergebnisOptionen TAusdruckMeldeergebnis::optionen() const {
    MeldeergebnisOptionen o;
    o.AusgabeAufDrucker = AusgabeAufDrucker;
    o.nurZeitplan = nurZeitplan;
    o.ExportLaufergebnisse = ExportLaufergebnisse;
    o.vonWk = wkVon();
    o.bisWk = wkBis();
    o.abNr = abNr->currentIndex() + 1;
    o.WkWahl = WkWahl;
    o.AbSeite = AbSeite->value();
    o.Kopien = Kopien->value();
    o.prZS = prZS;
    o.DruckAltersklasse = DruckAltersklasse->isChecked();
    o.CheckVorname = CheckVorname->isChecked();
    o.CheckSGSchluessel = CheckSGSchluessel->isChecked();
    o.CheckNationalitaet = CheckNationalitaet->isChecked();
    o.CheckVerband = CheckVerband->isChecked();
    o.CheckCupSchluessel = CheckCupSchluessel->isChecked();
    o.CheckKurzeVereinsnamen = CheckKurzeVereinsnamen->isChecked();
    o.CheckNamenzusatz = CheckNamenzusatz->isChecked();
    o.CheckStaffelteilnehmer = CheckStaffelteilnehmer->isChecked();
    o.CheckMeldezeiten = CheckMeldezeiten->isChecked();
    o.Laufanzahl = Laufanzahl->isChecked();
    o.CheckHandicaps = CheckHandicaps->isChecked();
    o.SpinHandicap = SpinHandicap->value();
    o.CheckVereinsMarkierung = CheckVereinsMarkierung->isChecked();
    o.CheckTrainer = CheckTrainer->isChecked();
    o.CheckNichtAnonymisieren = CheckNichtAnonymisieren->isChecked();
    o.CheckAbmeldungen = CheckAbmeldungen->isChecked();
    o.CheckNurPlatzhalter = CheckNurPlatzhalter->isChecked();
    o.CheckRekorde = CheckRekorde->isChecked();
    o.CheckPflichtzeiten = CheckPflichtzeiten->isChecked();
    o.CheckWkFolge = CheckWkFolge->isChecked();
    o.CheckSondertexte = CheckSondertexte->isChecked();
    o.Check_kein_leerer_Lauf = Check_kein_leerer_Lauf->isChecked();
    o.CheckExceptions = CheckExceptions->isChecked();
    // Counts as ticked while hidden.
    o.Seitenumbruch = Seitenumbruch->isChecked() || Seitenumbruch->isHidden();
    o.CheckUhrzeit = CheckUhrzeit->isChecked();
    o.CheckUhrzeitWieZuletzt = CheckUhrzeitWieZuletzt->isChecked();
    o.ZeitEinzeln = ZeitEinzeln->isChecked();
    const QString t = EditAnfang->angezeigterMaskentext();
    o.EditAnfang = t.left(2) + t.mid(3, 2);
    o.EditLauf = EditLauf->value();
    o.EditWK = EditWK->value();
    o.CheckHTMLeinzelneWK = CheckHTMLeinzelneWK->isChecked() && !CheckHTMLeinzelneWK->isHidden();
    o.CheckVerlinken = CheckVerlinken->isChecked();
    o.CheckFTP = CheckFTP->isChecked();
    o.hintergrund = ShapeHintergrund->palette().color(QPalette::Window);
    return o;
}

// ---- range ----

void TAusdruckMeldeergebnis::vonWKChange() {
    if (bisWK->currentIndex() < vonWK->currentIndex()) bisWK->setCurrentIndex(vonWK->currentIndex());
    SetzeLaufangaben();
    SetzeAbschnittBeginnzeit();
    Pruefe_Wk_ohne_Lauf();
    SetzeFarbe_GruppeWK();
}

void TAusdruckMeldeergebnis::bisWKChange() {
    if (bisWK->currentIndex() < vonWK->currentIndex()) {
        vonWK->setCurrentIndex(bisWK->currentIndex());
        SetzeLaufangaben();
    }
    SpinAbschnitt->setProperty("tag", 0);
    Pruefe_Wk_ohne_Lauf();
    SetzeFarbe_GruppeWK();
}

void TAusdruckMeldeergebnis::SpeedVonWKClick() {
    vonWK->setCurrentIndex(vonWK->currentIndex() != 0 ? 0 : bisWK->currentIndex());
    vonWK->setFocus();
    vonWKChange();
}

void TAusdruckMeldeergebnis::SpeedBisWkClick() {
    bisWK->setCurrentIndex(bisWK->currentIndex() == bisWK->count() - 1 ? vonWK->currentIndex() : bisWK->count() - 1);
    bisWK->setFocus();
    Pruefe_Wk_ohne_Lauf();
}

void TAusdruckMeldeergebnis::SpinAbschnittHoch() {
    int tag = SpinAbschnitt->property("tag").toInt();
    if (tag >= int(meet_->listeAbschnittVon.size())) return;
    ++tag;
    SpinAbschnitt->setProperty("tag", tag);
    vonWK->setCurrentIndex(meet_->listeAbschnittVon[tag - 1].toInt() - 1);
    bisWK->setCurrentIndex(meet_->listeAbschnittBis[tag - 1].toInt() - 1);
    vonWKChange();
}

void TAusdruckMeldeergebnis::SpinAbschnittRunter() {
    int tag = SpinAbschnitt->property("tag").toInt();
    if (tag <= 1) return;
    --tag;
    SpinAbschnitt->setProperty("tag", tag);
    vonWK->setCurrentIndex(meet_->listeAbschnittVon[tag - 1].toInt() - 1);
    bisWK->setCurrentIndex(meet_->listeAbschnittBis[tag - 1].toInt() - 1);
    vonWKChange();
}

void TAusdruckMeldeergebnis::SchalterWKeinzelnClick() {
    TWkAuswahlDialog d(*meet_, this);
    d.Scalieren();
    WkAuswahlEingabe e;
    e.modus = WkAuswahlModus::eigene_WkWahl;
    e.vonWK = vonWK->currentIndex();
    e.bisWK = bisWK->currentIndex();
    for (int n = 1; n <= kMaxWettkaempfe && size_t(n) < WkWahl.size(); ++n) e.WkWahl[size_t(n)] = WkWahl[size_t(n)];
    d.setzeEingabe(e);
    if (d.exec() == QDialog::Accepted)
        for (int n = 1; n <= kMaxWettkaempfe && size_t(n) < WkWahl.size(); ++n) WkWahl[size_t(n)] = d.ergebnis().WkWahl[size_t(n)];
    SetzeFarbe_GruppeWK();
}

void TAusdruckMeldeergebnis::UmbruecheClick() {
    TWkAuswahlDialog d(*meet_, this);
    d.Scalieren();
    WkAuswahlEingabe e;
    e.modus = WkAuswahlModus::Seitenumbruch_MErgebnis;
    e.WkWahl = seitenumbruchMarken(*meet_, 2);
    d.setzeEingabe(e);
    if (d.exec() == QDialog::Accepted) schreibeSeitenumbruchMarken(*meet_, 2, d.ergebnis().WkWahl);
}

bool TAusdruckMeldeergebnis::CheckWkChecked() const {
    for (int e = wkVon(); e <= wkBis(); ++e)
        if (size_t(e) < WkWahl.size() && !WkWahl[size_t(e)]) return true;
    return false;
}

void TAusdruckMeldeergebnis::SetzeFarbe_GruppeWK() {
    GruppeWK->setStyleSheet(CheckWkChecked() ? QStringLiteral("QGroupBox { color: red; }") : QString());
}

void TAusdruckMeldeergebnis::Pruefe_Wk_ohne_Lauf() {
    bool ohne = false;
    // Only a list without heats is counted: a damaged one tells its error where its
    // heats are chosen and printed, not once more per event of the range.
    for (int e = wkVon(); e <= wkBis() && !ohne; ++e)
        ohne = meet_->eventFile<IndexSatz>(wkdateien::Meldeerg, e).count() <= 1 &&
               LaufAuswahl(*meet_, e) == QStringList{QStringLiteral("  1")};
    Warnung_keinLauf->setVisible(ohne);
}

// ---- kinds and options ----

LenexWahl lenexWahl(const QString& text) {
    LenexWahl w;
    w.lxf = text.contains(QStringLiteral("   ( *.LXF )"));
    w.version = text.left(text.size() - 10).trimmed().mid(6);
    return w;
}

// The day times exist only in LENEX 3.
void TAusdruckMeldeergebnis::LenexVersionChange() {
    CheckLenexUhrzeit->setVisible(!LenexVersion->currentText().contains(QStringLiteral("Lenex 2")));
}

void TAusdruckMeldeergebnis::GruppeDateiArtClick() {
    const int a = DateiArt->checkedId();
    GruppeWK->setEnabled(true);
    GruppeZeichensatz->setVisible(a == TXT || a == OMEGA);
    GruppeHTML->setVisible(a == HTML);
    GruppeLenex->setVisible(a == Lenex);
    CheckHTMLeinzelneWK->setVisible(a == HTML);
    CheckHTMLeinzelneWKClick();
    GruppeOptionen->setVisible(a == TXT || a == HTML);
    Stexte->setVisible((a == TXT || a == HTML) && !ExportLaufergebnisse);
    if (a == TXT || a == HTML) {
        SchalterWKeinzeln->setEnabled(true);
    } else {
        std::fill(WkWahl.begin(), WkWahl.end(), true);
        SetzeFarbe_GruppeWK();
        SchalterWKeinzeln->setEnabled(false);
    }
    if (a == OMEGA || a == Dolphin) {
        vonWK->setCurrentIndex(0);
        bisWK->setCurrentIndex(bisWK->count() - 1);
        GruppeWK->setEnabled(false);
    }
    SchalterOK->setEnabled(true);
    zeigeZeitmessungsGruppen(a);
}

void TAusdruckMeldeergebnis::CheckVereinsMarkierungClick() {
    const bool an = CheckVereinsMarkierung->isChecked();
    for (QCheckBox* c : {CheckTrainer, CheckNichtAnonymisieren}) {
        c->setEnabled(an);
        if (!an) c->setChecked(false);
    }
}

void TAusdruckMeldeergebnis::CheckNurPlatzhalterClick() {
    const QList<QCheckBox*> betroffen{DruckAltersklasse, CheckVorname, CheckNamenzusatz, CheckHandicaps, CheckMeldezeiten};
    if (CheckNurPlatzhalter->isChecked()) {
        markierungWarAn_ = CheckVereinsMarkierung->isEnabled();
        for (QCheckBox* c : betroffen) {
            c->setChecked(false);
            c->setEnabled(false);
        }
        CheckVereinsMarkierung->setChecked(false);
        CheckVereinsMarkierung->setEnabled(false);
        CheckVereinsMarkierungClick();
    } else {
        for (QCheckBox* c : betroffen) c->setEnabled(true);
        CheckVereinsMarkierung->setEnabled(markierungWarAn_);
        if (meet_->titelSatz().DMSVeranstaltung)
            ZeigeMeldung(QStringLiteral("Bei einem DMS sollten die Meldeergebnisse\nnur Platzhalter enthalten !\n\n"
                                        "(Ausnahme: Schiedsrichter und Sprecher)"),
                         1, 1, skOK, 0, 0, 0, 'I', 1, mrOK, false);
    }
}

void TAusdruckMeldeergebnis::CheckSGNatVerbandClick(QCheckBox* geklickt) {
    const bool an = geklickt->isChecked();
    for (QCheckBox* c : {CheckSGSchluessel, CheckNationalitaet, CheckVerband}) {
        if (c == geklickt) continue;
        if (an) c->setChecked(false);
        c->setEnabled(!an);
    }
}

void TAusdruckMeldeergebnis::CheckMeldezeitenClick() {
    if (!CheckMeldezeiten->isEnabled() || CheckMeldezeiten->isChecked()) return;
    const int r = ZeigeMeldung(QStringLiteral("Die Meldezeiten gehören üblicherweise in das Meldeergebnis !\n\n"
                                              "Möchten Sie diese wirklich weglassen ?"),
                               2, 2, skJa, skNein, 0, 0, 'W', 1, mrNein, true);
    if (r != mrJa) CheckMeldezeiten->setChecked(true);
}

void TAusdruckMeldeergebnis::CheckExceptionsClick() {
    if (CheckExceptions->isChecked())
        ZeigeMeldung(QStringLiteral("Meldeergebnisse mit\nExceptions-Hinweisen sind\n\na u s s c h l i e ß l i c h\n\n"
                                    "für Kampfrichter gedacht !"),
                     1, 1, skOK, 0, 0, 0, 'I', 1, mrOK, false);
}

void TAusdruckMeldeergebnis::CheckHandicapsClick() {
    TextHandicap->setVisible(CheckHandicaps->isChecked());
    SpinHandicap->setVisible(CheckHandicaps->isChecked());
}

void TAusdruckMeldeergebnis::CheckNamenzusatzClick() {
    if (CheckNamenzusatz->isChecked()) {
        CheckUhrzeit->setChecked(false);
        CheckUhrzeitClick();
        CheckUhrzeit->setEnabled(false);
    } else {
        CheckUhrzeit->setEnabled(!nurZeitplan);
    }
}

void TAusdruckMeldeergebnis::LaufanzahlClick() { sitzungsschalter().CheckAnzahlDerLaeufe = Laufanzahl->isChecked(); }

void TAusdruckMeldeergebnis::CheckHTMLeinzelneWKClick() {
    const bool sichtbar = CheckHTMLeinzelneWK->isVisible() && CheckHTMLeinzelneWK->isChecked();
    CheckVerlinken->setVisible(sichtbar);
    if (!sichtbar) CheckVerlinken->setChecked(false);
}

void TAusdruckMeldeergebnis::CheckFTPClick() {
    const bool sichtbar = ExportLaufergebnisse && CheckFTP->isChecked();
    ftpOrdner->setVisible(sichtbar);
    if (!sichtbar) ftpOrdner->setChecked(false);
}

// ---- clock ----

void TAusdruckMeldeergebnis::CheckUhrzeitClick() {
    const bool an = CheckUhrzeit->isChecked();
    ZeitEinzeln->setChecked(false);
    ZeitAutomatisch->setChecked(true);
    CheckUhrzeitWieZuletzt->setChecked(an);
    CheckUhrzeitWieZuletzt->setVisible(an);
    CheckUhrzeitWieZuletztClick();
    sitzungsschalter().CheckUhrzeitAusgabe = an;
}

void TAusdruckMeldeergebnis::CheckUhrzeitWieZuletztClick() {
    const VeranstaltungOptSatz o = meet_->optionenSatz();
    const bool wieZuletzt = CheckUhrzeitWieZuletzt->isChecked() || CheckUhrzeitWieZuletzt->isHidden();
    if (wieZuletzt && !nurZeitplan) {
        const auto plan = meet_->meStartDatei();
        const int wk = wkVon();
        if (wk >= 1 && plan.exists() && plan.count() > wk) {
            const ME_Start_Satz r = plan.read(wk);
            const Startuhr u = Startuhr::ausText(r.Startzeit.text());
            ui::setzeMaskentext(EditAnfang,
                                QStringLiteral("%1%2").arg(u.stunden, 2, 10, QLatin1Char(' ')).arg(u.minuten, 2, 10, QLatin1Char('0')));
            EditLauf->setValue(r.PauseLauf);
        }
        EditWK->setValue(o.UhrzeitInterWK);
        PanelUhrzeit->setVisible(CheckUhrzeit->isChecked());
        for (QWidget* w : std::initializer_list<QWidget*>{ZeitEinzeln, ZeitAutomatisch, EditAnfang, EditLauf, EditWK})
            w->setEnabled(false);
    } else {
        ui::setzeMaskentext(EditAnfang, QStringLiteral(" 800"));
        EditLauf->setValue(o.UhrzeitInterLauf);
        EditWK->setValue(o.UhrzeitInterWK);
        PanelUhrzeit->setVisible(CheckUhrzeit->isChecked());
        for (QWidget* w : std::initializer_list<QWidget*>{ZeitEinzeln, ZeitAutomatisch, EditAnfang, EditLauf, EditWK})
            w->setEnabled(true);
        ZeitAutomatisch->setChecked(true);
        SetzeAbschnittBeginnzeit();
    }
}

void TAusdruckMeldeergebnis::ZeitEinzelnClick() {
    for (QWidget* w : std::initializer_list<QWidget*>{ZeitEinzeln, ZeitAutomatisch, EditAnfang, EditLauf}) w->setEnabled(true);
    EditWK->setEnabled(false);
    EditWK->setValue(meet_->optionenSatz().UhrzeitInterWK);
}

void TAusdruckMeldeergebnis::ZeitAutomatischClick() {
    for (QWidget* w : std::initializer_list<QWidget*>{ZeitEinzeln, ZeitAutomatisch, EditAnfang, EditLauf, EditWK}) w->setEnabled(true);
    EditWK->setValue(meet_->optionenSatz().UhrzeitInterWK);
}

void TAusdruckMeldeergebnis::CheckWkFolgeClick() {
    const bool an = CheckWkFolge->isChecked();
    if (an && !nurZeitplan && CheckUhrzeit->isChecked()) {
        CheckUhrzeitWieZuletzt->setChecked(true);
        CheckUhrzeitWieZuletztClick();
    }
    CheckSondertexte->setEnabled(an);
    CheckSondertexte->setChecked(an);
    CheckUhrzeitWieZuletzt->setEnabled(!an);
}

void TAusdruckMeldeergebnis::SetzeLaufangaben() {
    abNr->clear();
    if (vonWK->count() == 0) return;
    QStringList laeufe;
    try {
        laeufe = LaufAuswahl(*meet_, wkVon());
    } catch (const MeetIoError& e) {
        // No heat choice without the cut heat: the file's error, and the list stays empty.
        zeigeFehler(e.meldung());
        return;
    }
    abNr->addItems(laeufe);
    abNr->setCurrentIndex(0);
    SchalterAbbruch->setDefault(false);
    SchalterOK->setEnabled(true);
    SchalterOK->setDefault(!nurZeitplan);
}

void TAusdruckMeldeergebnis::SetzeAbschnittBeginnzeit() {
    EditAnfang->setStyleSheet(QString());
    if (vonWK->count() == 0) return;
    bool relativ = false;
    const QString beginn = AbschnittBeginnzeit(*meet_, wkVon(), relativ);
    if (beginn.isEmpty()) return;
    ui::setzeMaskentext(EditAnfang, beginn);
    if (relativ) EditAnfang->setStyleSheet(QStringLiteral("background-color: lime;"));
}

void TAusdruckMeldeergebnis::ZeigeZeitplan() {
    ListBoxWkFolge->clear();
    bool legende = false;
    const QFontMetrics fm(ListBoxWkFolge->font());
    const int breite = ui::viewWidth() * 405 / 1600;
    ListBoxWkFolge->addItems(ZeitplanZeilen(*meet_, legende, [&](const QString& name) {
        QString n = name;
        while (!n.isEmpty() && fm.horizontalAdvance(n) > breite) n.chop(1);
        return n;
    }));
    Zeichenerklaerung->setVisible(legende);
}

// ---- buttons ----

void TAusdruckMeldeergebnis::StexteClick() {
    if (!sondertexte && sondertextManager())
        sondertexte = [this](const QString& drucker) { sondertextManager()('S', drucker, this); };
    if (!sondertexte) {
        ZeigeMeldung(kNochNichtVerfuegbar, 1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, false);
        return;
    }
    sondertexte(Druckername->text());
    Start = true;
    FormActivate();
}

void TAusdruckMeldeergebnis::AbschnitteClick() {
    TVeranstaltungsAbschnitte d(*meet_, this);
    d.Aufbau();
    d.Scalieren();
    d.exec();
    ZeigeZeitplan();
}

void TAusdruckMeldeergebnis::HelpBtnClick() {
    if (AusgabeAufDrucker && !nurZeitplan) ShowHelpPage(QStringLiteral("Ausdruck_des_Meldeergebnisses"));
    else if (nurZeitplan) ShowHelpPage(QStringLiteral("Zeitplan_erstellen"));
    else ShowHelpPage(QStringLiteral("Export_des_Meldeergebnisses"));
}

void TAusdruckMeldeergebnis::BerechnenClick() {
    // The dialog stays open: after a file error it must stay usable.
    try {
        SchalterOKClick(Berechnen);
    } catch (const MeetIoError& e) {
        setEnabled(true);
        zeigeFehler(e.meldung());
    }
    ZeigeZeitplan();
    Zeitplan_geaendert->show();
}

void TAusdruckMeldeergebnis::LoeschenClick() {
    LoescheZeitplan(*meet_, wkVon(), wkBis());
    ZeigeZeitplan();
    Zeitplan_geaendert->show();
}

void TAusdruckMeldeergebnis::EditierenClick() {
    TZeitplan_editieren d(*meet_, this);
    d.Scalieren();
    if (d.exec() == QDialog::Accepted) Zeitplan_geaendert->show();
    ZeigeZeitplan();
}

int TAusdruckMeldeergebnis::AskPlannedHeatCount(const QString& wkNrAlpha, bool zeitplan) {
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int n = wellar::AskPlannedHeatCount(wkNrAlpha, zeitplan, this);
    QApplication::restoreOverrideCursor();
    return n;
}

bool TAusdruckMeldeergebnis::Startzeit(int abschnitt, int altAbschnitt, Startuhr& u) {
    TStartzeit d(*meet_, this);
    d.Version = 'M';
    d.Abschnitt = abschnitt;
    d.AltAbschnitt = altAbschnitt;
    d.Uhr = &u;
    d.Scalieren();
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    const bool ok = d.exec() == QDialog::Accepted;
    QApplication::restoreOverrideCursor();
    return ok;
}

// ---- the run ----

bool TAusdruckMeldeergebnis::vereineMarkieren(MeldeergebnisOptionen& o) {
    TVereinsauswahl d(this);
    d.Scalieren();
    d.fuelleVereinsliste(vereinsZeilen(*meet_));
    d.SchalterKeineVereineClick();
    d.setzeMemo({QStringLiteral("Ausgewählte Vereine"), QStringLiteral("werden im"), QStringLiteral("Meldeergebnis"),
                 QStringLiteral("hervorgehoben.")});
    if (d.exec() != QDialog::Accepted) return false;
    o.markierteVereine = d.gewaehlteVereine();
    VereineTrennen = false;
    if (o.markierteVereine.size() > 1)
        VereineTrennen = ZeigeMeldung(QStringLiteral("Für jeden ausgewählten Verein\n\nein eigener Ausdruck ?"), 2, 1, skJa,
                                      skNein, 0, 0, 'C', 3, mrJa, false) == mrJa;
    return true;
}

void TAusdruckMeldeergebnis::SchalterOKClick(QObject* sender) {
    Meet& m = *meet_;
    Sitzungsschalter& s = sitzungsschalter();
    // "Zeitplan speichern": only the check against the sections.
    if (nurZeitplan && sender == SchalterOK) {
        if (!PruefeAbschnittszeiten(m)) ZeigeMeldung(kAbschnittszeitenWarnung, 1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, true);
        return;
    }
    // The start clock runs from the time typed: hours and minutes must be in range.
    // (A value refused on leaving the field has been said once; OK does not say it again.)
    if (CheckUhrzeit->isChecked() && EditAnfang->isEnabled() &&
        (!EditAnfang->wert() || !ui::pruefeUhrzeitfeld(EditAnfang)))
        return;
    if (Seitenumbruch->isVisible()) s.CheckSeitenumbruchME = Seitenumbruch->isChecked();
    FTPListe.clear();
    MeldeergebnisOptionen o = optionen();
    MeldeergebnisVorbereiten(m, o);
    setEnabled(false);
    VereineTrennen = false;
    if (o.CheckVereinsMarkierung && !vereineMarkieren(o)) {
        setEnabled(true);
        return;
    }
    auftraege_->kit().Druckabbruch = false;
    if (AusgabeAufDrucker && !nurZeitplan) {
        if (o.CheckHandicaps)
            ZeigeMeldung(QStringLiteral("Die Namen können u.U. von den Handicaps überdeckt\nund damit unleserlich sein !"), 1, 1,
                         skOK, 0, 0, 0, 'I', 1, mrOK, false);
        const bool proVerein = VereineTrennen || (o.CheckVereinsMarkierung && o.markierteVereine.size() == 1);
        DruckeMeldeergebnisKopien(*auftraege_, m, o, *this, proVerein);
    } else if (nurZeitplan) {
        o.prZS = 'A';
        BerechneZeitplan(m, o, *this);
    } else {
        SaveExportFolder();
        exportiere(o);
        RestoreExportFolder();
    }
    setEnabled(true);
    auftraege_->kit().Druckabbruch = false;
    s.CheckPflichtzeitenDrucken = CheckPflichtzeiten->isChecked();
    s.CheckRekordeDrucken = CheckRekorde->isChecked();
    s.CheckHandicaps = CheckHandicaps->isChecked();
    s.CheckKurzeVereinsnamen = CheckKurzeVereinsnamen->isChecked();
}

void TAusdruckMeldeergebnis::exportiere(MeldeergebnisOptionen& o) {
    Meet& m = *meet_;
    Sitzungsschalter& s = sitzungsschalter();
    const MeldeergebnisExporte& ex = meldeergebnisExporte();
    const int a = DateiArt->checkedId();
    const auto zeichensatz = [&] {
        if (RadioAnsi->isChecked()) prZS = 'A';
        else if (RadioASCII437->isChecked()) prZS = '4';
        else if (RadioASCII850->isChecked()) prZS = '8';
        o.prZS = prZS;
    };
    const auto nichtDa = [] { ZeigeMeldung(kNochNichtVerfuegbar, 1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, false); };
    // What the timing system files and the HTML pages read besides the options.
    zeitmessungsOptionen(o);
    if (a == ZUV) o.zielOrdner = s.exportOrdner.isEmpty() ? m.diskPath(QStringLiteral("Export")) : s.exportOrdner;
    o.fragen = this;
    for (int i = 0; i < vonWK->count(); ++i) o.wkTexte << vonWK->itemText(i);
    const QColor farbe = ShapeHintergrund->palette().color(QPalette::Window);
    o.hintergrundFarbe = QStringLiteral("$00%1%2%3").arg(farbe.blue(), 2, 16, QLatin1Char('0')).arg(farbe.green(), 2, 16, QLatin1Char('0'))
                             .arg(farbe.red(), 2, 16, QLatin1Char('0')).toUpper();
    o.banner = m.ctx().standard.StdWerbebanner;
    o.bannerFarbe = m.ctx().standard.StdHTMLBannerHintergrund;
    if (a == OMEGA) {
        zeichensatz();
        if (ex.omega) ex.omega(m, o, uhr, o.zielOrdner, FTPListe);
        else nichtDa();
        return;
    }
    if (a == ProTime || a == ZUV || a == Dolphin || a == Lenex) {
        const MeldeergebnisExporte::Exporter& f = a == ProTime ? ex.proTime : a == ZUV ? ex.zeiteingabe : ex.dolphin;
        if (a == Lenex) {
            const LenexWahl w = lenexWahl(LenexVersion->currentText());
            if (ex.lenex) ex.lenex(m, o, w.version, w.lxf, CheckLenexANSI->isChecked(), CheckLenexUhrzeit->isChecked(), o.zielOrdner);
            else nichtDa();
        } else if (f) {
            f(m, o, uhr, o.zielOrdner, FTPListe);
        } else {
            nichtDa();
        }
        return;
    }
    const bool html = a == HTML;
    QString vorschlag = html ? QStringLiteral("Meldeerg.htm") : QStringLiteral("Meldeerg.txt");
    const QString filter = html ? QStringLiteral("HTML-Dateien (*.HTM);;alle Dateien (*.*)") : QStringLiteral("Textdateien (*.TXT);;alle Dateien (*.*)");
    QString ordner = s.exportOrdner.isEmpty() ? m.diskPath(QStringLiteral("Export")) : s.exportOrdner;
    const bool einzeln = html && o.CheckHTMLeinzelneWK;
    const bool hintergrundFtp = ftpOrdner->isVisible() && ftpOrdner->isChecked() && ftpImHintergrund && ftpImHintergrund() &&
                                s.CheckFtpOrdner;
    const QString praefix = ExportLaufergebnisse ? QStringLiteral("Pro_") : QStringLiteral("Me_");
    if (einzeln) {
        if (!hintergrundFtp) {
            ZeigeMeldung(QStringLiteral("Aus dem folgenden Speichern-Dialog\nwird nur der Dateipfad ausgelesen.\n\n"
                                        "Der angegebene Dateiname wird\nmit Standardwerten überschrieben !"),
                         1, 1, skOK, 0, 0, 0, 'I', 1, mrOK, false);
            const QString kiosk = resolvePath(m.path(QStringLiteral("Export/Kiosk")));
            if (QFileInfo(kiosk).isDir()) {
                const QString unter = resolvePath(joinPath(kiosk, ExportLaufergebnisse ? QStringLiteral("Protokolle") : QStringLiteral("Meldeergebnisse")));
                ordner = withSlash(QFileInfo(unter).isDir() ? unter : kiosk);
                s.exportOrdnerGeaendert = true;
            }
        }
        vorschlag = praefix + QStringLiteral("xxxx.htm");
    }
    QString datei;
    if (hintergrundFtp) datei = joinPath(s.ftpLokalerOrdner, vorschlag);
    else datei = speichernDialog ? speichernDialog(joinPath(ordner, vorschlag), filter) : QString();
    // "Abbrechen" in the save dialog ends the command: the remembered choices stay too.
    if (datei.isEmpty()) return;
    zeichensatz();
    if (html) prZS = o.prZS = 'H';
    setzeExportOrdner(ordnerVon(datei));
    if (ftpOrdner->isVisible() && ftpOrdner->isChecked()) s.ftpLokalerOrdner = ordnerVon(datei);
    if (!html) {
        ExportMeldeergebnis_TXT(m, o, *this, datei, auftraege_->aktuellerFortschritt());
        uhr = Startuhr::ausAnfang(o.EditAnfang);
    } else if (einzeln) {
        QStringList ohneDatei;
        bool alle = true;
        for (int i = vonWK->currentIndex(); i <= bisWK->currentIndex(); ++i) {
            if (!o.gewaehlt(i + 1)) continue;
            MeldeergebnisOptionen eins = o;
            eins.vonWk = eins.bisWk = i + 1;
            const QString pfad = WkDateipfad(ordnerVon(datei), praefix, vonWK->itemText(i));
            if (pfad.isEmpty()) {
                ohneDatei << vonWK->itemText(i);
                continue;
            }
            if (ex.html && !ex.html(m, eins, uhr, pfad, FTPListe)) alle = false;
        }
        zeigeWkSeitenErgebnis(ohneDatei, !alle, 2, hintergrundFtp);
    } else if (ex.html) {
        ex.html(m, o, uhr, datei, FTPListe);
    }
    if (html && CheckFTP->isChecked() && StartFtpUpload) StartFtpUpload(FTPListe);
    SetHtmlExportOptions(html, CheckFTP->isChecked(), s.CheckZeitstempelHTML, CheckHTMLeinzelneWK->isChecked(), CheckVerlinken->isChecked());
    s.CheckFtpOrdner = ftpOrdner->isChecked();
}

} // namespace wellar
