#include "tausdruckmeldungsliste.h"
#include "satzrueckschrieb.h"
#include "satzvergabe.h"

#include "beschriftung.h"
#include "meldungslistendruck.h"
#include "meldungslistenexport.h"
#include "tak_meldungsliste.h"

#include "benannt.h"
#include "dialoghelfer.h"
#include "farbfeld.h"
#include "feldart.h"
#include "ftpstart.h"
#include "hinweis.h"
#include "paths.h"
#include "scaling.h"
#include "texte.h"
#include "wkbereich.h"
#include "wktitel.h"

#include "events/twkauswahldialog.h"
#include "events/wettkampf.h"
#include "print/druckauftrag.h"
#include "print/druckername.h"
#include "print/sondertexte.h"
#include "print/wkdateiname.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QSpinBox>
#include <QVBoxLayout>

namespace wellar {

namespace {

const QString kTrennungDe = QStringLiteral("---------------  ab hier: Reserve  ---------------");
const QString kTrennungEn = QStringLiteral("-----------  from here:  reserve list  -----------");

// The year groups of a run through the dialog "Einteilung der Altersklassen".
class DialogFragen : public MeldungslistenFragen {
public:
    explicit DialogFragen(TAK_Meldungsliste& d) : d_(d) {}
    int Jahrgangsgruppen(int wkNr, const QString& wkNrAlpha, std::array<AkAngaben, kAnzahlAkGruppen>& gruppen) override {
        d_.lfdWkNr = wkNr;
        d_.LabelWkTitel->setText(QStringLiteral("Für WK ") + wkNrAlpha + QStringLiteral(" werden folgende Jahrgangsgruppen gebildet:"));
        d_.FormActivate();
        if (d_.exec() != QDialog::Accepted) return 2;
        for (int k = 1; k <= kAnzahlAkGruppen; ++k) gruppen[size_t(k - 1)] = d_.SammleAngaben(k);
        return 1;
    }

private:
    TAK_Meldungsliste& d_;
};

QCheckBox* check(QWidget* p, const QString& text, const char* name) { return benannt(new QCheckBox(text, p), name); }

} // namespace

Umbruchmarken meldungslistenUmbrueche(const Meet& meet) {
    Umbruchmarken u;
    u.gelesen = meet.wkTitelDatei().readAll();
    u.marken.assign(kMaxWettkaempfe + 1, false);
    for (size_t n = 1; n < u.gelesen.size() && n <= size_t(kMaxWettkaempfe); ++n) {
        const int m = u.gelesen[n].Seitenumbruch;
        u.marken[n] = m == 1 || m == 3 || m == 5 || m == 7;
    }
    return u;
}

std::vector<int> schreibeMeldungslistenUmbrueche(const Meet& meet, const Umbruchmarken& gezeigt,
                                                 const std::vector<bool>& marken) {
    // The mark is the change; which event a record is, its name, gender, years and relay size.
    static const Satzaufbau aufbau{{WELLAR_FELD(WkTitelSatz, Seitenumbruch)}, kennungWettkampf()};
    const auto datei = meet.wkTitelDatei();
    std::vector<int> abgewiesen;
    const size_t anzahl = std::min(gezeigt.gelesen.size(), std::min(gezeigt.marken.size(), marken.size()));
    for (size_t n = 1; n < anzahl; ++n) {
        if (marken[n] == gezeigt.marken[n]) continue;  // not touched by the user
        WkTitelSatz gelesen = gezeigt.gelesen[n];
        const int alt = gelesen.Seitenumbruch;
        if (alt > 7) continue;
        WkTitelSatz neu = gelesen;
        neu.Seitenumbruch = uint8_t(marken[n] ? alt | 1 : alt & ~1);
        if (schreibeUeberGelesenes(datei, qint64(n), gelesen, neu, aufbau) == Rueckschrieb::Abgewiesen)
            abgewiesen.push_back(int(n));
    }
    return abgewiesen;
}

TAusdruckMeldungsliste::TAusdruckMeldungsliste(Meet& meet, Druckauftraege* auftraege, QWidget* parent)
    : QDialog(parent), meet_(&meet), auftraege_(auftraege) {
    setObjectName(QStringLiteral("AusdruckMeldungsliste"));
    setWindowTitle(QStringLiteral("Ausdruck der Meldungsliste"));
    WkWahl.assign(kMaxWettkaempfe + 1, true);
    auto* haupt = new QGridLayout(this);

    GruppeWK = benannt(new QGroupBox(QStringLiteral(" &Wk-Auswahl "), this), "GruppeWK");
    auto* wkl = new QGridLayout(GruppeWK);
    vonWK = benannt(new QComboBox(GruppeWK), "vonWK");
    bisWK = benannt(new QComboBox(GruppeWK), "bisWK");
    SchalterWKeinzeln = benannt(new QPushButton(QStringLiteral("WK einzeln"), GruppeWK), "SchalterWKeinzeln");
    CheckHTMLeinzelneWK = check(GruppeWK, QStringLiteral("  jeden WK in eine eigene Datei schreiben"), "CheckHTMLeinzelneWK");
    CheckVerlinken = check(GruppeWK, QStringLiteral("  html-Dateien miteinander verlinken"), "CheckVerlinken");
    SpeedVonWK = benannt(new QPushButton(QStringLiteral("von WK"), GruppeWK), "SpeedVonWK");
    SpeedBisWk = benannt(new QPushButton(QStringLiteral("bis WK"), GruppeWK), "SpeedBisWk");
    SpinAbschnitt = ui::abschnittsSchnellwahl(GruppeWK, [this](int schritt) { SpinAbschnittClick(schritt); });
    wkl->addWidget(SpeedVonWK, 0, 0);
    wkl->addWidget(vonWK, 0, 1);
    wkl->addWidget(SchalterWKeinzeln, 0, 2, 1, 2);
    wkl->addWidget(SpeedBisWk, 1, 0);
    wkl->addWidget(bisWK, 1, 1);
    wkl->addWidget(SpinAbschnitt, 1, 2, Qt::AlignVCenter);
    wkl->addWidget(CheckHTMLeinzelneWK, 2, 0, 1, 4);
    wkl->addWidget(CheckVerlinken, 3, 0, 1, 4);
    haupt->addWidget(GruppeWK, 0, 0);

    GruppeStart = benannt(new QGroupBox(QStringLiteral(" Start mit "), this), "GruppeStart");
    auto* sl = new QHBoxLayout(GruppeStart);
    AbSeite = benannt(new QSpinBox(GruppeStart), "AbSeite");
    AbSeite->setRange(1, 999);
    abNr = benannt(new QSpinBox(GruppeStart), "abNr");
    abNr->setRange(1, 999);
    for (QSpinBox* s : {AbSeite, abNr}) ui::nichtBehalten(s, QStringLiteral("erste Seite und Nummer gelten für einen Ausdruck"));
    sl->addWidget(beschriftung(QStringLiteral(" &Seite"), AbSeite, GruppeStart));
    sl->addWidget(AbSeite);
    sl->addWidget(beschriftung(QStringLiteral(" &Position"), abNr, GruppeStart));
    sl->addWidget(abNr);
    haupt->addWidget(GruppeStart, 1, 0);

    GruppeDateiArt = benannt(new QGroupBox(QStringLiteral(" Date&i-Art "), this), "GruppeDateiArt");
    auto* dl = new QHBoxLayout(GruppeDateiArt);
    RadioTXT = benannt(new QRadioButton(QStringLiteral(" TXT-Datei"), GruppeDateiArt), "RadioTXT");
    RadioHTML = benannt(new QRadioButton(QStringLiteral(" HTML-Datei"), GruppeDateiArt), "RadioHTML");
    RadioCSV = benannt(new QRadioButton(QStringLiteral(" Daten-Datei"), GruppeDateiArt), "RadioCSV");
    dl->addWidget(RadioTXT);
    dl->addWidget(RadioHTML);
    dl->addWidget(RadioCSV);
    haupt->addWidget(GruppeDateiArt, 2, 0);

    GruppeNumerierung = benannt(new QGroupBox(QStringLiteral(" &Nummerierung "), this), "GruppeNumerierung");
    auto* nl = new QVBoxLayout(GruppeNumerierung);
    Numerierung0 = new QRadioButton(QStringLiteral("  von langsam zu schnell "), GruppeNumerierung);
    Numerierung1 = new QRadioButton(QStringLiteral("  von schnell zu langsam "), GruppeNumerierung);
    nl->addWidget(Numerierung0);
    nl->addWidget(Numerierung1);
    haupt->addWidget(GruppeNumerierung, 3, 0);

    GruppeJahrgaenge = benannt(new QGroupBox(QStringLiteral(" &Jahrgänge "), this), "GruppeJahrgaenge");
    auto* jl = new QVBoxLayout(GruppeJahrgaenge);
    Jahrgaenge = new QButtonGroup(this);
    const QStringList jg = {QStringLiteral("  alle Jahrgänge zusammen"), QStringLiteral("  jeden Jahrgang einzeln  ( von jung zu alt )"),
                            QStringLiteral("  jeden Jahrgang einzeln  ( von alt zu jung )"), QStringLiteral("  Altersklassen  ( Angabe )"),
                            QStringLiteral("  Altersklassen  ( wie im Protokoll )")};
    for (int i = 0; i < jg.size(); ++i) {
        auto* r = new QRadioButton(jg[i], GruppeJahrgaenge);
        Jahrgaenge->addButton(r, i);
        jl->addWidget(r);
    }
    haupt->addWidget(GruppeJahrgaenge, 4, 0);

    auto* optionen = new QWidget(this);
    auto* ol = new QVBoxLayout(optionen);
    DruckAltersklasse = check(optionen, QStringLiteral("  Angabe der Altersklasse"), "DruckAltersklasse");
    CheckVorname = check(optionen, QStringLiteral("  Vornamen nach vorne"), "CheckVorname");
    CheckStaffelteilnehmer = check(optionen, QStringLiteral("  Staffelteilnehmer"), "CheckStaffelteilnehmer");
    CheckSGSchluessel = check(optionen, QStringLiteral("  SG-Schlüssel"), "CheckSGSchluessel");
    CheckKurzeVereinsnamen = check(optionen, QStringLiteral("  kurze Vereinsnamen"), "CheckKurzeVereinsnamen");
    CheckNationalitaet = check(optionen, QStringLiteral("  Nationalitäts-Abkürzung"), "CheckNationalitaet");
    CheckVerband = check(optionen, QStringLiteral("  Verbands-Abkürzung"), "CheckVerband");
    CheckCupSchluessel = check(optionen, QStringLiteral("  Ranglisten-Schlüssel"), "CheckCupSchluessel");
    CheckPflichtzeiten = check(optionen, QStringLiteral("  Pflichtzeiten"), "CheckPflichtzeiten");
    CheckRekorde = check(optionen, QStringLiteral("  Rekorde"), "CheckRekorde");
    CheckWkFolge = check(optionen, QStringLiteral("  Wk-Folge am Abschnitts-Beginn"), "CheckWkFolge");
    CheckSondertexte = check(optionen, QStringLiteral("  Sondertexte in der WK-Folge"), "CheckSondertexte");
    CheckTrennung = check(optionen, QStringLiteral("  Trennung"), "CheckTrennung");
    EditTrennung = benannt(new QLineEdit(optionen), "EditTrennung");
    EditTrennung->setMaxLength(50);
    LabelTrennung = new QLabel(QStringLiteral("nach Position:"), optionen);
    SpinTrennung = benannt(new QSpinBox(optionen), "SpinTrennung");
    SpinTrennung->setRange(1, 99);
    CheckHandicaps = check(optionen, QStringLiteral("  Handicaps"), "CheckHandicaps");
    LabelHandicap = new QLabel(QStringLiteral("Not-Handicap:"), optionen);
    SpinHandicap = benannt(new QSpinBox(optionen), "SpinHandicap");
    SpinHandicap->setRange(0, 16);
    CheckHandicapTrennung = check(optionen, QStringLiteral("  Jahrgänge nach Handicaps trennen"), "CheckHandicapTrennung");
    CheckAbfragen = check(optionen, QStringLiteral("  Jahrgang-Handicap-Kombinationen abfragen"), "CheckAbfragen");
    CheckAbmeldungenSeparat = check(optionen, QStringLiteral("  Abmeldungen separieren"), "CheckAbmeldungenSeparat");
    SortiertNachStartNummer = check(optionen, QStringLiteral("  nach Startnummern sortiert"), "SortiertNachStartNummer");
    CheckUhrzeit = check(optionen, QStringLiteral("  Uhrzeit (wie zuletzt)"), "CheckUhrzeit");
    for (QWidget* w : std::initializer_list<QWidget*>{DruckAltersklasse, CheckVorname, CheckStaffelteilnehmer, CheckSGSchluessel,
                                                      CheckKurzeVereinsnamen, CheckNationalitaet, CheckVerband, CheckCupSchluessel,
                                                      CheckPflichtzeiten, CheckRekorde, CheckWkFolge, CheckSondertexte, CheckTrennung,
                                                      EditTrennung, LabelTrennung, SpinTrennung, CheckHandicaps, LabelHandicap,
                                                      SpinHandicap, CheckHandicapTrennung, CheckAbfragen, CheckAbmeldungenSeparat,
                                                      SortiertNachStartNummer, CheckUhrzeit})
        ol->addWidget(w);
    haupt->addWidget(optionen, 0, 1, 6, 1);

    GruppeDrucker = benannt(new QGroupBox(QStringLiteral(" Drucker "), this), "GruppeDrucker");
    auto* drl = new QHBoxLayout(GruppeDrucker);
    Kopien = benannt(new QSpinBox(GruppeDrucker), "Kopien");
    Kopien->setRange(1, 999);
    ui::nichtBehalten(Kopien, QStringLiteral("jeder Ausdruck beginnt mit der üblichen Zahl der Kopien"));
    Druckername = benannt(new QLabel(GruppeDrucker), "Druckername");
    Druckerwechsel = benannt(new QPushButton(QStringLiteral("&ändern"), GruppeDrucker), "Druckerwechsel");
    drl->addWidget(new QLabel(QStringLiteral(" Kopien"), GruppeDrucker));
    drl->addWidget(Kopien);
    drl->addWidget(new QLabel(QStringLiteral(" Name"), GruppeDrucker));
    drl->addWidget(Druckername, 1);
    drl->addWidget(Druckerwechsel);
    haupt->addWidget(GruppeDrucker, 5, 0);

    GruppeZeichensatz = benannt(new QGroupBox(QStringLiteral(" Zeichensatz "), this), "GruppeZeichensatz");
    auto* zl = new QVBoxLayout(GruppeZeichensatz);
    RadioAnsi = benannt(new QRadioButton(QStringLiteral("  ANSI-Zeichensatz"), GruppeZeichensatz), "RadioAnsi");
    RadioASCII437 = benannt(new QRadioButton(QStringLiteral("  ASCII-Zeichensatz 437"), GruppeZeichensatz), "RadioASCII437");
    RadioASCII850 = benannt(new QRadioButton(QStringLiteral("  ASCII-Zeichensatz 850"), GruppeZeichensatz), "RadioASCII850");
    zl->addWidget(RadioAnsi);
    zl->addWidget(RadioASCII437);
    zl->addWidget(RadioASCII850);
    haupt->addWidget(GruppeZeichensatz, 6, 0);

    GruppeHTML = benannt(new QGroupBox(QStringLiteral(" HTML-Optionen "), this), "GruppeHTML");
    auto* hl = new QGridLayout(GruppeHTML);
    CheckFTP = check(GruppeHTML, QStringLiteral(" FTP-Upload"), "CheckFTP");
    ShapeHintergrund = ui::farbfeld(GruppeHTML, "ShapeHintergrund");
    SchalterHTMLHintergrund = benannt(new QPushButton(QStringLiteral("ändern"), GruppeHTML), "SchalterHTMLHintergrund");
    VarudEVAVidozed = check(GruppeHTML, QStringLiteral(" ZUV-Werbebanner"), "VarudEVAVidozed");
    LabelBanner = benannt(new QLabel(QStringLiteral("Hintergrundfarbe"), GruppeHTML), "LabelBanner");
    ShapeBanner = ui::farbfeld(GruppeHTML, "ShapeBanner");
    SchalterBannerHintergrund = benannt(new QPushButton(QStringLiteral("ändern"), GruppeHTML), "SchalterBannerHintergrund");
    hl->addWidget(CheckFTP, 0, 0, 1, 3);
    hl->addWidget(new QLabel(QStringLiteral("Hintergrundfarbe"), GruppeHTML), 1, 0);
    hl->addWidget(ShapeHintergrund, 1, 1);
    hl->addWidget(SchalterHTMLHintergrund, 1, 2);
    hl->addWidget(VarudEVAVidozed, 2, 0, 1, 3);
    hl->addWidget(LabelBanner, 3, 0);
    hl->addWidget(ShapeBanner, 3, 1);
    hl->addWidget(SchalterBannerHintergrund, 3, 2);
    haupt->addWidget(GruppeHTML, 7, 0);

    GruppeOK = benannt(new QGroupBox(QStringLiteral(" Ausdruck "), this), "GruppeOK");
    auto* okl = new QHBoxLayout(GruppeOK);
    sonderSpalte_ = new QVBoxLayout;
    auto* okSpalte = new QVBoxLayout;
    Stexte = benannt(new QPushButton(QStringLiteral("Son&dertexte"), GruppeOK), "Stexte");
    Umbrueche = benannt(new QPushButton(QStringLiteral("Seitenumbrüche"), GruppeOK), "Umbrueche");
    SchalterOK = benannt(new QPushButton(QStringLiteral("&OK"), GruppeOK), "SchalterOK");
    SchalterAbbruch = benannt(new QPushButton(QStringLiteral("&Abbruch"), GruppeOK), "SchalterAbbruch");
    HelpBtn = benannt(new QPushButton(QStringLiteral("&Hilfe"), GruppeOK), "HelpBtn");
    ui::setzeSchalterKind(SchalterOK, skOK);
    ui::setzeSchalterKind(SchalterAbbruch, skAbbruch);
    ui::setzeSchalterKind(HelpBtn, skHilfe);
    sondertexteAbstand_ = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
    sonderSpalte_->addItem(sondertexteAbstand_);
    sonderSpalte_->addWidget(Stexte);
    sonderSpalte_->addWidget(Umbrueche);
    sonderSpalte_->addStretch();
    for (QPushButton* b : {SchalterOK, SchalterAbbruch, HelpBtn}) okSpalte->addWidget(b);
    okl->addLayout(sonderSpalte_);
    okl->addLayout(okSpalte);
    haupt->addWidget(GruppeOK, 6, 1, 2, 1);
    LabelAnonym = benannt(new QLabel(QStringLiteral(" Anonym-Modus "), this), "LabelAnonym");
    LabelAnonym->hide();
    haupt->addWidget(LabelAnonym, 8, 1, Qt::AlignRight);

    connect(vonWK, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!regelnLaufen_ && bisWK->currentIndex() < i) bisWK->setCurrentIndex(i);
        UpdateRangeButtons();
        SetzeFarbe_GruppeWK();
    });
    connect(bisWK, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!regelnLaufen_ && vonWK->currentIndex() > i) vonWK->setCurrentIndex(i);
        UpdateRangeButtons();
        SetzeFarbe_GruppeWK();
    });
    connect(SpeedVonWK, &QPushButton::clicked, this, [this] { SpeedVonWKClick(); });
    connect(SpeedBisWk, &QPushButton::clicked, this, [this] { SpeedBisWkClick(); });
    for (QPushButton* b : {SpeedVonWK, SpeedBisWk}) ui::verbindeBereichsKnopf(b, this, [this] { UpdateRangeButtons(); });
    connect(Druckerwechsel, &QPushButton::clicked, this, [this] {
        if (druckerWechsel && druckerWechsel(this)) Druckername->setText(druckernameOderPdf());
    });
    connect(SchalterHTMLHintergrund, &QPushButton::clicked, this, [this] { ui::waehleFeldfarbe(ShapeHintergrund, this); });
    connect(SchalterBannerHintergrund, &QPushButton::clicked, this, [this] { ui::waehleFeldfarbe(ShapeBanner, this); });
    connect(VarudEVAVidozed, &QCheckBox::toggled, this, [this] { VarudEVAVidozedClick(); });
    connect(HelpBtn, &QPushButton::clicked, this, [this] { HelpBtnClick(); });
    connect(SchalterWKeinzeln, &QPushButton::clicked, this, [this] { SchalterWKeinzelnClick(); });
    connect(Umbrueche, &QPushButton::clicked, this, [this] { UmbruecheClick(); });
    for (QRadioButton* r : {RadioTXT, RadioHTML, RadioCSV})
        connect(r, &QRadioButton::toggled, this, [this](bool an) {
            if (an) DateiArtGeaendert();
        });
    connect(CheckTrennung, &QCheckBox::clicked, this, [this] { CheckTrennungClick(); });
    for (QCheckBox* c : {CheckSGSchluessel, CheckNationalitaet, CheckVerband})
        connect(c, &QCheckBox::clicked, this, [this, c] { CheckSchluesselClick(c); });
    connect(CheckWkFolge, &QCheckBox::clicked, this, [this] { CheckWkFolgeClick(); });
    for (QCheckBox* c : {CheckHandicaps, CheckHandicapTrennung})
        connect(c, &QCheckBox::clicked, this, [this] {
            CheckAbfragen->setChecked(false);
            HandicapRegel();
        });
    connect(CheckHTMLeinzelneWK, &QCheckBox::toggled, this, [this](bool an) {
        CheckVerlinken->setVisible(an);
        if (!an) CheckVerlinken->setChecked(false);
    });
    connect(SortiertNachStartNummer, &QCheckBox::toggled, this, [this] { SortiertNachStartNummerClick(); });
    connect(CheckUhrzeit, &QCheckBox::clicked, this, [this](bool an) { sitzungsschalter().CheckUhrzeitAusgabe = an; });
    connect(Stexte, &QPushButton::clicked, this, [this] {
        if (const auto& manager = sondertextManager()) manager('M', Druckername->text(), this);
        SchalterOK->setFocus();
    });
    connect(SchalterOK, &QPushButton::clicked, this, [this] { SchalterOKClick(); });
    connect(SchalterAbbruch, &QPushButton::clicked, this, &QDialog::reject);
}

