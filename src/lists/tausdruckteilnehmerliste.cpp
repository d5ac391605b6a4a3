#include "tausdruckteilnehmerliste.h"
#include "feldart.h"
#include "linkpfad.h"
#include "satzvergabe.h"
#include "satzrueckschrieb.h"

#include "teilnehmerdaten.h"
#include "teilnehmerlistendruck.h"
#include "teilnehmerlistenhtml.h"
#include "teilnehmerlistentext.h"
#include "tfrist.h"
#include "vereinsdateiname.h"

#include "dialoghelfer.h"
#include "hinweis.h"
#include "meet.h"
#include "meldgeld.h"
#include "personen.h"
#include "scaling.h"
#include "tablistbox.h"
#include "texte.h"
#include "wktitel.h"
#include "people/vereinsauswahl.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace wellar {

namespace {

template <typename W>
W* neu(QWidget* eltern, const char* name, const QString& text = QString()) {
    W* w = new W(eltern);
    w->setObjectName(QString::fromLatin1(name));
    if constexpr (std::is_base_of_v<QAbstractButton, W> || std::is_same_v<W, QLabel>) w->setText(text);
    return w;
}

void setze(QCheckBox* c, const Optionszustand& z) {
    c->setEnabled(z.aktiv);
    if (z.haken) c->setChecked(*z.haken);
}

// "$00BBGGRR" of a colour, as the settings store it.
QString farbText(const QColor& c) {
    return QStringLiteral("$00%1%2%3")
        .arg(c.blue(), 2, 16, QLatin1Char('0'))
        .arg(c.green(), 2, 16, QLatin1Char('0'))
        .arg(c.red(), 2, 16, QLatin1Char('0'))
        .toUpper();
}

QColor farbeAusText(const QString& t) {
    bool ok = false;
    const uint v = t.mid(1).toUInt(&ok, 16);
    if (!t.startsWith(QLatin1Char('$')) || !ok) return Qt::white;
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

const QString kSpeichernHinweis = QStringLiteral(
    "Aus dem folgenden Speichern-Dialog\nwird nur der Dateipfad ausgelesen.\n\nDer angegebene Dateiname wird\nmit Standardwerten überschrieben !");

} // namespace

QString DateiAngelegtHinweis(const QString& pfad) {
    const QFileInfo fi(pfad);
    return QStringLiteral("Die Datei\n") + QDir::toNativeSeparators(fi.absolutePath()) + QLatin1Char('\n') + fi.fileName() +
           QStringLiteral("\nwurde erfolgreich angelegt !");
}

QString SammelDateiName(const QDateTime& jetzt) {
    return QStringLiteral("Teilnehmerlisten ") + jetzt.toString(QStringLiteral("yyMMdd-HHmmss"));
}

TAusdruckTeilnehmerliste::TAusdruckTeilnehmerliste(Meet& meet, Druckauftraege* auftraege, QWidget* parent)
    : QDialog(parent), meet_(&meet), auftraege_(auftraege) {
    setObjectName(QStringLiteral("TAusdruckTeilnehmerliste"));
    setWindowTitle(QStringLiteral("Ausdruck der Teilnehmerliste"));
    auto* haupt = new QHBoxLayout(this);
    auto* links = new QVBoxLayout;
    auto* rechts = new QVBoxLayout;
    haupt->addLayout(links);
    haupt->addLayout(rechts);

    GruppeWK = neu<QGroupBox>(this, "GruppeWK");
    GruppeWK->setTitle(QStringLiteral(" &Wk-Auswahl "));
    auto* wkL = new QGridLayout(GruppeWK);
    vonWK = neu<QComboBox>(GruppeWK, "vonWK");
    bisWK = neu<QComboBox>(GruppeWK, "bisWK");
    auto* spinAuf = neu<QPushButton>(GruppeWK, "SpinAbschnittUp", QStringLiteral("▲"));
    auto* spinAb = neu<QPushButton>(GruppeWK, "SpinAbschnittDown", QStringLiteral("▼"));
    spinAuf->setToolTip(QStringLiteral("Schnellwahl eines Veranstaltungs-Abschnittes"));
    spinAb->setToolTip(spinAuf->toolTip());
    wkL->addWidget(new QLabel(QStringLiteral("von WK"), GruppeWK), 0, 0);
    wkL->addWidget(vonWK, 0, 1);
    wkL->addWidget(spinAuf, 0, 2);
    wkL->addWidget(new QLabel(QStringLiteral("bis WK"), GruppeWK), 1, 0);
    wkL->addWidget(bisWK, 1, 1);
    wkL->addWidget(spinAb, 1, 2);
    links->addWidget(GruppeWK);

    auto* panel1 = new QGroupBox(this);
    panel1->setObjectName(QStringLiteral("Panel1"));
    auto* p1 = new QVBoxLayout(panel1);
    RadioName = neu<QRadioButton>(panel1, "RadioName", QStringLiteral("  nur Name"));
    RadioNameMeldebogen = neu<QRadioButton>(panel1, "RadioNameMeldebogen", QStringLiteral("  nur Name (Meldebogen)"));
    RadioNameExceptions = neu<QRadioButton>(panel1, "RadioNameExceptions", QStringLiteral("  nur Name (Exceptions)"));
    RadioMelde = neu<QRadioButton>(panel1, "RadioMelde", QStringLiteral("  Meldungsliste"));
    RadioME = neu<QRadioButton>(panel1, "RadioME", QStringLiteral("  Meldungslisten-Position"));
    RadioMeldebogen = neu<QRadioButton>(panel1, "RadioMeldebogen", QStringLiteral("  Meldungsliste (Meldebogen)"));
    RadioBestaetigung = neu<QRadioButton>(panel1, "RadioBestaetigung", QStringLiteral("  Meldungsliste (Meldebestätigung)"));
    RadioST = neu<QRadioButton>(panel1, "RadioST", QStringLiteral("  Meldeergebnis-Position"));
    RadioPro = neu<QRadioButton>(panel1, "RadioPro", QStringLiteral("  Endzeit, Punkte"));
    RadioProVerein = neu<QRadioButton>(panel1, "RadioProVerein", QStringLiteral("  Endzeit, Punkte, Vereinsangaben"));
    for (QRadioButton* r : {RadioName, RadioNameMeldebogen, RadioNameExceptions, RadioMelde, RadioME, RadioMeldebogen,
                            RadioBestaetigung, RadioST, RadioPro, RadioProVerein}) {
        p1->addWidget(r);
        connect(r, &QRadioButton::toggled, this, [this](bool an) {
            if (an) wendeRegelnAn(false);
        });
    }
    links->addWidget(panel1);
    auto* panel2 = new QGroupBox(this);
    panel2->setObjectName(QStringLiteral("Panel2"));
    auto* p2 = new QVBoxLayout(panel2);
    RadioSortiertName = neu<QRadioButton>(panel2, "RadioSortiertName", QStringLiteral("  nach Namen sortiert"));
    RadioSortiertJahrgang = neu<QRadioButton>(panel2, "RadioSortiertJahrgang", QStringLiteral("  nach Jahrgang sortiert"));
    p2->addWidget(RadioSortiertName);
    p2->addWidget(RadioSortiertJahrgang);
    links->addWidget(panel2);

    auto* optionen = neu<QGroupBox>(this, "GruppeOptionen");
    optionen->setTitle(QStringLiteral(" Optio&nen "));
    auto* o = new QGridLayout(optionen);
    int zeile = 0;
    auto check = [&](const char* name, const QString& text) {
        auto* c = neu<QCheckBox>(optionen, name, text);
        o->addWidget(c, zeile++, 0, 1, 2);
        return c;
    };
    CheckStaffelteilnehmer = check("CheckStaffelteilnehmer", QStringLiteral("  Staffelteilnehmer"));
    CheckUhrzeit = check("CheckUhrzeit", QStringLiteral("  Uhrzeit (wie zuletzt)"));
    CheckStartnummern = check("CheckStartnummern", QStringLiteral("  Startnummern"));
    CheckZeiten = check("CheckZeiten", QStringLiteral("  Zeitaddition"));
    CheckPunkte = check("CheckPunkte", QStringLiteral("  Punkteaddition"));
    CheckHandicaps = check("CheckHandicaps", QStringLiteral("  Handicaps"));
    SpinHandicap = neu<QSpinBox>(optionen, "SpinHandicap");
    SpinHandicap->setRange(0, 16);
    SpinHandicap->setVisible(false);
    o->addWidget(SpinHandicap, zeile - 1, 1);
    connect(CheckHandicaps, &QCheckBox::toggled, this, [this](bool an) {
        CheckHandicaps->setText(an ? QStringLiteral("  Handicaps   Not-Handicap:") : QStringLiteral("  Handicaps"));
        SpinHandicap->setVisible(an);
    });
    CheckRangSchluessel = check("CheckRangSchluessel", QStringLiteral("  Ranglisten-Schlüssel"));
    CheckGeschlecht = check("CheckGeschlecht", QStringLiteral("  Geschlecht"));
    CheckAltersklasse = check("CheckAltersklasse", QStringLiteral("  Altersklasse"));
    AlleNamen = check("AlleNamen", QStringLiteral("  alle Namen"));
    connect(AlleNamen, &QCheckBox::toggled, this, [this](bool an) {
        if (an && vonWK->count() > 0) {
            vonWK->setCurrentIndex(0);
            bisWK->setCurrentIndex(bisWK->count() - 1);
        }
        GruppeWK->setEnabled(!an);
    });
    CheckWkNr = check("CheckWkNr", QStringLiteral("  Wettkampf-Nr."));
    CheckMeldezeit = check("CheckMeldezeit", QStringLiteral("  Meldezeiten"));
    Check_Abmeldung_streichen = check("Check_Abmeldung_streichen", QStringLiteral("  Abmeldungen streichen"));
    CheckAbmeldung = check("CheckAbmeldung", QStringLiteral("  Abmelde-Formular"));
    connect(CheckAbmeldung, &QCheckBox::toggled, this, [this](bool an) {
        if (an) CheckStartnummern->setChecked(false);
    });
    connect(CheckStartnummern, &QCheckBox::toggled, this, [this](bool an) {
        if (an) CheckAbmeldung->setChecked(false);
    });
    CheckUrkunden = check("CheckUrkunden", QStringLiteral(" Links zu Urkunden"));
    EUrkunden = neu<QLineEdit>(optionen, "EUrkunden");
    EUrkunden->setMaxLength(70);
    EUrkunden->setPlaceholderText(QStringLiteral("relative Pfadangabe:"));
    maxUrkunden = neu<QSpinBox>(optionen, "maxUrkunden");
    maxUrkunden->setRange(1, 999);
    maxUrkunden->setValue(999);
    maxUrkunden->setToolTip(QStringLiteral("maximaler Urkunden-Platz"));
    o->addWidget(EUrkunden, zeile, 0);
    o->addWidget(maxUrkunden, zeile++, 1);
    connect(CheckUrkunden, &QCheckBox::toggled, this, [this](bool an) {
        EUrkunden->setVisible(an);
        maxUrkunden->setVisible(an);
    });
    connect(EUrkunden, &QLineEdit::editingFinished, this, [this] {
        QString t = TrimBlanks(EUrkunden->text());
        if (!t.isEmpty() && !t.endsWith(QLatin1Char('/'))) t += QLatin1Char('/');
        EUrkunden->setText(t);
    });
    CheckEMail = check("CheckEMail", QStringLiteral("  Versand via E-Mail"));
    Check_Vormerkung = check("Check_Vormerkung", QStringLiteral("  Vormerkung löschen"));
    Label_nicht_zaehlen = neu<QLabel>(optionen, "Label_nicht_zaehlen", QStringLiteral("nicht zählen:"));
    o->addWidget(Label_nicht_zaehlen, zeile++, 0);
    Check_Endlauf = check("Check_Endlauf", QStringLiteral(" Zwischen-/Endläufe"));
    Check_Endlauf->setChecked(true);
    Check_Abmeldungen = check("Check_Abmeldungen", QStringLiteral(" Abmeldungen"));
    rechts->addWidget(optionen);

    GruppeDateiArt = neu<QGroupBox>(this, "GruppeDateiArt");
    auto* da = new QVBoxLayout(GruppeDateiArt);
    RadioTXT = neu<QRadioButton>(GruppeDateiArt, "RadioTXT", QStringLiteral("  txt-Datei"));
    RadioHTML = neu<QRadioButton>(GruppeDateiArt, "RadioHTML", QStringLiteral("  html-Datei"));
    RadioCSV = neu<QRadioButton>(GruppeDateiArt, "RadioCSV", QStringLiteral("  csv-Datei"));
    RadioExcel = neu<QRadioButton>(GruppeDateiArt, "RadioExcel", QStringLiteral("  xlsx-Datei"));
    for (QRadioButton* r : {RadioTXT, RadioHTML, RadioCSV, RadioExcel}) {
        da->addWidget(r);
        connect(r, &QRadioButton::toggled, this, [this](bool an) {
            if (an) wendeRegelnAn(true);
        });
    }
    rechts->addWidget(GruppeDateiArt);
    GruppeZeichensatz = neu<QGroupBox>(this, "GruppeZeichensatz");
    GruppeZeichensatz->setTitle(QStringLiteral(" Zeichensatz "));
    auto* zs = new QVBoxLayout(GruppeZeichensatz);
    RadioAnsi = neu<QRadioButton>(GruppeZeichensatz, "RadioAnsi", QStringLiteral("  ANSI-Zeichensatz"));
    RadioASCII437 = neu<QRadioButton>(GruppeZeichensatz, "RadioASCII437", QStringLiteral("  ASCII-Zeichensatz 437"));
    RadioASCII850 = neu<QRadioButton>(GruppeZeichensatz, "RadioASCII850", QStringLiteral("  ASCII-Zeichensatz 850"));
    zs->addWidget(RadioAnsi);
    zs->addWidget(RadioASCII437);
    zs->addWidget(RadioASCII850);
    rechts->addWidget(GruppeZeichensatz);
    GruppeHTML = neu<QGroupBox>(this, "GruppeHTML");
    GruppeHTML->setTitle(QStringLiteral(" HTML-Optionen "));
    auto* ho = new QVBoxLayout(GruppeHTML);
    auto* hintergrund = neu<QPushButton>(GruppeHTML, "SchalterHTMLHintergrund", QStringLiteral("ändern"));
    hintergrund->setToolTip(QStringLiteral("Hintergrundfarbe"));
    connect(hintergrund, &QPushButton::clicked, this, [this] {
        const QColor c = QColorDialog::getColor(farbeAusText(property("hintergrund").toString()), this);
        if (c.isValid()) setProperty("hintergrund", farbText(c));
    });
    CheckFTP = neu<QCheckBox>(GruppeHTML, "CheckFTP", QStringLiteral(" FTP-Upload"));
    VarudEVAVidozed = neu<QCheckBox>(GruppeHTML, "VarudEVAVidozed", QStringLiteral(" ZUV-Werbebanner"));
    auto* banner = neu<QPushButton>(GruppeHTML, "SchalterBannerHintergrund", QStringLiteral("ändern"));
    banner->setToolTip(QStringLiteral("Hintergrundfarbe"));
    connect(banner, &QPushButton::clicked, this, [this] {
        const QColor c = QColorDialog::getColor(farbeAusText(property("bannerFarbe").toString()), this);
        if (c.isValid()) setProperty("bannerFarbe", farbText(c));
    });
    connect(VarudEVAVidozed, &QCheckBox::toggled, banner, &QWidget::setVisible);
    ho->addWidget(hintergrund);
    ho->addWidget(CheckFTP);
    ho->addWidget(VarudEVAVidozed);
    ho->addWidget(banner);
    rechts->addWidget(GruppeHTML);

    GruppeDrucker = neu<QGroupBox>(this, "GruppeDrucker");
    GruppeDrucker->setTitle(QStringLiteral(" Drucker "));
    auto* dr = new QHBoxLayout(GruppeDrucker);
    Druckername = neu<QLabel>(GruppeDrucker, "Druckername");
    Kopien = neu<QSpinBox>(GruppeDrucker, "Kopien");
    Kopien->setRange(1, 999);
    ui::nichtBehalten(Kopien, ui::kNurFuerDiesenAusdruck);
    dr->addWidget(Druckername);
    dr->addWidget(new QLabel(QStringLiteral(" Kopien"), GruppeDrucker));
    dr->addWidget(Kopien);
    rechts->addWidget(GruppeDrucker);

    GruppeVereine = neu<QGroupBox>(this, "GruppeVereine");
    GruppeVereine->setTitle(QStringLiteral(" &Vereine "));
    auto* ve = new QGridLayout(GruppeVereine);
    Vereinsliste = new TTabListBox(GruppeVereine);
    Vereinsliste->setObjectName(QStringLiteral("Vereinsliste"));
    Vereinsliste->setSelectionMode(QAbstractItemView::MultiSelection);
    Vereinsliste->setSortingEnabled(true);
    Ausgewaehlt = neu<QLabel>(GruppeVereine, "Ausgewaehlt");
    SchalterAlle = neu<QPushButton>(GruppeVereine, "SchalterAlle", QStringLiteral("alle"));
    SchalterInvertieren = neu<QPushButton>(GruppeVereine, "SchalterInvertieren", QStringLiteral("invertieren"));
    SchalterKeine = neu<QPushButton>(GruppeVereine, "SchalterKeine", QStringLiteral("keine"));
    SchalterVormerkungen = neu<QPushButton>(GruppeVereine, "SchalterVormerkungen", QStringLiteral("Vormerkungen Meldebestätigung"));
    ve->addWidget(Vereinsliste, 0, 0, 1, 4);
    ve->addWidget(Ausgewaehlt, 1, 0, 1, 4);
    ve->addWidget(SchalterAlle, 2, 0);
    ve->addWidget(SchalterInvertieren, 2, 1);
    ve->addWidget(SchalterKeine, 2, 2);
    ve->addWidget(SchalterVormerkungen, 2, 3);
    links->addWidget(GruppeVereine);
    connect(Vereinsliste, &QListWidget::itemSelectionChanged, this, &TAusdruckTeilnehmerliste::SetzeAuswahlAnzeige);
    connect(SchalterAlle, &QPushButton::clicked, this, [this] { ui::waehleAlleZeilen(Vereinsliste); });
    connect(SchalterKeine, &QPushButton::clicked, this, [this] { Vereinsliste->clearSelection(); });
    connect(SchalterInvertieren, &QPushButton::clicked, this, [this] {
        for (int i = 0; i < Vereinsliste->count(); ++i) Vereinsliste->item(i)->setSelected(!Vereinsliste->item(i)->isSelected());
    });
    connect(SchalterVormerkungen, &QPushButton::clicked, this, &TAusdruckTeilnehmerliste::SchalterVormerkungenClick);

    GruppeOK = neu<QGroupBox>(this, "GruppeOK");
    GruppeOK->setTitle(QStringLiteral(" Ausdruck "));
    auto* ok = new QHBoxLayout(GruppeOK);
    SchalterOK = neu<QPushButton>(GruppeOK, "SchalterOK", QStringLiteral("&OK"));
    SchalterAbbruch = neu<QPushButton>(GruppeOK, "SchalterAbbruch", QStringLiteral("&Abbruch"));
    HelpBtn = neu<QPushButton>(GruppeOK, "HelpBtn", QStringLiteral("&Hilfe"));
    ok->addWidget(SchalterOK);
    ok->addWidget(SchalterAbbruch);
    ok->addWidget(HelpBtn);
    LabelAnonym = neu<QLabel>(this, "LabelAnonym", QStringLiteral(" Anonym-Modus "));
    LabelAnonym->setStyleSheet(QStringLiteral("color: red"));
    LabelAnonym->setVisible(false);
    rechts->addWidget(GruppeOK);
    rechts->addWidget(LabelAnonym);
    connect(SchalterOK, &QPushButton::clicked, this, &TAusdruckTeilnehmerliste::SchalterOKClick);
    connect(SchalterAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [this] {
        ShowHelpPage(AusgabeAufDrucker ? QStringLiteral("Ausdruck_Teilnehmerliste") : QStringLiteral("Teilnehmerliste_exportieren"));
    });
    connect(vonWK, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (bisWK->currentIndex() < i) bisWK->setCurrentIndex(i);
    });
    connect(bisWK, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0 && vonWK->currentIndex() > i) vonWK->setCurrentIndex(i);
    });
    connect(spinAuf, &QPushButton::clicked, this, [this] { SpinAbschnittClick(1); });
    connect(spinAb, &QPushButton::clicked, this, [this] { SpinAbschnittClick(-1); });

    verwendungszweckDialog = [this](const Vereinssatz& v) { return TVerwendungszweck_Dlg::frage(v.Bezeichnung.trimmed(), this); };
    fristDialog = [this](QString& datum, QString& uhrzeit) { return TFrist::frage(datum, uhrzeit, this); };
    speichernDialog = [this](const QString& vorschlag, const QString& filter) {
        return QFileDialog::getSaveFileName(this, QString(), vorschlag, filter);
    };
}