void TAusdruckMeldungsliste::Scalieren() {
    ui::Scalieren(this);
    LabelAnonym->setVisible(GetAnonymousListColor() != QColor(Qt::white));
}

int TAusdruckMeldungsliste::wkVon() const { return vonWK->currentIndex() + 1; }
int TAusdruckMeldungsliste::wkBis() const { return bisWK->currentIndex() + 1; }

bool TAusdruckMeldungsliste::CheckWkChecked() const {
    for (int e = wkVon(); e <= wkBis(); ++e)
        if (size_t(e) < WkWahl.size() && !WkWahl[size_t(e)]) return true;
    return false;
}

void TAusdruckMeldungsliste::SetzeFarbe_GruppeWK() {
    GruppeWK->setStyleSheet(CheckWkChecked() ? QStringLiteral("QGroupBox::title { color: red; }") : QString());
    GruppeWK->setProperty("rot", CheckWkChecked());
}

void TAusdruckMeldungsliste::FormActivate() {
    regelnLaufen_ = true;
    const Meet& m = *meet_;
    const Sitzungsschalter& s = sitzungsschalter();
    const auto& st = m.ctx().standard;
    const bool freiwasser = m.puffer().titel.Freiwasser;
    const bool englisch = m.puffer().titel.AusdruckInEnglisch;
    if (Start) EditTrennung->setText(englisch ? kTrennungEn : kTrennungDe);
    if (AusgabeAufDrucker) {
        setWindowTitle(QStringLiteral("Ausdruck der Meldungsliste"));
        GruppeOK->setTitle(QStringLiteral(" Ausdruck "));
    } else {
        setWindowTitle(QStringLiteral("Export der Meldungsliste"));
        GruppeOK->setTitle(QStringLiteral(" Export "));
    }
    GruppeStart->setVisible(AusgabeAufDrucker);
    GruppeDrucker->setVisible(AusgabeAufDrucker);
    GruppeDateiArt->setVisible(!AusgabeAufDrucker);
    Umbrueche->setVisible(AusgabeAufDrucker);
    RadioCSV->setVisible(freiwasser);
    AbSeite->setValue(std::clamp(auftraege_ ? auftraege_->kit().PageNumber + 1 : 1, 1, 999));
    abNr->setValue(1);
    Numerierung1->setChecked(true);
    DruckAltersklasse->setChecked(st.StdAltersklasse);
    CheckVorname->setChecked(st.StdVornamenNachVorne);
    CheckSGSchluessel->setChecked(st.StdSGSchluessel);
    CheckCupSchluessel->setChecked(false);
    if (Start) {
        CheckPflichtzeiten->setChecked(s.CheckPflichtzeitenDrucken);
        CheckRekorde->setChecked(s.CheckRekordeDrucken);
        CheckHandicaps->setChecked(s.CheckHandicaps);
    }
    Druckername->setText(druckernameOderPdf());
    Kopien->setValue(std::clamp<int>(st.StdKopien, 1, 999));
    // A collection of print jobs goes to one printer.
    Druckerwechsel->setEnabled(druckerWechsel && !(auftraege_ && auftraege_->sammeln && auftraege_->sammeln()));
    QStringList wks = m.listeWkFolge;
    if (wks.isEmpty())
        for (int i = 1; i <= m.anzahlWettkaempfe(); ++i) wks << GetEventNumberText(m, i);
    vonWK->clear();
    bisWK->clear();
    vonWK->addItems(wks);
    bisWK->addItems(wks);
    vonWK->setCurrentIndex(0);
    bisWK->setCurrentIndex(bisWK->count() - 1);
    (st.StdZeichensatz == '4' ? RadioASCII437 : st.StdZeichensatz == '8' ? RadioASCII850 : RadioAnsi)->setChecked(true);
    VarudEVAVidozed->setChecked(st.StdWerbebanner);
    ui::setzeFeldfarbe(ShapeHintergrund, ui::farbeVonText(st.StdHTMLHintergrund));
    ui::setzeFeldfarbe(ShapeBanner, ui::farbeVonText(st.StdHTMLBannerHintergrund));
    VarudEVAVidozedClick();
    if (s.LabelMeldungslisteTrennung.contains(QLatin1Char('\t'))) {
        EditTrennung->setText(s.LabelMeldungslisteTrennung.section(QLatin1Char('\t'), 0, 0));
        bool ok = false;
        const int pos = s.LabelMeldungslisteTrennung.section(QLatin1Char('\t'), -1).trimmed().toInt(&ok);
        SpinTrennung->setValue(ok ? pos : 1);
    }
    CheckTrennung->setChecked(s.CheckTrennungMeldungsliste);
    CheckStaffelteilnehmer->setVisible(freiwasser);
    SortiertNachStartNummer->setVisible(freiwasser);
    if (!freiwasser) {
        CheckStaffelteilnehmer->setChecked(false);
        SortiertNachStartNummer->setChecked(false);
    }
    CheckUhrzeit->setChecked(s.CheckUhrzeitAusgabe);
    CheckWkFolge->setChecked(m.puffer().titel.WkFolgeAbschnitt);
    CheckWkFolgeClick();
    if (vorgabeVonWk > 0 && vorgabeVonWk <= vonWK->count()) vonWK->setCurrentIndex(vorgabeVonWk - 1);
    if (vorgabeBisWk > 0 && vorgabeBisWk <= bisWK->count()) bisWK->setCurrentIndex(vorgabeBisWk - 1);
    if (!AusgabeAufDrucker) {
        (s.CheckExportHTML ? RadioHTML : RadioTXT)->setChecked(true);
        CheckFTP->setChecked(s.CheckFTP);
        CheckHTMLeinzelneWK->setChecked(s.CheckHTMLeinzelneWK);
        CheckVerlinken->setChecked(s.CheckVerlinken);
    }
    CheckKurzeVereinsnamen->setChecked(s.CheckKurzeVereinsnamen);
    const QString marke = besondereMarke();
    if (!AusgabeAufDrucker && s.CheckExportHTML && marke.startsWith(QStringLiteral("#HP#"))) {
        // Homepage mode: the whole range as HTML, no upload.
        CheckFTP->setChecked(false);
        CheckFTP->setEnabled(false);
        RadioHTML->setChecked(true);
        if (marke.contains(QStringLiteral("#einzeln#"))) CheckHTMLeinzelneWK->setChecked(true);
        if (marke.contains(QStringLiteral("#verlinkt#"))) CheckVerlinken->setChecked(true);
        for (QWidget* w : std::initializer_list<QWidget*>{vonWK, bisWK, SpeedVonWK, SpeedBisWk, SpinAbschnitt, CheckHTMLeinzelneWK,
                                                          CheckVerlinken, GruppeDateiArt})
            w->setEnabled(false);
    }
    if (FreiwasserMeldeergebnis) {
        GruppeJahrgaenge->hide();
        CheckTrennung->hide();
        CheckHandicapTrennung->hide();
        CheckHandicapTrennung->setChecked(false);
        setWindowTitle(AusgabeAufDrucker ? QStringLiteral("Ausdruck des Meldeergebnisses") : QStringLiteral("Export des Meldeergebnisses"));
    }
    if (Jahrgaenge->checkedId() < 0) Jahrgaenge->button(0)->setChecked(true);
    if (!sondertextManager()) {
        Stexte->setEnabled(false);
        Stexte->setToolTip(kNochNichtVerfuegbar);
    }
    regelnLaufen_ = false;
    if (!AusgabeAufDrucker) DateiArtGeaendert();
    HandicapRegel();
    const bool t = CheckTrennung->isChecked();
    EditTrennung->setVisible(t);
    LabelTrennung->setVisible(t);
    SpinTrennung->setVisible(t);
    CheckVerlinken->setVisible(CheckHTMLeinzelneWK->isChecked() && CheckHTMLeinzelneWK->isVisibleTo(this));
    SetzeSondertexteLage();
    UpdateRangeButtons();
    SetzeFarbe_GruppeWK();
    Start = false;
}

void TAusdruckMeldungsliste::SetzeSondertexteLage() {
    const int abstand = Umbrueche->isVisibleTo(this) ? 0 : (Umbrueche->sizeHint().height() + sonderSpalte_->spacing()) / 2;
    sondertexteAbstand_->changeSize(0, abstand, QSizePolicy::Minimum, QSizePolicy::Fixed);
    sonderSpalte_->invalidate();
}

void TAusdruckMeldungsliste::UpdateRangeButtons() { ui::setzeBereichsKnoepfe(SpeedVonWK, SpeedBisWk, vonWK, bisWK); }

void TAusdruckMeldungsliste::SpeedVonWKClick() { ui::springeVonWk(vonWK, bisWK); }

void TAusdruckMeldungsliste::SpeedBisWkClick() { ui::springeBisWk(vonWK, bisWK); }

void TAusdruckMeldungsliste::SpinAbschnittClick(int schritt) {
    if (!SpinAbschnitt->isEnabled()) return;
    ui::abschnittSchritt(SpinAbschnittTag, schritt, meet_->listeAbschnittVon, meet_->listeAbschnittBis, vonWK, bisWK);
    UpdateRangeButtons();
}

void TAusdruckMeldungsliste::VarudEVAVidozedClick() {
    const bool an = VarudEVAVidozed->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{LabelBanner, ShapeBanner, SchalterBannerHintergrund}) w->setVisible(an);
}