void TAusdruckTeilnehmerliste::Scalieren() {
    ui::Scalieren(this);
    const QColor c = GetAnonymousListColor();
    LabelAnonym->setVisible(c != QColor(Qt::white));
}

void TAusdruckTeilnehmerliste::setzeBestaetigungVorgewaehlt(bool an) {
    RadioBestaetigung->setStyleSheet(an ? QStringLiteral("color: red") : QString());
    RadioBestaetigung->setProperty("rot", an);
}

bool TAusdruckTeilnehmerliste::bestaetigungRot() const { return RadioBestaetigung->property("rot").toBool(); }

Listenvariante TAusdruckTeilnehmerliste::variante() const {
    const std::pair<QRadioButton*, Listenvariante> paare[] = {
        {RadioName, Listenvariante::Name},       {RadioNameMeldebogen, Listenvariante::NameMeldebogen},
        {RadioNameExceptions, Listenvariante::NameExceptions}, {RadioMelde, Listenvariante::Melde},
        {RadioME, Listenvariante::ME},           {RadioMeldebogen, Listenvariante::Meldebogen},
        {RadioBestaetigung, Listenvariante::Bestaetigung}, {RadioST, Listenvariante::ST},
        {RadioPro, Listenvariante::Pro},         {RadioProVerein, Listenvariante::ProVerein},
    };
    for (const auto& [r, v] : paare)
        if (r->isChecked()) return v;
    return Listenvariante::Name;
}