void TAusdruckMeldungsliste::HelpBtnClick() {
    ShowHelpPage(AusgabeAufDrucker ? QStringLiteral("Ausdruck_Meldungsliste") : QStringLiteral("Export_Meldungsliste"));
}

void TAusdruckMeldungsliste::DateiArtGeaendert() {
    if (regelnLaufen_ || AusgabeAufDrucker) return;
    const bool html = RadioHTML->isChecked();
    const bool csv = RadioCSV->isChecked() && RadioCSV->isVisibleTo(this);
    GruppeZeichensatz->setVisible(!html);
    GruppeHTML->setVisible(html);
    CheckHTMLeinzelneWK->setVisible(html);
    if (!html) {
        CheckHTMLeinzelneWK->setChecked(false);
        CheckVerlinken->setChecked(false);
        CheckVerlinken->setVisible(false);
    }
    const std::initializer_list<QCheckBox*> nurText = {DruckAltersklasse, CheckVorname, CheckTrennung, CheckRekorde, CheckPflichtzeiten,
                                                       CheckCupSchluessel, CheckHandicaps, CheckHandicapTrennung, CheckWkFolge,
                                                       CheckSondertexte};
    if (csv) {
        for (QCheckBox* c : nurText) {
            c->setChecked(false);
            c->setVisible(false);
        }
        Stexte->setVisible(false);
        CheckAbmeldungenSeparat->setChecked(true);
        CheckAbmeldungenSeparat->setEnabled(false);
        WkWahl.assign(kMaxWettkaempfe + 1, true);
        SchalterWKeinzeln->setEnabled(false);
    } else {
        for (QCheckBox* c : nurText) c->setVisible(!(FreiwasserMeldeergebnis && (c == CheckTrennung || c == CheckHandicapTrennung)));
        CheckVorname->setChecked(meet_->ctx().standard.StdVornamenNachVorne);
        Stexte->setVisible(true);
        CheckAbmeldungenSeparat->setEnabled(true);
        CheckStaffelteilnehmer->setEnabled(true);
        SchalterWKeinzeln->setEnabled(true);
    }
    SetzeFarbe_GruppeWK();
}