void TAusdruckTeilnehmerliste::setzeVariante(Listenvariante v) {
    QRadioButton* r = RadioName;
    switch (v) {
    case Listenvariante::Name: r = RadioName; break;
    case Listenvariante::NameMeldebogen: r = RadioNameMeldebogen; break;
    case Listenvariante::NameExceptions: r = RadioNameExceptions; break;
    case Listenvariante::Melde: r = RadioMelde; break;
    case Listenvariante::ME: r = RadioME; break;
    case Listenvariante::Meldebogen: r = RadioMeldebogen; break;
    case Listenvariante::Bestaetigung: r = RadioBestaetigung; break;
    case Listenvariante::ST: r = RadioST; break;
    case Listenvariante::Pro: r = RadioPro; break;
    case Listenvariante::ProVerein: r = RadioProVerein; break;
    }
    r->setChecked(true);
}

Dateiart TAusdruckTeilnehmerliste::dateiart() const {
    if (RadioHTML->isChecked()) return Dateiart::HTML;
    if (RadioCSV->isChecked()) return Dateiart::CSV;
    if (RadioExcel->isChecked()) return Dateiart::XLSX;
    return Dateiart::TXT;
}

void TAusdruckTeilnehmerliste::setzeDateiart(Dateiart a) {
    (a == Dateiart::HTML ? RadioHTML : a == Dateiart::CSV ? RadioCSV : a == Dateiart::XLSX ? RadioExcel : RadioTXT)
        ->setChecked(true);
}

void TAusdruckTeilnehmerliste::wendeRegelnAn(bool dateiartGewaehlt) {
    if (regelnLaufen_) return;
    regelnLaufen_ = true;
    const bool freiwasser = meet_->puffer().titel.Freiwasser;
    const Teilnehmerlistenzustand z =
        Teilnehmerlistenregeln(variante(), AusgabeAufDrucker, dateiart(), freiwasser, homepage, dateiartGewaehlt);
    if (z.variante != variante()) setzeVariante(z.variante);
    if (!AusgabeAufDrucker && z.art != dateiart()) setzeDateiart(z.art);
    setze(CheckAbmeldung, z.CheckAbmeldung);
    setze(Check_Abmeldung_streichen, z.Check_Abmeldung_streichen);
    setze(CheckMeldezeit, z.CheckMeldezeit);
    setze(CheckUhrzeit, z.CheckUhrzeit);
    setze(CheckStartnummern, z.CheckStartnummern);
    setze(CheckStaffelteilnehmer, z.CheckStaffelteilnehmer);
    setze(CheckZeiten, z.CheckZeiten);
    setze(CheckPunkte, z.CheckPunkte);
    setze(CheckHandicaps, z.CheckHandicaps);
    setze(CheckRangSchluessel, z.CheckRangSchluessel);
    setze(AlleNamen, z.AlleNamen);
    setze(CheckWkNr, z.CheckWkNr);
    if (!z.urkundenSichtbar) CheckUrkunden->setChecked(false);
    CheckUrkunden->setVisible(z.urkundenSichtbar);
    EUrkunden->setVisible(z.urkundenSichtbar && CheckUrkunden->isChecked());
    maxUrkunden->setVisible(EUrkunden->isVisible());
    if (!AusgabeAufDrucker) {
        const bool anonym = LabelAnonym->isVisible();
        RadioCSV->setEnabled(z.csvAktiv && !anonym);
        RadioExcel->setEnabled(z.csvAktiv && !anonym);
        for (QRadioButton* r : {RadioBestaetigung, RadioMeldebogen, RadioPro}) r->setEnabled(z.briefAktiv && !homepage);
        GruppeZeichensatz->setVisible(z.zeichensatzSichtbar);
        GruppeHTML->setVisible(z.htmlSichtbar);
    }
    vonWK->setEnabled(z.wkAuswahlAktiv);
    bisWK->setEnabled(z.wkAuswahlAktiv);
    CheckEMail->setVisible(z.mailSichtbar);
    if (!mailsVersenden) {
        CheckEMail->setChecked(false);
        CheckEMail->setEnabled(false);
        CheckEMail->setToolTip(kNochNichtVerfuegbar);
    }
    Check_Vormerkung->setVisible(z.mailSichtbar);
    Label_nicht_zaehlen->setVisible(z.zusammenfassungSichtbar);
    Check_Endlauf->setVisible(z.zusammenfassungSichtbar);
    Check_Abmeldungen->setVisible(z.zusammenfassungSichtbar);
    if (!StartFtpUpload) {
        CheckFTP->setChecked(false);
        CheckFTP->setEnabled(false);
        CheckFTP->setToolTip(kNochNichtVerfuegbar);
    }
    regelnLaufen_ = false;
}