void TAusdruckMeldungsliste::CheckTrennungClick() {
    const bool an = CheckTrennung->isChecked();
    EditTrennung->setVisible(an);
    LabelTrennung->setVisible(an);
    SpinTrennung->setVisible(an);
    if (!an) return;
    if (!Numerierung1->isChecked()) {
        ZeigeMeldung(QStringLiteral("Die Nummerierung wird auf\n\n\"von schnell zu langsam\"\n\ngeändert."), 1, 1, skOK, 0, 0, 0, 'W', 3,
                     mrOK, false);
        Numerierung1->setChecked(true);
    }
    ZeigeMeldung(QStringLiteral("Die Ausgabe einer Trennung\nund die gewählte Nummerierung\nkönnen sich unter Umständen widersprechen !"),
                 1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, false);
}

void TAusdruckMeldungsliste::CheckSchluesselClick(QCheckBox* welche) {
    for (QCheckBox* c : {CheckSGSchluessel, CheckNationalitaet, CheckVerband}) {
        if (c == welche) continue;
        if (welche->isChecked()) c->setChecked(false);
        c->setEnabled(!welche->isChecked());
    }
}

void TAusdruckMeldungsliste::CheckWkFolgeClick() {
    CheckSondertexte->setEnabled(CheckWkFolge->isChecked());
    CheckSondertexte->setChecked(CheckWkFolge->isChecked());
}

void TAusdruckMeldungsliste::HandicapRegel() {
    const bool hc = CheckHandicaps->isChecked() || CheckHandicapTrennung->isChecked();
    LabelHandicap->setVisible(hc);
    SpinHandicap->setVisible(hc);
    CheckAbfragen->setVisible(AusgabeAufDrucker && CheckHandicapTrennung->isChecked());
}

void TAusdruckMeldungsliste::SortiertNachStartNummerClick() {
    const bool an = SortiertNachStartNummer->isChecked();
    Numerierung0->setText(an ? QStringLiteral("  steigende Startnummern ") : QStringLiteral("  von langsam zu schnell "));
    Numerierung1->setText(an ? QStringLiteral("  fallende Startnummern ") : QStringLiteral("  von schnell zu langsam "));
}

bool TAusdruckMeldungsliste::waehleWk(bool seitenumbrueche, std::vector<bool>& flags) {
    if (wkAuswahl) return wkAuswahl(seitenumbrueche, flags);
    TWkAuswahlDialog d(*meet_, this);
    d.Scalieren();
    WkAuswahlEingabe e;
    e.modus = seitenumbrueche ? WkAuswahlModus::Seitenumbruch_MListe : WkAuswahlModus::eigene_WkWahl;
    e.vonWK = seitenumbrueche ? 0 : vonWK->currentIndex();
    e.bisWK = seitenumbrueche ? vonWK->count() - 1 : bisWK->currentIndex();
    for (int n = 1; n <= kMaxWettkaempfe && size_t(n) < flags.size(); ++n) e.WkWahl[size_t(n)] = flags[size_t(n)];
    d.setzeEingabe(e);
    if (d.exec() != QDialog::Accepted) return false;
    for (int n = 1; n <= kMaxWettkaempfe && size_t(n) < flags.size(); ++n) flags[size_t(n)] = d.ergebnis().WkWahl[size_t(n)];
    return true;
}