void TAusdruckTeilnehmerliste::FormActivate() {
    const Meet& m = *meet_;
    const Sitzungsschalter& s = sitzungsschalter();
    Kopien->setValue(std::max<int>(1, m.ctx().standard.StdKopien));
    const bool freiwasser = m.puffer().titel.Freiwasser;
    CheckZeiten->setVisible(!freiwasser);
    CheckPunkte->setVisible(!freiwasser);
    CheckUhrzeit->setVisible(!freiwasser);
    CheckStartnummern->setVisible(true);

    vonWK->clear();
    bisWK->clear();
    QStringList wks = m.listeWkFolge;
    if (wks.isEmpty())
        for (int i = 1; i <= m.anzahlWettkaempfe(); ++i) wks << GetEventNumberText(m, i);
    vonWK->addItems(wks);
    bisWK->addItems(wks);
    vonWK->setCurrentIndex(0);
    bisWK->setCurrentIndex(bisWK->count() - 1);

    Vereinsliste->clear();
    const std::vector<Vereinssatz> vereine = m.vereineDatei().readAll();
    for (size_t i = 1; i < vereine.size(); ++i) {
        if (isDeletedClub(vereine[i])) continue;
        Vereinsliste->addItem((vereine[i].Bezeichnung.trimmed() + vereine[i].SGSchluessel.text() + QLatin1Char('\t') +
                               QString::number(i))
                                  .left(100));
    }
    ui::waehleAlleZeilen(Vereinsliste);
    SetzeAuswahlAnzeige();

    RadioName->setChecked(true);
    RadioSortiertName->setChecked(true);
    for (QCheckBox* c : {CheckAbmeldung, CheckMeldezeit, CheckUhrzeit, CheckZeiten, CheckPunkte, AlleNamen}) c->setChecked(false);

    if (AusgabeAufDrucker) {
        GruppeDrucker->setVisible(true);
        GruppeDateiArt->setVisible(false);
        GruppeZeichensatz->setVisible(false);
        GruppeHTML->setVisible(false);
        CheckWkNr->setEnabled(false);
    } else {
        setWindowTitle(QStringLiteral("Export der Teilnehmerliste"));
        GruppeOK->setTitle(QStringLiteral(" Export "));
        GruppeDrucker->setVisible(false);
        GruppeDateiArt->setVisible(true);
        RadioPro->setChecked(true);
        for (QRadioButton* r : {RadioName, RadioNameMeldebogen, RadioNameExceptions, RadioProVerein}) r->setEnabled(false);
        RadioTXT->setChecked(true);
        CheckWkNr->setChecked(false);
        const char zs = m.ctx().standard.StdZeichensatz;
        (zs == '4' ? RadioASCII437 : zs == '8' ? RadioASCII850 : RadioAnsi)->setChecked(true);
        VarudEVAVidozed->setChecked(m.ctx().standard.StdWerbebanner);
        setProperty("hintergrund", m.ctx().standard.StdHTMLHintergrund);
        setProperty("bannerFarbe", m.ctx().standard.StdHTMLBannerHintergrund);
        if (s.CheckExportHTML) RadioHTML->setChecked(true);
        CheckFTP->setChecked(s.CheckFTP);
    }
    if (bestaetigungRot()) RadioBestaetigung->setChecked(true);
    urkundenLinkGelesen_ = m.optDatei().exists() ? m.optionenSatz().relLinkUrkunden_TeilListe.trimmed() : QString();
    EUrkunden->setText(urkundenLinkGelesen_);
    if (homepage && !AusgabeAufDrucker) {
        CheckFTP->setChecked(false);
        CheckFTP->setEnabled(false);
        GruppeVereine->setEnabled(false);
        RadioST->setChecked(true);
        for (QRadioButton* r : {RadioMeldebogen, RadioBestaetigung, RadioPro, RadioTXT, RadioHTML, RadioCSV, RadioExcel})
            r->setEnabled(false);
        GruppeWK->setEnabled(false);
    }
    wendeRegelnAn(false);
    if (vonWK->isEnabled()) vonWK->setFocus();
    else SchalterOK->setFocus();
}