void TAusdruckMeldungsliste::UmbruecheClick() {
    const Umbruchmarken gezeigt = meldungslistenUmbrueche(*meet_);
    std::vector<bool> f = gezeigt.marken;
    if (!waehleWk(true, f)) return;
    const std::vector<int> abgewiesen = schreibeMeldungslistenUmbrueche(*meet_, gezeigt, f);
    if (abgewiesen.empty()) return;
    QStringList wks;
    for (int n : abgewiesen) wks << QStringLiteral("WK ") + TrimBlanks(GetEventNumberText(*meet_, n));
    zeigeFehler(textSatzInzwischenGeaendert(QStringLiteral("Seitenumbruch nicht geändert:\n") + wks.join(u'\n')));
}

void TAusdruckMeldungsliste::SchalterWKeinzelnClick() {
    std::vector<bool> f = WkWahl;
    if (waehleWk(false, f)) WkWahl = f;
    SetzeFarbe_GruppeWK();
}

MlAusgabeOptionen TAusdruckMeldungsliste::optionen() const {
    MlAusgabeOptionen o;
    o.AusgabeAufDrucker = AusgabeAufDrucker;
    o.FreiwasserMeldeergebnis = FreiwasserMeldeergebnis && meet_->puffer().titel.Freiwasser;
    o.vonWk = wkVon();
    o.bisWk = wkBis();
    o.WkWahl = WkWahl;
    o.abNr = AusgabeAufDrucker ? abNr->value() : 1;
    o.AbSeite = AbSeite->value();
    o.Kopien = Kopien->value();
    o.prZS = RadioASCII437->isChecked() ? '4' : RadioASCII850->isChecked() ? '8' : 'A';
    o.GruppeNumerierung = Numerierung0->isChecked() ? 0 : 1;
    o.GruppeJahrgaenge = o.FreiwasserMeldeergebnis ? 0 : std::max(0, Jahrgaenge->checkedId());
    o.SortiertNachStartNummer = SortiertNachStartNummer->isVisibleTo(this) && SortiertNachStartNummer->isChecked();
    o.CheckHandicapTrennung = CheckHandicapTrennung->isChecked();
    o.CheckAbfragen = CheckAbfragen->isVisibleTo(this) && CheckAbfragen->isChecked();
    o.CheckAbmeldungenSeparat = CheckAbmeldungenSeparat->isChecked();
    o.DruckAltersklasse = DruckAltersklasse->isChecked();
    o.CheckVorname = CheckVorname->isChecked();
    o.CheckStaffelteilnehmer = CheckStaffelteilnehmer->isChecked();
    o.CheckSGSchluessel = CheckSGSchluessel->isChecked();
    o.CheckKurzeVereinsnamen = CheckKurzeVereinsnamen->isChecked();
    o.CheckNationalitaet = CheckNationalitaet->isChecked();
    o.CheckVerband = CheckVerband->isChecked();
    o.CheckCupSchluessel = CheckCupSchluessel->isChecked();
    o.CheckHandicaps = CheckHandicaps->isChecked();
    o.SpinHandicap = SpinHandicap->value();
    // A hidden separation keeps its remembered state (the open-water start list).
    o.CheckTrennung = CheckTrennung->isChecked();
    o.SpinTrennung = SpinTrennung->value();
    o.EditTrennung = EditTrennung->text();
    o.CheckPflichtzeiten = CheckPflichtzeiten->isChecked();
    o.CheckRekorde = CheckRekorde->isChecked();
    o.CheckWkFolge = CheckWkFolge->isChecked();
    o.CheckSondertexte = CheckSondertexte->isChecked();
    o.CheckUhrzeit = CheckUhrzeit->isChecked();
    o.CheckHTMLeinzelneWK = CheckHTMLeinzelneWK->isVisibleTo(this) && CheckHTMLeinzelneWK->isChecked();
    o.CheckVerlinken = CheckVerlinken->isChecked();
    o.CheckFTP = CheckFTP->isChecked();
    o.hintergrundFarbe = FarbText(ui::feldfarbe(ShapeHintergrund));
    o.banner = VarudEVAVidozed->isChecked();
    o.bannerFarbe = FarbText(ui::feldfarbe(ShapeBanner));
    for (int i = 0; i < vonWK->count(); ++i) o.wkTexte << vonWK->itemText(i);
    return o;
}