void TAusdruckTeilnehmerliste::SetzeAuswahlAnzeige() {
    const int n = int(Vereinsliste->selectedItems().size());
    Ausgewaehlt->setText(vereineAusgewaehlt(n));
    SchalterOK->setEnabled(n > 0);
    SchalterOK->setDefault(n > 0);
    SchalterAbbruch->setDefault(n == 0);
}

void TAusdruckTeilnehmerliste::SpinAbschnittClick(int schritt) {
    const QStringList& von = meet_->listeAbschnittVon;
    const QStringList& bis = meet_->listeAbschnittBis;
    if (schritt > 0 && abschnitt_ < von.size()) ++abschnitt_;
    else if (schritt < 0 && abschnitt_ > 1) --abschnitt_;
    else return;
    vonWK->setCurrentIndex(TrimBlanks(von.value(abschnitt_ - 1)).toInt() - 1);
    bisWK->setCurrentIndex(TrimBlanks(bis.value(abschnitt_ - 1)).toInt() - 1);
}

void TAusdruckTeilnehmerliste::SchalterVormerkungenClick() {
    const auto datei = meet_->vereineDatei();
    for (int i = 0; i < Vereinsliste->count(); ++i) {
        const int nr = TTabListBox::schluessel(Vereinsliste->item(i)->text()).toInt();
        Vereinsliste->item(i)->setSelected(bool(datei.read(nr).Vormerkung_MeldeBest));
    }
    SetzeAuswahlAnzeige();
    if (CheckEMail->isEnabled()) CheckEMail->setChecked(true);
    Check_Vormerkung->setChecked(true);
}

std::vector<int> TAusdruckTeilnehmerliste::gewaehlteVereine() const {
    std::vector<int> nr;
    for (int i = 0; i < Vereinsliste->count(); ++i)
        if (Vereinsliste->item(i)->isSelected()) nr.push_back(TTabListBox::schluessel(Vereinsliste->item(i)->text()).toInt());
    return nr;
}

TeilnehmerlistenOptionen TAusdruckTeilnehmerliste::optionen() const {
    TeilnehmerlistenOptionen o;
    o.prVonWK = vonWK->currentIndex() + 1;
    o.prBisWK = bisWK->currentIndex() + 1;
    o.vonWkText = vonWK->currentText();
    o.bisWkText = bisWK->currentText();
    o.alleWettkaempfe = vonWK->currentIndex() == 0 && bisWK->currentIndex() == bisWK->count() - 1;
    o.variante = variante();
    o.nachJahrgang = RadioSortiertJahrgang->isChecked();
    o.CheckStaffelteilnehmer = CheckStaffelteilnehmer->isChecked();
    o.CheckUhrzeit = CheckUhrzeit->isVisible() && CheckUhrzeit->isChecked();
    o.mitStartnummer = CheckStartnummern->isVisible() && CheckStartnummern->isEnabled() && CheckStartnummern->isChecked();
    o.CheckZeiten = CheckZeiten->isChecked();
    o.CheckPunkte = CheckPunkte->isChecked();
    o.CheckHandicaps = CheckHandicaps->isChecked();
    o.SpinHandicap = SpinHandicap->value();
    o.CheckRangSchluessel = CheckRangSchluessel->isChecked();
    o.CheckGeschlecht = CheckGeschlecht->isChecked();
    o.CheckAltersklasse = CheckAltersklasse->isChecked();
    o.AlleNamen = AlleNamen->isChecked();
    o.CheckWkNr = CheckWkNr->isChecked();
    o.CheckMeldezeit = CheckMeldezeit->isChecked();
    o.Check_Abmeldung_streichen = Check_Abmeldung_streichen->isChecked();
    o.CheckAbmeldung = CheckAbmeldung->isChecked();
    o.CheckUrkunden = CheckUrkunden->isVisible() && CheckUrkunden->isChecked();
    o.EUrkunden = EUrkunden->text();
    o.maxUrkunden = maxUrkunden->value();
    o.Check_Endlauf = Check_Endlauf->isVisible() && Check_Endlauf->isChecked();
    o.Check_Abmeldungen = Check_Abmeldungen->isVisible() && Check_Abmeldungen->isChecked();
    o.art = dateiart();
    o.zeichensatz = RadioASCII437->isChecked() ? '4' : RadioASCII850->isChecked() ? '8' : 'A';
    o.hintergrund = property("hintergrund").toString();
    o.banner = VarudEVAVidozed->isChecked();
    o.bannerFarbe = property("bannerFarbe").toString();
    o.mitBankverbindung = property("mitBankverbindung").toBool();
    o.mitFrist = property("mitFrist").toBool();
    o.isoDatum = meet_->ctx().standard.StdDatumEuropa;
    return o;
}

bool TAusdruckTeilnehmerliste::fragenNachQuelle() {
    const Listenvariante v = variante();
    QString text;
    if (istMeldevariante(v))
        text = QStringLiteral("Der Ausdruck setzt eine\na k t u e l l e   Meldungsliste voraus.\nWurden zwischenzeitlich Daten geändert,\n"
                              "so ist vorher die Meldungsliste neu zu sortieren.\n\nIst die Meldungsliste aktuell ?");
    else if (v == Listenvariante::ST)
        text = QStringLiteral("Der Ausdruck setzt ein\na k t u e l l e s   Meldeergebnis voraus.\nWurden zwischenzeitlich Daten geändert,\n"
                              "so ist vorher das Meldeergebnis neu zu sortieren.\n\nIst das Meldeergebnis aktuell ?");
    else if (istProtokollvariante(v))
        text = QStringLiteral("Der Ausdruck setzt ein\na k t u e l l e s   Protokoll voraus.\nWurden zwischenzeitlich Daten geändert,\n"
                              "so ist vorher das Protokoll neu zu sortieren.\n\nIst das Protokoll aktuell ?");
    else
        return true;
    return ZeigeMeldung(text, 2, 2, skJa, skNein, 0, 0, 'C', 3, mrJa, false) == mrJa;
}

bool TAusdruckTeilnehmerliste::bestaetigungsSchritte() {
    setProperty("mitBankverbindung", false);
    setProperty("mitFrist", false);
    if (variante() != Listenvariante::Bestaetigung) return true;
    if (meldegeldDialog && !meldegeldDialog(this)) return false;
    const TeilnehmerlistenOptionen o = optionen();
    summe = SammleMeldegeldAngaben(*meet_, o.prVonWK, o.prBisWK, o.Check_Endlauf, o.Check_Abmeldungen);
    setProperty("mitBankverbindung",
                ZeigeMeldung(QStringLiteral("Soll die Bankverbindung\nfür das zu zahlende Meldegeld\nin der Meldebestätigung\naufgeführt werden ?"),
                             2, 1, skJa, skNein, 0, 0, 'C', 3, mrJa, false) == mrJa);
    // The deadline: "Abbruch" in its dialog asks again, "Nein" leaves it out. Bounded
    // like every loop on the user's answers.
    for (int runde = 0; runde < 20; ++runde) {
        if (ZeigeMeldung(QStringLiteral("Soll eine Rückmeldefrist\nfür Unstimmigkeiten\nin der Meldebestätigung\naufgeführt werden ?"),
                         2, 1, skJa, skNein, 0, 0, 'C', 3, mrJa, false) != mrJa)
            break;
        const QString frist = FristVorgabe(*meet_).leftJustified(17, QLatin1Char(' '));
        QString datum = frist.left(10), uhrzeit = frist.mid(12, 5);
        setProperty("mitFrist", true);
        if (!fristDialog || fristDialog(datum, uhrzeit)) {
            if (fristDialog) SpeichereFrist(*meet_, datum, uhrzeit);
            break;
        }
    }
    return true;
}

void TAusdruckTeilnehmerliste::SchalterOKClick() {
    // A damaged meet file (a heat file cut short among them) ends the list with its error.
    try {
        ausgeben();
    } catch (const MeetIoError& e) {
        setEnabled(true);
        zeigeFehler(e.meldung());
    }
}

void TAusdruckTeilnehmerliste::ausgeben() {
    FTPListe.clear();
    ausgewaehlteVereine.clear();
    for (QListWidgetItem* it : Vereinsliste->selectedItems()) ausgewaehlteVereine << it->text();
    ErweitereMeldGeld(*meet_);
    if (!fragenNachQuelle()) return;
    if (!bestaetigungsSchritte()) return;
    const bool mail = CheckEMail->isVisible() && CheckEMail->isEnabled() && CheckEMail->isChecked();

    if (AusgabeAufDrucker) {
        if (!auftraege_) {
            zeigeHinweis(kNochNichtVerfuegbar);
            return;
        }
        const TeilnehmerlistenOptionen o = optionen();
        const Teilnehmerdaten daten(*meet_, o.prVonWK, o.prBisWK);
        Teilnehmerlistendruck druck(*auftraege_, daten, o, &summe);
        druck.frageVerwendungszweck = verwendungszweckDialog;
        setEnabled(false);
        bool gedruckt = true;
        for (int k = 1; k <= Kopien->value() && gedruckt; ++k) gedruckt = druck.AusdruckNeu(gewaehlteVereine(), k, Kopien->value());
        setEnabled(true);
        // A cancelled or failed printout ends the command: no club's mark is cleared and
        // no club is mailed a list it did not get.
        if (!gedruckt) return;
    } else {
        SaveExportFolder();
        struct Zurueck {
            ~Zurueck() { RestoreExportFolder(); }
        } zurueck;
        // "Abbrechen" in the save dialog or a file not written ends the command likewise.
        if (!exportiere()) return;
    }
    if (Check_Vormerkung->isVisible() && Check_Vormerkung->isChecked()) vormerkungenLoeschen();
    if (mail && mailsVersenden) {
        ZeigeMeldung(QStringLiteral("Bitte warten Sie, bis\na l l e   Druckaufträge   v o l l s t ä n d i g\nabgearbeitet sind.\n\nWeiter ?"),
                     1, 1, skJa, 0, 0, 0, 'W', 3, mrJa, false);
        mailsVersenden(AusgabeAufDrucker, !AusgabeAufDrucker, ausgewaehlteVereine);
    }
}