void TAusdruckMeldungsliste::exportiere(MeldungslistenFragen& f) {
    Meet& m = *meet_;
    Sitzungsschalter& s = sitzungsschalter();
    MlAusgabeOptionen o = optionen();
    const bool html = RadioHTML->isChecked();
    const bool csv = RadioCSV->isVisibleTo(this) && RadioCSV->isChecked();
    SaveExportFolder();
    QString ordner = s.exportOrdner.isEmpty() ? m.diskPath(QStringLiteral("Export")) : s.exportOrdner;
    QString vorschlag = csv ? QStringLiteral("MeldList.csv") : html ? QStringLiteral("MeldList.htm") : QStringLiteral("MeldList.txt");
    const QString filter = csv ? QStringLiteral("Datendateien (*.CSV);;alle Dateien (*.*)")
                           : html ? QStringLiteral("HTML-Dateien (*.HTM);;alle Dateien (*.*)")
                                  : QStringLiteral("Textdateien (*.TXT);;alle Dateien (*.*)");
    const QString kiosk = resolvePath(m.path(QStringLiteral("Export/Kiosk")));
    if (html && QFileInfo(kiosk).isDir()) {
        const QString unter = resolvePath(joinPath(kiosk, QStringLiteral("Meldungslisten")));
        ordner = withSlash(QFileInfo(unter).isDir() ? unter : kiosk);
        s.exportOrdnerGeaendert = true;
    }
    const bool einzeln = html && o.CheckHTMLeinzelneWK;
    if (einzeln) {
        o.alsMeldeergebnis = ZeigeMeldung(QStringLiteral("Sollen die einzelnen Dateien\nanstatt als Meldungslisten-Datei\nals Meldeergebnis-Datei\nbenannt werden ?"),
                                          2, 1, skJa, skNein, 0, 0, 'C', 3, mrJa, false) == mrJa;
        ZeigeMeldung(QStringLiteral("Aus dem folgenden Speichern-Dialog\nwird nur der Dateipfad ausgelesen.\n\nDer angegebene Dateiname wird\nmit Standardwerten überschrieben !"),
                     1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, false);
        if (o.alsMeldeergebnis && QDir::cleanPath(ordner) == QDir::cleanPath(resolvePath(joinPath(kiosk, QStringLiteral("Meldungslisten"))))) {
            const QString me = resolvePath(joinPath(kiosk, QStringLiteral("Meldeergebnisse")));
            ordner = withSlash(QFileInfo(me).isDir() ? me : kiosk);
        }
        vorschlag = o.alsMeldeergebnis ? QStringLiteral("Me_xxxx.htm") : QStringLiteral("Ml_xxxx.htm");
    }
    QString datei;
    if (speichernDialog) datei = speichernDialog(joinPath(ordner, vorschlag), filter, !csv);
    else
        datei = QFileDialog::getSaveFileName(this, QString(), joinPath(ordner, vorschlag), filter, nullptr,
                                             csv ? QFileDialog::DontConfirmOverwrite : QFileDialog::Options());
    if (!datei.isEmpty()) {
        if (html) o.prZS = 'H';
        setzeExportOrdner(withSlash(QFileInfo(datei).absolutePath()));
        if (csv) {
            ExportMeldungslisteCSV(m, o, f, datei);
        } else if (!html) {
            ExportMeldungslisteTXT(m, o, f, datei);
        } else if (einzeln) {
            const QString praefix = o.alsMeldeergebnis ? QStringLiteral("Me_") : QStringLiteral("Ml_");
            bool alle = true;
            QStringList ohneDatei;
            for (int i = vonWK->currentIndex(); i <= bisWK->currentIndex(); ++i) {
                if (!o.gewaehlt(i + 1)) continue;
                MlAusgabeOptionen eins = o;
                eins.vonWk = eins.bisWk = i + 1;
                const QString pfad = WkDateipfad(QFileInfo(datei).absolutePath(), praefix, vonWK->itemText(i));
                if (pfad.isEmpty()) {
                    ohneDatei << vonWK->itemText(i);
                    continue;
                }
                alle = ExportMeldungslisteHTML(m, eins, f, pfad, false, FTPListe) && alle;
            }
            zeigeWkSeitenErgebnis(ohneDatei, !alle, 2);
        } else {
            ExportMeldungslisteHTML(m, o, f, datei, true, FTPListe);
        }
        if (html && CheckFTP->isChecked() && !FTPListe.isEmpty()) StartFtpUpload(FTPListe);
        if (!csv)
            SetHtmlExportOptions(html, CheckFTP->isChecked(), s.CheckZeitstempelHTML, CheckHTMLeinzelneWK->isChecked(),
                                 CheckVerlinken->isChecked());
    }
    RestoreExportFolder();
}

void TAusdruckMeldungsliste::SchalterOKClick() {
    Sitzungsschalter& s = sitzungsschalter();
    FTPListe.clear();
    TAK_Meldungsliste ak(*meet_, this);
    ak.Scalieren();
    DialogFragen dialogFragen(ak);
    MeldungslistenFragen& f = fragen ? *fragen : dialogFragen;
    f.AbfragenErgebnisse.clear();
    s.CheckTrennungMeldungsliste = CheckTrennung->isChecked();
    if (CheckTrennung->isChecked())
        s.LabelMeldungslisteTrennung = EditTrennung->text() + QLatin1Char('\t') + QString::number(SpinTrennung->value());
    setEnabled(false);
    if (AusgabeAufDrucker) {
        if (CheckHandicaps->isChecked())
            ZeigeMeldung(QStringLiteral("Die Namen können u.U. von den Handicaps überdeckt\nund damit unleserlich sein !"), 1, 1, skOK, 0, 0,
                         0, 'I', 3, mrOK, false);
        const MlAusgabeOptionen o = optionen();
        if (auftraege_) {
            for (int k = 1; k <= o.Kopien; ++k)
                if (!AusdruckMeldungsliste(*auftraege_, *meet_, o, f, k, o.Kopien)) break;
        } else {
            ZeigeMeldung(kNochNichtVerfuegbar, 1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, false);
        }
    } else {
        exportiere(f);
    }
    setEnabled(true);
    s.CheckPflichtzeitenDrucken = CheckPflichtzeiten->isChecked();
    s.CheckRekordeDrucken = CheckRekorde->isChecked();
    s.CheckHandicaps = CheckHandicaps->isChecked();
    s.CheckKurzeVereinsnamen = CheckKurzeVereinsnamen->isChecked();
    accept();
}

} // namespace wellar