bool TAusdruckTeilnehmerliste::exportiere() {
    Meet& m = *meet_;
    Sitzungsschalter& s = sitzungsschalter();
    const Dateiart art = dateiart();
    ZeigeMeldung(kSpeichernHinweis, 1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, false);
    QString ordner = s.exportOrdner.isEmpty() ? m.diskPath(QStringLiteral("Export")) : s.exportOrdner;
    if (art == Dateiart::HTML) {
        const QString kiosk = resolvePath(m.path(QStringLiteral("Export/Kiosk")));
        if (QFileInfo(kiosk).isDir()) {
            const QString unter = resolvePath(joinPath(kiosk, QStringLiteral("Teilnehmerlisten")));
            ordner = QFileInfo(unter).isDir() ? unter : kiosk;
            s.exportOrdnerGeaendert = true;
        }
    }
    const QString ext = art == Dateiart::HTML ? QStringLiteral("htm")
                        : art == Dateiart::CSV ? QStringLiteral("csv")
                        : art == Dateiart::XLSX ? QStringLiteral("xlsx")
                                                : QStringLiteral("txt");
    const QString filter = art == Dateiart::HTML ? QStringLiteral("HTML-Dateien (*.HTM);;alle Dateien (*.*)")
                           : art == Dateiart::CSV ? QStringLiteral("csv-Dateien (*.CSV);;alle Dateien (*.*)")
                           : art == Dateiart::XLSX ? QStringLiteral("xlsx-Dateien (*.XLSX);;alle Dateien (*.*)")
                                                   : QStringLiteral("TXT-Dateien (*.TXT);;alle Dateien (*.*)");
    const QString gewaehlt = speichernDialog ? speichernDialog(joinPath(ordner, QStringLiteral("xxxx.") + ext), filter) : QString();
    if (gewaehlt.isEmpty()) return false;
    const QString zielOrdner = withSlash(QFileInfo(gewaehlt).absolutePath());

    const std::vector<int> vereine = gewaehlteVereine();
    bool sammel = false;
    if ((art == Dateiart::CSV || art == Dateiart::XLSX) && vereine.size() > 1)
        sammel = ZeigeMeldung(QStringLiteral("Für jeden ausgewählten Verein\n\neine eigene Datei ?"), 2, 2, skJa, skNein, 0, 0,
                              'C', 3, mrNein, false) == mrNein;

    setEnabled(false);
    struct Freigabe {
        QWidget* w;
        ~Freigabe() { w->setEnabled(true); }
    } freigabe{this};
    const TeilnehmerlistenOptionen o = optionen();
    const Teilnehmerdaten daten(m, o.prVonWK, o.prBisWK);
    const bool bestaetigung = o.variante == Listenvariante::Bestaetigung;

    if (art == Dateiart::HTML) {
        // The certificate path as typed here; left as shown, what another station stored since stays.
        if (schreibeLinkpfad(m, &VeranstaltungOptSatz::relLinkUrkunden_TeilListe, urkundenLinkGelesen_, EUrkunden->text()))
            urkundenLinkGelesen_ = EUrkunden->text().trimmed();
        else
            zeigeFehler(textSatzInzwischenGeaendert(QStringLiteral("Nicht gespeichert: der Pfad zu den Urkunden")));
        for (int nr : vereine) {
            const Vereinssatz* v = daten.verein(nr);
            const QString ziel = zielOrdner + Vereinsdateiname(*v) + QStringLiteral(".htm");
            TeilnehmerlistenHtml h(daten, o, &summe);
            h.frageVerwendungszweck = verwendungszweckDialog;
            QString fehler;
            if (!h.SchreibeMeldebestaetigungHTML(nr, ziel, &fehler)) {
                zeigeFehler(fehler);
                return false;
            }
            FTPListe << ziel;
            char hinweisArt = 'I';
            const QString hinweis = HtmlGroessenHinweis(ziel, QFileInfo(ziel).size(), &hinweisArt);
            ZeigeMeldung(hinweis, 1, 1, skOK, 0, 0, 0, hinweisArt, hinweisArt == 'I' ? 2 : 3, mrOK, false);
            if (bestaetigung) SetzeVZweck(m, nr, h.VZweck(), summe.meldegeld(nr));
        }
        if (CheckFTP->isChecked() && StartFtpUpload) StartFtpUpload(FTPListe);
        SetHtmlExportOptions(true, CheckFTP->isChecked(), s.CheckZeitstempelHTML, s.CheckHTMLeinzelneWK, s.CheckVerlinken);
        return true;
    }

    SetHtmlExportOptions(false, s.CheckFTP, s.CheckZeitstempelHTML, s.CheckHTMLeinzelneWK, s.CheckVerlinken);
    const auto speichere = [&](const TeilnehmerlistenText& t, const QString& ziel) {
        QString fehler;
        if (!t.speichere(ziel, &fehler)) {
            zeigeFehler(fehler);
            return false;
        }
        ZeigeMeldung(DateiAngelegtHinweis(ziel), 1, 1, skOK, 0, 0, 0, 'I', 2, mrOK, false);
        return true;
    };
    if (sammel) {
        TeilnehmerlistenText t(daten, o, &summe);
        bool erster = true;
        for (int nr : vereine) {
            t.SchreibeMeldebestaetigungText(nr, erster);
            erster = false;
        }
        return speichere(t, zielOrdner + SammelDateiName(QDateTime::currentDateTime()) + QLatin1Char('.') + ext);
    }
    for (int nr : vereine) {
        const Vereinssatz* v = daten.verein(nr);
        TeilnehmerlistenText t(daten, o, &summe);
        t.frageVerwendungszweck = verwendungszweckDialog;
        t.SchreibeMeldebestaetigungText(nr, true);
        if (!speichere(t, zielOrdner + Vereinsdateiname(*v) + QLatin1Char('.') + ext)) return false;
        if (bestaetigung) SetzeVZweck(m, nr, t.VZweck(), summe.meldegeld(nr));
    }
    return true;
}

void TAusdruckTeilnehmerliste::vormerkungenLoeschen() {
    const auto datei = meet_->vereineDatei();
    for (int nr : gewaehlteVereine()) {
        aendereSatz(datei, nr, [](Satzaenderung<Vereinssatz>& v) { v.feld(&Vereinssatz::Vormerkung_MeldeBest) = false; });
    }
}

} // namespace wellar
