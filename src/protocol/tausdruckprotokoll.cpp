#include "tausdruckprotokoll.h"

#include "eingabefelder.h"
#include "feldart.h"
#include "print/druckername.h"
#include "print/sondertexte.h"

#include "protokollexportteil.h"

#include "protokollauswahl.h"
#include "tabschlussdialoge.h"

#include "events/twkauswahldialog.h"
#include "print/tstartzeit.h"

#include "benannt.h"
#include "dialoghelfer.h"
#include "hinweis.h"
#include "scaling.h"
#include "texte.h"
#include "sicherung.h"
#include "wktitel.h"
#include "wkbereich.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTime>
#include <QVBoxLayout>

namespace wellar {

namespace {

QCheckBox* box(QWidget* eltern, const char* name, const char* text) {
    return benannt(new QCheckBox(QString::fromUtf8(text), eltern), name);
}

QFrame* rotesSchild(QWidget* eltern, const char* name, const QString& text) {
    auto* f = benannt(new QFrame(eltern), name);
    f->setStyleSheet(QStringLiteral("background: red; color: white; font-weight: bold"));
    auto* l = new QVBoxLayout(f);
    auto* t = new QLabel(text, f);
    t->setAlignment(Qt::AlignCenter);
    l->addWidget(t);
    f->hide();
    return f;
}

} // namespace

TAusdruckProtokoll::TAusdruckProtokoll(Druckauftraege& auftraege, QWidget* parent)
    : QDialog(parent), auftraege_(&auftraege) {
    setObjectName(QStringLiteral("AusdruckProtokoll"));
    setWindowTitle(QStringLiteral("Ausdruck des Protokolls"));
    // No close box: "&Ende" closes the dialog.
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint) & ~Qt::WindowCloseButtonHint &
                   ~Qt::WindowContextHelpButtonHint);
    // Two columns that fit a laptop screen in the 1024 view with nothing to scroll:
    // the range, start and end on the left; the options, the printer and the buttons
    // on the right. An export has no start and no printer: its file part and the
    // buttons go in a row below.
    auto* haupt = new QGridLayout(this);
    auto* spalteLinks = new QVBoxLayout;
    auto* spalteRechts = new QVBoxLayout;
    haupt->addLayout(spalteLinks, 0, 0);
    haupt->addLayout(spalteRechts, 0, 1);

    GruppeWK = benannt(new QGroupBox(QStringLiteral(" &Wk-Auswahl "), this), "GruppeWK");
    auto* gw = new QGridLayout(GruppeWK);
    SpeedVonWK = benannt(new QPushButton(QStringLiteral("von WK"), GruppeWK), "SpeedVonWK");
    SpeedBisWk = benannt(new QPushButton(QStringLiteral("bis WK"), GruppeWK), "SpeedBisWk");
    vonWK = benannt(new QComboBox(GruppeWK), "vonWK");
    bisWK = benannt(new QComboBox(GruppeWK), "bisWK");
    SchalterWKeinzeln = benannt(new QPushButton(QStringLiteral("WK einzeln"), GruppeWK), "SchalterWKeinzeln");
    CheckAutoSort = box(GruppeWK, "CheckAutoSort", " Protokoll vorher sortieren");
    aktualisieren = benannt(new QPushButton(QStringLiteral("↻"), GruppeWK), "aktualisieren");
    aktualisieren->setToolTip(QStringLiteral("Startwerte aktualisieren"));
    gw->addWidget(SpeedVonWK, 0, 0);
    gw->addWidget(vonWK, 0, 1);
    gw->addWidget(SpeedBisWk, 1, 0);
    gw->addWidget(bisWK, 1, 1);
    gw->addWidget(SchalterWKeinzeln, 1, 2);
    SpinAbschnittAuf = benannt(new QPushButton(QStringLiteral("▲"), GruppeWK), "SpinAbschnittAuf");
    SpinAbschnittAb = benannt(new QPushButton(QStringLiteral("▼"), GruppeWK), "SpinAbschnittAb");
    for (QPushButton* b : {SpinAbschnittAuf, SpinAbschnittAb}) b->setToolTip(QStringLiteral("Schnellwahl eines Veranstaltungs-Abschnittes"));
    gw->addWidget(SpinAbschnittAuf, 0, 2);
    gw->addWidget(SpinAbschnittAb, 0, 3);
    gw->addWidget(CheckAutoSort, 2, 0, 1, 2);
    gw->addWidget(aktualisieren, 2, 2);
    spalteLinks->addWidget(GruppeWK);

    GruppeStart = benannt(new QGroupBox(QStringLiteral(" &Start mit "), this), "GruppeStart");
    auto* gs = new QGridLayout(GruppeStart);
    Label3 = benannt(new QLabel(QStringLiteral(" Seite"), GruppeStart), "Label3");
    AbSeite = benannt(new QSpinBox(GruppeStart), "AbSeite");
    AbSeite->setRange(1, 999);
    abWertung = benannt(new QComboBox(GruppeStart), "abWertung");
    abJahrgang = benannt(new QComboBox(GruppeStart), "abJahrgang");
    abNr = benannt(new QSpinBox(GruppeStart), "abNr");
    abNr->setRange(1, 999);
    CheckLetzteSeite = box(GruppeStart, "CheckLetzteSeite", "   mit letzter Seite wieder starten");
    RahmenKorrektur = rotesSchild(GruppeStart, "RahmenKorrektur", QStringLiteral("Nur diese Wertung\nwird gedruckt !"));
    gs->addWidget(Label3, 0, 0);
    gs->addWidget(AbSeite, 0, 1);
    gs->addWidget(new QLabel(QStringLiteral(" Wertung"), GruppeStart), 1, 0);
    gs->addWidget(abWertung, 1, 1);
    gs->addWidget(new QLabel(QStringLiteral(" Jahrgang"), GruppeStart), 2, 0);
    gs->addWidget(abJahrgang, 2, 1);
    gs->addWidget(new QLabel(QStringLiteral(" Position"), GruppeStart), 3, 0);
    gs->addWidget(abNr, 3, 1);
    gs->addWidget(CheckLetzteSeite, 4, 0, 1, 2);
    gs->addWidget(RahmenKorrektur, 5, 0, 1, 2);
    spalteLinks->addWidget(GruppeStart);

    GruppeDruck = benannt(new QGroupBox(QStringLiteral(" &Druck bis "), this), "GruppeDruck");
    auto* gd = new QGridLayout(GruppeDruck);
    bisWertung = benannt(new QComboBox(GruppeDruck), "bisWertung");
    bisJahrgang = benannt(new QComboBox(GruppeDruck), "bisJahrgang");
    Panel1 = benannt(new QFrame(GruppeDruck), "Panel1");
    auto* p1 = new QGridLayout(Panel1);
    RadioBisEnde = benannt(new QRadioButton(QStringLiteral(" jeweils bis zum Ende"), Panel1), "RadioBisEnde");
    RadioBisPosition = benannt(new QRadioButton(QStringLiteral(" jeweils nur bis Platz"), Panel1), "RadioBisPosition");
    bisNr = benannt(new QSpinBox(Panel1), "bisNr");
    bisNr->setRange(1, 999);
    CheckSeitenzaehler = box(Panel1, "CheckSeitenzaehler", " kein autom.\n Seitenzähler");
    p1->addWidget(RadioBisEnde, 0, 0);
    p1->addWidget(RadioBisPosition, 1, 0);
    p1->addWidget(bisNr, 1, 1);
    // Beside the two choices, not below them: the left column keeps its height.
    p1->addWidget(CheckSeitenzaehler, 0, 2, 2, 1);
    gd->addWidget(new QLabel(QStringLiteral(" Wertung"), GruppeDruck), 0, 0);
    gd->addWidget(bisWertung, 0, 1);
    gd->addWidget(new QLabel(QStringLiteral(" Jahrgang"), GruppeDruck), 1, 0);
    gd->addWidget(bisJahrgang, 1, 1);
    gd->addWidget(Panel1, 2, 0, 1, 2);
    spalteLinks->addWidget(GruppeDruck);
    spalteLinks->addStretch(1);

    GruppeOptionen = benannt(new QGroupBox(QStringLiteral(" Optio&nen "), this), "GruppeOptionen");
    auto* go = new QGridLayout(GruppeOptionen);
    CheckAltersklasse = box(GruppeOptionen, "CheckAltersklasse", "  Angabe der Altersklasse");
    CheckVorname = box(GruppeOptionen, "CheckVorname", "  Vornamen nach vorne");
    CheckStaffelalter = box(GruppeOptionen, "CheckStaffelalter", "  Staffelalter");
    CheckSGSchluessel = box(GruppeOptionen, "CheckSGSchluessel", "  SG-Schlüssel");
    CheckKurzeVereinsnamen = box(GruppeOptionen, "CheckKurzeVereinsnamen", "  kurze Vereinsnamen");
    CheckNationalitaet = box(GruppeOptionen, "CheckNationalitaet", "  Nationalitäts-Abkürzung");
    CheckVerband = box(GruppeOptionen, "CheckVerband", "  Verbands-Abkürzung");
    CheckRekorde = box(GruppeOptionen, "CheckRekorde", "  Rekorde");
    CheckNachschwimmer = box(GruppeOptionen, "CheckNachschwimmer", "  Nachschwimmer");
    CheckENMstreichen = box(GruppeOptionen, "CheckENMstreichen", "  ENM-Vermerk bei Nachweis streichen");
    CheckHandicaps = box(GruppeOptionen, "CheckHandicaps", "  Handicaps");
    SpinHandicap = benannt(new QSpinBox(GruppeOptionen), "SpinHandicap");
    SpinHandicap->setRange(0, 16);
    SpinHandicap->setPrefix(QStringLiteral("Not-Handicap: "));
    CheckSiegerehrungZwischenZeiten = box(GruppeOptionen, "CheckSiegerehrungZwischenZeiten", "  Zwischenzeiten");
    CheckLapZeiten = box(GruppeOptionen, "CheckLapZeiten", "  LAP-Zeiten");
    CheckPlatzierungen = box(GruppeOptionen, "CheckPlatzierungen", "  Platzierungen");
    CheckWkFolge = box(GruppeOptionen, "CheckWkFolge", "  Wk-Folge am Abschnitts-Beginn");
    CheckSondertexte = box(GruppeOptionen, "CheckSondertexte", "  Sondertexte in der WK-Folge");
    CheckZeitstempel = box(GruppeOptionen, "CheckZeitstempel", "  Zeitstempel");
    EditZeitstempel = benannt(new ui::Wertfeld(QStringLiteral("00:00"), GruppeOptionen), "EditZeitstempel");
    ui::deklariereFeld(EditZeitstempel, ui::Feldart::Uhrzeit, QStringLiteral("!90:00;1;_"));
    ButtonPlus1 = benannt(new QPushButton(QStringLiteral("+1"), GruppeOptionen), "ButtonPlus1");
    ButtonPlus5 = benannt(new QPushButton(QStringLiteral("+5"), GruppeOptionen), "ButtonPlus5");
    CheckVorab = box(GruppeOptionen, "CheckVorab", "  Vorab-Ausdruck");
    CheckKorrektur = box(GruppeOptionen, "CheckKorrektur", "  Korrektur-Ausdruck");
    QCheckBox* links[] = {CheckAltersklasse, CheckVorname, CheckStaffelalter, CheckSGSchluessel, CheckKurzeVereinsnamen,
                          CheckNationalitaet, CheckVerband, CheckRekorde, CheckNachschwimmer, CheckENMstreichen};
    QCheckBox* rechts[] = {CheckHandicaps, CheckSiegerehrungZwischenZeiten, CheckLapZeiten, CheckPlatzierungen,
                           CheckWkFolge, CheckSondertexte, CheckZeitstempel, CheckVorab, CheckKorrektur};
    for (int i = 0; i < 10; ++i) go->addWidget(links[i], i, 0);
    // The emergency handicap and the time stamp follow their boxes on the same line
    // and show only with them: a third column would make the dialog too wide.
    for (int i = 0; i < 9; ++i) {
        QList<QWidget*> dazu;
        if (rechts[i] == CheckHandicaps) dazu = {SpinHandicap};
        if (rechts[i] == CheckZeitstempel) dazu = {EditZeitstempel, ButtonPlus1, ButtonPlus5};
        if (dazu.isEmpty()) {
            go->addWidget(rechts[i], i, 1);
            continue;
        }
        auto* zeile = new QHBoxLayout;
        zeile->addWidget(rechts[i]);
        for (QWidget* w : dazu) {
            zeile->addWidget(w);
            w->hide();
        }
        zeile->addStretch(1);
        go->addLayout(zeile, i, 1);
    }
    spalteRechts->addWidget(GruppeOptionen);

    GruppeDrucker = benannt(new QGroupBox(QStringLiteral(" Drucker "), this), "GruppeDrucker");
    auto* gp = new QHBoxLayout(GruppeDrucker);
    Druckername = benannt(new QLabel(GruppeDrucker), "Druckername");
    Kopien = benannt(new QSpinBox(GruppeDrucker), "Kopien");
    Kopien->setRange(1, 999);
    ui::nichtBehalten({AbSeite, abNr, Kopien}, ui::kNurFuerDiesenAusdruck);
    Druckerwechsel = benannt(new QPushButton(QStringLiteral("&ändern"), GruppeDrucker), "Druckerwechsel");
    gp->addWidget(Druckername, 1);
    gp->addWidget(new QLabel(QStringLiteral("Kopien"), GruppeDrucker));
    gp->addWidget(Kopien);
    gp->addWidget(Druckerwechsel);
    spalteRechts->addWidget(GruppeDrucker);

    RahmenAchtung = rotesSchild(this, "RahmenAchtung", QStringLiteral("Achtung:\nMindestens 1 Test-Protokoll ist vorhanden !"));
    spalteRechts->addWidget(RahmenAchtung);
    spalteRechts->addStretch(1);
    knoepfeRechts_ = new QVBoxLayout;
    spalteRechts->addLayout(knoepfeRechts_);
    auto* ok = benannt(new QGroupBox(this), "GruppeOK");
    auto* gok = new QHBoxLayout(ok);
    SchalterOK = benannt(new QPushButton(QStringLiteral("&OK"), ok), "SchalterOK");
    SchalterAbbruch = benannt(new QPushButton(QStringLiteral("&Ende"), ok), "SchalterAbbruch");
    HelpBtn = benannt(new QPushButton(QStringLiteral("&Hilfe"), ok), "HelpBtn");
    ui::setzeSchalterKind(SchalterOK, skOK);
    ui::setzeSchalterKind(HelpBtn, skHilfe);
    ui::setzeSchalterKind(SchalterAbbruch, skEnde);
    SchalterAbbruch->setText(QStringLiteral("&Ende"));
    gok->addWidget(SchalterOK);
    gok->addWidget(SchalterAbbruch);
    gok->addWidget(HelpBtn);
    // Alt+E is "&Ende"'s: the special texts take Alt+X.
    Stexte = benannt(new QPushButton(QStringLiteral("Sonderte&xte"), ok), "Stexte");
    Umbrueche = benannt(new QPushButton(QStringLiteral("Seitenumbrüche"), ok), "Umbrueche");
    gok->addWidget(Stexte);
    gok->addWidget(Umbrueche);
    GruppeOK = ok;
    knoepfeRechts_->addWidget(ok);
    exportTeil = new ProtokollExportTeil(*this, auftraege.kit().meet(), auftraege);
    auto* unten = new QHBoxLayout;
    unten->addWidget(exportTeil);
    unten->addStretch(1);
    knoepfeUnten_ = new QVBoxLayout;
    knoepfeUnten_->addStretch(1);
    unten->addLayout(knoepfeUnten_);
    haupt->addLayout(unten, 1, 0, 1, 2);
    // Where the screen is too small for the view, the program's screen fitting puts
    // the content into a scroll area and the buttons below it.

    // Shown over the dialog while a backup runs; the anonymous-mode mark sits in the corner.
    Panel_Datensicherung = benannt(new QLabel(QStringLiteral(" - Datensicherung - \nBitte warten!"), this), "Panel_Datensicherung");
    Panel_Datensicherung->setAlignment(Qt::AlignCenter);
    Panel_Datensicherung->setStyleSheet(QStringLiteral("background-color: yellow; border: 2px solid black; font-weight: bold;"));
    Panel_Datensicherung->hide();
    LabelAnonym = benannt(new QLabel(QStringLiteral(" Anonym-Modus "), this), "LabelAnonym");
    LabelAnonym->setStyleSheet(QStringLiteral("background-color: red; color: white; font-weight: bold;"));
    LabelAnonym->adjustSize();
    LabelAnonym->hide();

    connect(vonWK, &QComboBox::activated, this, [this] { vonWKChange(); });
    connect(bisWK, &QComboBox::activated, this, [this] { bisWKChange(); });
    connect(SpeedVonWK, &QPushButton::clicked, this, [this] { SpeedVonWkClick(); });
    connect(SpeedBisWk, &QPushButton::clicked, this, [this] { SpeedBisWkClick(); });
    connect(SchalterWKeinzeln, &QPushButton::clicked, this, [this] { SchalterWKeinzelnClick(); });
    connect(SpinAbschnittAuf, &QPushButton::clicked, this, [this] { SpinAbschnittClick(1); });
    connect(SpinAbschnittAb, &QPushButton::clicked, this, [this] { SpinAbschnittClick(-1); });
    connect(Stexte, &QPushButton::clicked, this, [this] { StexteClick(); });
    connect(Umbrueche, &QPushButton::clicked, this, [this] { UmbruecheClick(); });
    connect(abWertung, &QComboBox::activated, this, [this] {
        SetzeAbBisJahrgang('A');
        PruefeBisWertung();
    });
    connect(bisWertung, &QComboBox::activated, this, [this] {
        SetzeAbBisJahrgang('B');
        PruefeBisWertung();
    });
    connect(abJahrgang, &QComboBox::activated, this, [this] {
        JahrgangGeaendert = true;
        PruefeBisWertung();
    });
    connect(bisJahrgang, &QComboBox::activated, this, [this] { PruefeBisWertung(); });
    connect(abNr, &QSpinBox::valueChanged, this, [this] {
        if (RadioBisPosition->isChecked() && bisNr->value() < abNr->value()) {
            QApplication::beep();
            abNr->setValue(bisNr->value());
        }
    });
    connect(bisNr, &QSpinBox::valueChanged, this, [this] {
        if (bisNr->value() < abNr->value()) {
            QApplication::beep();
            bisNr->setValue(abNr->value());
        }
    });
    connect(RadioBisEnde, &QRadioButton::toggled, this, [this](bool an) {
        if (an) RadioBisEndeClick();
    });
    connect(RadioBisPosition, &QRadioButton::toggled, this, [this](bool an) {
        if (an) RadioBisPositionClick();
    });
    connect(CheckSeitenzaehler, &QCheckBox::toggled, this, [this] { CheckSeitenzaehlerClick(); });
    connect(CheckLetzteSeite, &QCheckBox::toggled, this, [this] { CheckLetzteSeiteClick(); });
    connect(CheckVorab, &QCheckBox::toggled, this, [this] { CheckVorabClick(); });
    connect(CheckKorrektur, &QCheckBox::toggled, this, [this] { CheckKorrekturClick(); });
    for (QCheckBox* b : {CheckSGSchluessel, CheckNationalitaet, CheckVerband})
        connect(b, &QCheckBox::toggled, this, [this, b] { CheckExklusivClick(b); });
    connect(CheckHandicaps, &QCheckBox::toggled, SpinHandicap, &QWidget::setVisible);
    connect(CheckSiegerehrungZwischenZeiten, &QCheckBox::toggled, this, [this](bool an) {
        CheckLapZeiten->setEnabled(an);
        if (!an) CheckLapZeiten->setChecked(false);
    });
    connect(CheckWkFolge, &QCheckBox::toggled, this, [this](bool an) {
        CheckSondertexte->setEnabled(an);
        CheckSondertexte->setChecked(an);
    });
    connect(CheckPlatzierungen, &QCheckBox::toggled, this, [this] { CheckPlatzierungenClick(); });
    connect(CheckZeitstempel, &QCheckBox::toggled, this, [this] { CheckZeitstempelClick(); });
    connect(ButtonPlus1, &QPushButton::clicked, this, [this] { ButtonPlusClick(1); });
    connect(ButtonPlus5, &QPushButton::clicked, this, [this] { ButtonPlusClick(5); });
    connect(Druckerwechsel, &QPushButton::clicked, this, [this] {
        if (druckerWechsel && druckerWechsel(this)) Druckername->setText(druckernameOderPdf());
    });
    connect(SchalterOK, &QPushButton::clicked, this, [this] { SchalterOKClick(); });
    connect(SchalterAbbruch, &QPushButton::clicked, this, [this] { SchalterAbbruchClick(); });
    connect(HelpBtn, &QPushButton::clicked, this, [this] { HelpBtnClick(); });
    connect(aktualisieren, &QPushButton::clicked, this, [this] {
        viaAktualisieren_ = true;
        FormActivate();
    });
}

Meet& TAusdruckProtokoll::meet() const { return auftraege_->kit().meet(); }

void TAusdruckProtokoll::Scalieren() {
    ui::Scalieren(this);
    // As wide as their texts, beside their boxes.
    const auto knapp = [](QWidget* w, const QString& text) {
        w->setMaximumWidth(w->fontMetrics().horizontalAdvance(text) + 4 * w->fontMetrics().averageCharWidth());
    };
    EditZeitstempel->setFixedWidth(ui::feldbreite(EditZeitstempel, QStringLiteral("00:00")));
    knapp(ButtonPlus1, ButtonPlus1->text());
    knapp(ButtonPlus5, ButtonPlus5->text());
    const QColor farbe = GetAnonymousListColor();
    LabelAnonym->setVisible(farbe != QColor(Qt::white));
    if (LabelAnonym->isVisibleTo(this)) {
        QPalette p = palette();
        p.setColor(QPalette::Window, farbe);
        setPalette(p);
        setAutoFillBackground(true);
    }
    viaSchalterOK = false;
    viaAktualisieren_ = false;
    Start = true;
}

void TAusdruckProtokoll::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    LabelAnonym->move(width() - LabelAnonym->width() - 8, height() - LabelAnonym->height() - 8);
    LabelAnonym->raise();
    FormActivate();
}

void TAusdruckProtokoll::zeigeSicherung(bool an) {
    if (an) {
        Panel_Datensicherung->setGeometry(width() / 4, height() / 3, width() / 2, height() / 5);
        Panel_Datensicherung->raise();
    }
    Panel_Datensicherung->setVisible(an);
    QApplication::processEvents();
}

void TAusdruckProtokoll::setzeCheck(QCheckBox* b, bool an) { b->setChecked(an); }

int TAusdruckProtokoll::ersterWk() const { return vonWK->currentIndex() + 1; }
int TAusdruckProtokoll::letzterWk() const { return bisWK->currentIndex() + 1; }

void TAusdruckProtokoll::FormActivate() {
    if (viaSchalterOK && !viaAktualisieren_) return;
    viaAktualisieren_ = false;
    const Standardeinstellungen& st = meet().ctx().standard;
    ProtokollLaufwerte& lw = protokollLaufwerte();
    for (QWidget* w : {static_cast<QWidget*>(vonWK), static_cast<QWidget*>(RadioBisEnde),
                       static_cast<QWidget*>(RadioBisPosition), static_cast<QWidget*>(bisNr), static_cast<QWidget*>(AbSeite),
                       static_cast<QWidget*>(abWertung), static_cast<QWidget*>(abJahrgang), static_cast<QWidget*>(abNr),
                       static_cast<QWidget*>(SpeedVonWK), static_cast<QWidget*>(SpeedBisWk)})
        w->setEnabled(true);
    bisNr->hide();
    bisNr->setValue(3);
    AbSeite->setValue(auftraege_->kit().LastPrintedPageNumber + 1);
    abNr->setValue(1);
    RadioBisEnde->setChecked(true);
    RadioBisEndeClick();
    CheckLetzteSeite->setChecked(false);
    CheckLetzteSeite->setEnabled(lw.AngabenSeitenstart.Wk != 0);
    AbProtokollPos = -1;
    Druckername->setText(druckernameOderPdf());
    Umbrueche->setVisible(AusgabeAufDrucker);
    Kopien->setValue(std::clamp(int(st.StdKopien), 1, 999));
    Druckerwechsel->setEnabled(druckerWechsel && !(druckauftraegeSammeln && druckauftraegeSammeln()));
    vonWK->clear();
    bisWK->clear();
    vonWK->addItems(meet().listeWkFolge);
    bisWK->addItems(meet().listeWkFolge);
    const int start = startPosition(AusgabeAufDrucker ? lw.ZuletztGedruckterProtokollWK : lw.ZuletztExportierterProtokollWK,
                                    vonWK->count());
    vonWK->setCurrentIndex(start);
    bisWK->setCurrentIndex(start);
    // The sort comes with its own dialog; without it the box stays off.
    const bool sortierbar = bool(protokollHaken().sortieren) && meet().ctx().fullAccess;
    CheckAutoSort->setChecked(sortierbar && st.StdProtokollSortieren);
    CheckAutoSort->setEnabled(sortierbar);
    setzeCheck(CheckAltersklasse, st.StdAltersklasse);
    setzeCheck(CheckVorname, st.StdVornamenNachVorne);
    setzeCheck(CheckStaffelalter, st.StdStaffelalter);
    const bool freiwasser = meet().titelSatz().Freiwasser;
    setzeCheck(CheckLapZeiten, !freiwasser && st.StdLAPZeiten);
    CheckLapZeiten->setEnabled(!freiwasser);
    setzeCheck(CheckSGSchluessel, st.StdSGSchluessel);
    Sitzungsschalter& sz = sitzungsschalter();
    if (Start) {
        setzeCheck(CheckHandicaps, false);
        setzeCheck(CheckPlatzierungen, true);
        setzeCheck(CheckENMstreichen, true);
    }
    SpinHandicap->setVisible(CheckHandicaps->isChecked());
    CheckNachschwimmer->setEnabled(true);
    setzeCheck(CheckNachschwimmer, false);
    setzeCheck(CheckKorrektur, false);
    aktualisieren->setEnabled(false);
    SetzeCheckNachschwimmer();
    SetzeAbWertung();
    SetzeBisWertung();
    JahrgangGeaendert = false;
    SetzeRahmenAchtung();
    if (lw.VorgabeVonWK != 0) vonWK->setCurrentIndex(lw.VorgabeVonWK - 1);
    if (lw.VorgabeBisWK != 0) bisWK->setCurrentIndex(lw.VorgabeBisWK - 1);
    CheckSiegerehrungZwischenZeiten->setVisible(Siegerehrung);
    if (Siegerehrung) {
        RadioBisPosition->setChecked(true);
        setWindowTitle(QStringLiteral("Ausdruck des Protokolls   ( Siegerehrung )"));
        setzeCheck(CheckSiegerehrungZwischenZeiten, false);
        CheckLapZeiten->setEnabled(false);
        CheckLapZeiten->setChecked(false);
        uebernimmSiegerDruck();
        Panel1->setEnabled(false);
    }
    // A first event set in another way than by its list gets its lists anew.
    SetzeAbWertung();
    SetzeCheckNachschwimmer();
    SetzeRahmenAchtung();
    setzeCheck(CheckWkFolge, meet().titelSatz().WkFolgeAbschnitt);
    CheckSondertexte->setEnabled(CheckWkFolge->isChecked());
    CheckSondertexte->setChecked(CheckWkFolge->isChecked());
    setzeCheck(CheckZeitstempel, sz.CheckZeitstempelHTML);
    CheckZeitstempelClick();
    if (!AusgabeAufDrucker) exportTeil->aktiviere();
    platziereKnoepfe();
    Start = false;
    SetzeFarbe_GruppeWK();
    vonWK->setFocus();
}

void TAusdruckProtokoll::platziereKnoepfe() {
    // Moved below a scroll area by the screen fitting: they stay there.
    QVBoxLayout* von = knoepfeRechts_->indexOf(GruppeOK) >= 0 ? knoepfeRechts_ : knoepfeUnten_->indexOf(GruppeOK) >= 0 ? knoepfeUnten_ : nullptr;
    QVBoxLayout* nach = AusgabeAufDrucker ? knoepfeRechts_ : knoepfeUnten_;
    if (!von || von == nach) return;
    von->removeWidget(GruppeOK);
    nach->addWidget(GruppeOK);
}

void TAusdruckProtokoll::uebernimmSiegerDruck() {
    const QString ordner = meet().ctx().programFolder;
    const auto o = leseSiegerDruckOptionen(ordner, QPrinterInfo::availablePrinterNames());
    if (!o) return;
    protokollLaufwerte().ZuletztGedruckterProtokollWK = o->zuletzt;
    const int pos = o->zuletzt + 1 < vonWK->count() ? o->zuletzt + 1 : std::min(o->zuletzt, vonWK->count() - 1);
    vonWK->setCurrentIndex(pos);
    bisWK->setCurrentIndex(pos);
    // A ceremony printer that is missing now keeps the last printed event all the same;
    // only the printer is not taken, and the file stays as it is.
    if (!o->druckerInstalliert) return;
    vorherigerDrucker_ = aktuellerDrucker().printerName();
    aktuellerDrucker().setPrinterName(o->drucker);
    Druckername->setText(o->drucker);
    schreibeSiegerDruckOptionen(ordner, *o);
}

// ---------------------------------------------------------------- range

void TAusdruckProtokoll::vonWKChange() {
    if (bisWK->currentIndex() < vonWK->currentIndex() || CheckKorrektur->isChecked() || CheckVorab->isChecked())
        bisWK->setCurrentIndex(vonWK->currentIndex());
    SetzeAbWertung();
    SetzeRahmenAchtung();
    SetzeBisWertung();
    SetzeCheckNachschwimmer();
    SetzeFarbe_GruppeWK();
}

void TAusdruckProtokoll::bisWKChange() {
    if (!CheckKorrektur->isChecked() && !CheckVorab->isChecked() && bisWK->currentIndex() < vonWK->currentIndex()) {
        vonWK->setCurrentIndex(bisWK->currentIndex());
        // The first event changed: its ratings and years are those of the new event.
        SetzeAbWertung();
    }
    SetzeCheckNachschwimmer();
    SetzeRahmenAchtung();
    SetzeFarbe_GruppeWK();
}

void TAusdruckProtokoll::SpeedVonWkClick() {
    ui::springeVonWk(vonWK, bisWK);
    vonWKChange();
}

void TAusdruckProtokoll::SpeedBisWkClick() {
    ui::springeBisWk(vonWK, bisWK);
    bisWKChange();
}

void TAusdruckProtokoll::SchalterWKeinzelnClick() {
    TWkAuswahlDialog d(meet(), this);
    d.Scalieren();
    WkAuswahlEingabe e;
    e.modus = WkAuswahlModus::eigene_WkWahl;
    e.vonWK = vonWK->currentIndex();
    e.bisWK = bisWK->currentIndex();
    for (size_t i = 1; i < e.WkWahl.size() && i < WkWahl.size(); ++i) e.WkWahl[i] = WkWahl[i];
    d.setzeEingabe(e);
    d.exec();
    const WkFlags& r = d.result() == QDialog::Accepted ? d.ergebnis().WkWahl : e.WkWahl;
    for (size_t i = 1; i < r.size() && i < WkWahl.size(); ++i) WkWahl[i] = r[i];
    SetzeFarbe_GruppeWK();
}

void TAusdruckProtokoll::SpinAbschnittClick(int schritt) {
    if (!ui::abschnittSchritt(SpinAbschnittTag, schritt, meet().listeAbschnittVon, meet().listeAbschnittBis, vonWK, bisWK))
        return;
    vonWKChange();
    bisWKChange();
}

void TAusdruckProtokoll::UmbruecheClick() {
    TWkAuswahlDialog d(meet(), this);
    WkAuswahlEingabe e;
    e.modus = WkAuswahlModus::Seitenumbruch_Protokoll;
    e.vonWK = 0;
    e.bisWK = bisWK->count() - 1;
    e.WkWahl = seitenumbruchMarken(meet(), 4);
    d.setzeEingabe(e);
    d.Scalieren();
    if (d.exec() == QDialog::Accepted) schreibeSeitenumbruchMarken(meet(), 4, d.ergebnis().WkWahl);
}

void TAusdruckProtokoll::StexteClick() {
    if (sondertextManager()) sondertextManager()('P', Druckername ? Druckername->text() : QString(), this);
    else zeigeHinweis(kNochNichtVerfuegbar);
    SchalterOK->setFocus();
}

bool TAusdruckProtokoll::CheckWkChecked() const {
    for (int e = ersterWk(); e <= letzterWk(); ++e)
        if (e >= 1 && e < int(WkWahl.size()) && !WkWahl[size_t(e)]) return true;
    return false;
}

void TAusdruckProtokoll::SetzeFarbe_GruppeWK() {
    GruppeWK->setStyleSheet(CheckWkChecked() ? QStringLiteral("QGroupBox { color: red }") : QString());
}

void TAusdruckProtokoll::SetzeAbWertung() {
    abWertung->clear();
    abWertung->addItems(wertungsListe(meet(), ersterWk()));
    abWertung->setCurrentIndex(0);
    SetzeAbBisJahrgang('A');
}

void TAusdruckProtokoll::SetzeAbBisJahrgang(char wert) {
    QComboBox* ziel = wert == 'A' ? abJahrgang : bisJahrgang;
    ziel->clear();
    if (wert == 'A') JahrgangGeaendert = false;
    if (wert == 'B' && bisWertung->currentText() == QStringLiteral("- alle Wertungen -")) return;
    const int slot = (wert == 'A' ? abWertung : bisWertung)->currentIndex() + 1;
    bool aktiv = false;
    ziel->addItems(jahrgangsListe(meet(), ersterWk(), slot, aktiv));
    ziel->setEnabled(aktiv);
    if (ziel->count() > 0) ziel->setCurrentIndex(wert == 'A' ? 0 : ziel->count() - 1);
}

void TAusdruckProtokoll::SetzeBisWertung() {
    bisWertung->clear();
    for (int i = 0; i < abWertung->count(); ++i) bisWertung->addItem(abWertung->itemText(i));
    bisWertung->addItem(QStringLiteral("- alle Wertungen -"));
    bisWertung->setCurrentIndex(bisWertung->count() - 1);
    bisWertung->setEnabled(CheckVorab->isChecked());
    bisJahrgang->clear();
    bisJahrgang->setEnabled(false);
}

void TAusdruckProtokoll::PruefeBisWertung() {
    if (!CheckVorab->isChecked()) return;
    if (bisWertung->currentIndex() < abWertung->currentIndex()) {
        QApplication::beep();
        bisWertung->setCurrentIndex(abWertung->currentIndex());
        SetzeAbBisJahrgang('B');
    }
    if (bisWertung->currentIndex() == abWertung->currentIndex() && bisJahrgang->currentIndex() < abJahrgang->currentIndex()) {
        QApplication::beep();
        bisJahrgang->setCurrentIndex(abJahrgang->currentIndex());
    }
}

void TAusdruckProtokoll::SetzeCheckNachschwimmer() {
    NachschwimmerBereichZeigen = false;
    CheckNachschwimmer->setChecked(false);
    CheckNachschwimmer->setEnabled(RadioBisEnde->isChecked());
    if (CheckNachschwimmer->isEnabled()) {
        QString fehler;
        const bool an = nachschwimmerVorhanden(meet(), ersterWk(), letzterWk(), &fehler);
        if (!fehler.isEmpty()) zeigeFehler(fehler);
        CheckNachschwimmer->setChecked(an);
    }
    if (CheckNachschwimmer->isChecked()) NachschwimmerBereichZeigen = true;
    else CheckNachschwimmer->setEnabled(false);
}

void TAusdruckProtokoll::SetzeRahmenAchtung() {
    RahmenAchtung->setVisible(testProtokollVorhanden(meet(), ersterWk(), letzterWk()));
}

void TAusdruckProtokoll::RadioBisEndeClick() {
    bisNr->hide();
    SetzeCheckNachschwimmer();
    CheckSeitenzaehler->setChecked(false);
    CheckSeitenzaehler->hide();
}

void TAusdruckProtokoll::RadioBisPositionClick() {
    bisNr->show();
    SetzeCheckNachschwimmer();
    if (AusgabeAufDrucker) {
        CheckSeitenzaehler->setChecked(true);
        CheckSeitenzaehler->show();
    }
}

void TAusdruckProtokoll::CheckSeitenzaehlerClick() {
    ProtokollLaufwerte& lw = protokollLaufwerte();
    Druckkit& k = auftraege_->kit();
    if (CheckSeitenzaehler->isChecked()) {
        Label3->hide();
        AbSeite->hide();
        prZuletztVergebeneSeitenNr_ = k.LastPrintedPageNumber;
        prZuletztGedruckterProtokollWK_ = lw.ZuletztGedruckterProtokollWK;
    } else {
        Label3->show();
        AbSeite->show();
    }
}

void TAusdruckProtokoll::CheckLetzteSeiteClick() {
    const AngabenSeitenstartSatz& a = protokollLaufwerte().AngabenSeitenstart;
    QWidget* gesperrt[] = {vonWK, RadioBisEnde, RadioBisPosition, bisNr, AbSeite, abWertung, abJahrgang, abNr, SpeedVonWK};
    if (CheckLetzteSeite->isChecked()) {
        vonWK->setCurrentIndex(a.Wk - 1);
        SetzeAbWertung();
        SetzeRahmenAchtung();
        (a.BisEnde ? RadioBisEnde : RadioBisPosition)->setChecked(true);
        bisNr->setValue(a.BisNr);
        AbSeite->setValue(a.SeitenNr);
        abWertung->setCurrentIndex(a.WertungNr - 1);
        SetzeAbBisJahrgang('A');
        abJahrgang->setCurrentIndex(abJahrgang->findText(a.GruppeJgJung == QStringLiteral("2101") ? QStringLiteral("ohne")
                                                                                                  : a.GruppeJgJung));
        abNr->setValue(std::max(1, a.LetzterPlatz));
        AbProtokollPos = a.ProtokollPos;
        JahrgangGeaendert = abJahrgang->count() > 0 &&
                            !(abJahrgang->currentIndex() == 0 && abNr->value() == 1 && AbProtokollPos == 1);
        for (QWidget* w : gesperrt) w->setEnabled(false);
    } else {
        AbProtokollPos = -1;
        for (QWidget* w : gesperrt) w->setEnabled(true);
        AbSeite->setValue(a.SeitenNr + 1);
        SetzeAbWertung();
    }
}

void TAusdruckProtokoll::CheckVorabClick() {
    const bool an = CheckVorab->isChecked();
    bisWertung->clear();
    for (QWidget* w : {static_cast<QWidget*>(SpeedVonWK), static_cast<QWidget*>(SpeedBisWk), static_cast<QWidget*>(bisWK)})
        w->setEnabled(!an);
    if (an) {
        bisWK->setCurrentIndex(vonWK->currentIndex());
        CheckLetzteSeite->setChecked(false);
        CheckLetzteSeite->setEnabled(false);
        CheckKorrektur->setChecked(false);
        CheckKorrektur->setEnabled(false);
        bisWertung->setEnabled(true);
        for (int i = 0; i < abWertung->count(); ++i) bisWertung->addItem(abWertung->itemText(i));
    } else {
        CheckLetzteSeite->setEnabled(protokollLaufwerte().AngabenSeitenstart.Wk != 0);
        CheckKorrektur->setEnabled(true);
        bisWertung->setEnabled(false);
        bisJahrgang->setEnabled(false);
        bisWertung->addItem(QStringLiteral("- alle Wertungen -"));
        bisWKChange();
        vonWKChange();
    }
    bisWertung->setCurrentIndex(bisWertung->count() - 1);
    SetzeAbBisJahrgang('B');
    PruefeBisWertung();
}

void TAusdruckProtokoll::CheckKorrekturClick() {
    const bool an = CheckKorrektur->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(SpeedVonWK), static_cast<QWidget*>(SpeedBisWk), static_cast<QWidget*>(bisWK)})
        w->setEnabled(!an);
    RahmenKorrektur->setVisible(an);
    if (an) {
        bisWK->setCurrentIndex(vonWK->currentIndex());
        CheckLetzteSeite->setChecked(false);
        CheckLetzteSeite->setEnabled(false);
        CheckVorab->setChecked(false);
        CheckVorab->setEnabled(false);
    } else {
        CheckLetzteSeite->setEnabled(protokollLaufwerte().AngabenSeitenstart.Wk != 0);
        CheckVorab->setEnabled(true);
        bisWKChange();
        vonWKChange();
    }
}

// ---------------------------------------------------------------- options

void TAusdruckProtokoll::CheckExklusivClick(QCheckBox* b) {
    QCheckBox* drei[] = {CheckSGSchluessel, CheckNationalitaet, CheckVerband};
    for (QCheckBox* andere : drei) {
        if (andere == b) continue;
        if (b->isChecked()) {
            const QSignalBlocker s(andere);
            andere->setChecked(false);
        }
        andere->setEnabled(!b->isChecked());
    }
}

void TAusdruckProtokoll::CheckPlatzierungenClick() {
    if (CheckPlatzierungen->isChecked()) return;
    const int r = ZeigeMeldung(
        QStringLiteral("Die Platzierungen gehören üblicherweise in das Protokoll !\n\nMöchten Sie diese wirklich weglassen ?"), 2,
        1, skJa, skNein, 0, 0, 'W', 2, mrJa, false);
    if (r != mrJa) CheckPlatzierungen->setChecked(true);
}

void TAusdruckProtokoll::CheckZeitstempelClick() {
    const bool an = CheckZeitstempel->isChecked();
    if (an) {
        EditZeitstempel->setText(QTime::currentTime().toString(QStringLiteral("hh:mm")));
        const int minuten = meet().ctx().standard.Zeitstempel.trimmed().toInt();
        for (int i = 0; i < minuten && i < 1440; ++i) ButtonPlusClick(1);
    }
    EditZeitstempel->setVisible(an);
    ButtonPlus1->setVisible(an);
    ButtonPlus5->setVisible(an);
}

void TAusdruckProtokoll::ButtonPlusClick(int minuten) {
    QString t = plusMinuten(EditZeitstempel->angezeigt(), minuten);
    if (t.indexOf(QLatin1Char(':')) == 1) t.prepend(QLatin1Char(' '));
    EditZeitstempel->setText(t);
}

// ---------------------------------------------------------------- the job

ProtokollOptionen TAusdruckProtokoll::optionen() const {
    ProtokollOptionen o;
    o.AusgabeAufDrucker = AusgabeAufDrucker;
    o.Siegerehrung = Siegerehrung;
    o.WkWahl = WkWahl;
    o.AbSeite = AbSeite->value();
    o.AbSeiteSichtbar = !CheckSeitenzaehler->isChecked();
    o.abNr = abNr->value();
    o.abJahrgang = abJahrgang->currentText();
    o.bisJahrgang = bisJahrgang->currentText();
    o.RadioBisEnde = RadioBisEnde->isChecked();
    o.bisNr = bisNr->value();
    o.CheckAltersklasse = CheckAltersklasse->isChecked();
    o.CheckVorname = CheckVorname->isChecked();
    o.CheckStaffelalter = CheckStaffelalter->isChecked();
    o.CheckSGSchluessel = CheckSGSchluessel->isChecked();
    o.CheckKurzeVereinsnamen = CheckKurzeVereinsnamen->isChecked();
    o.CheckNationalitaet = CheckNationalitaet->isChecked();
    o.CheckVerband = CheckVerband->isChecked();
    o.CheckRekorde = CheckRekorde->isChecked();
    o.CheckNachschwimmer = CheckNachschwimmer->isChecked() && CheckNachschwimmer->isEnabled();
    o.CheckENMstreichen = CheckENMstreichen->isChecked();
    o.CheckHandicaps = CheckHandicaps->isChecked();
    o.SpinHandicap = SpinHandicap->value();
    o.CheckSiegerehrungZwischenZeiten = CheckSiegerehrungZwischenZeiten->isChecked();
    o.CheckLapZeiten = CheckLapZeiten->isChecked();
    o.CheckPlatzierungen = CheckPlatzierungen->isChecked();
    o.CheckWkFolge = CheckWkFolge->isChecked();
    o.CheckSondertexte = CheckSondertexte->isChecked();
    o.CheckZeitstempel = CheckZeitstempel->isChecked();
    o.EditZeitstempel = EditZeitstempel->angezeigt().trimmed();
    o.CheckVorab = CheckVorab->isChecked();
    o.CheckKorrektur = CheckKorrektur->isChecked();
    o.CheckAutoSort = CheckAutoSort->isChecked();
    o.Kopien = Kopien->value();
    return o;
}

ProtokollAuftrag TAusdruckProtokoll::auftrag() const {
    ProtokollAuftrag a;
    a.F = ersterWk();
    a.L = letzterWk();
    a.abWertung = abWertung->currentIndex() + 1;
    a.bisWertung = bisWertung->currentIndex() + 1;
    a.abJahrgangAktiv = abJahrgang->isEnabled() && abJahrgang->count() > 0;
    a.JahrgangGeaendert = JahrgangGeaendert;
    a.CheckNachschwimmerAktiv = CheckNachschwimmer->isVisible() && CheckNachschwimmer->isEnabled();
    a.AbProtokollPos = AbProtokollPos;
    return a;
}

void TAusdruckProtokoll::SchalterOKClick() {
    // A value refused on leaving the field has been said once; OK does not say it again.
    if (CheckZeitstempel->isChecked() && (!EditZeitstempel->wert() || !ui::pruefeUhrzeitfeld(EditZeitstempel)))
        return;
    viaSchalterOK = true;
    const ProtokollOptionen o = optionen();
    const ProtokollAuftrag a = auftrag();
    if (a.F < 1 || a.L < a.F) return;
    std::set<QString> fehlend;
    bool gesichert = false;
    if (o.CheckAutoSort) {
        bool sichern = false, unterordner = false;
        const auto& haken = protokollHaken();
        if (!haken.sortieren || !haken.sortieren(a.F, a.L, sichern, unterordner)) return;
        zeigeSicherung(true);
        ErstelleTempSicherung(meet(), sichern, unterordner);
        zeigeSicherung(false);
    }
    if (!PruefeObSortiertWurde(meet(), o, a.F, a.L, gesichert, [this](bool an) { zeigeSicherung(an); })) return;
    const bool dms = meet().titelSatz().DMSVeranstaltung;
    for (int e = a.F; e <= a.L; ++e)
        if ((dms || a.CheckNachschwimmerAktiv) && !PruefeNachschwimmerAbschnitte(meet(), e, AusgabeAufDrucker, fehlend)) {
            zeigeFehlendeTeile(fehlend);
            return;
        }
    if (a.CheckNachschwimmerAktiv) SortiereNachschwimmer(meet());
    zeigeFehlendeTeile(fehlend);
    if (!AusgabeAufDrucker) {
        exportTeil->exportiere(o, a);
        return;
    }
    setEnabled(false);
    struct Freigabe {
        QWidget* w;
        ~Freigabe() { w->setEnabled(true); }
    } freigabe{this};
    druckeProtokoll(*auftraege_, o, *this, a, NachschwimmerBereichZeigen);
    aktualisieren->setEnabled(true);
}

void TAusdruckProtokoll::SchalterAbbruchClick() {
    viaSchalterOK = false;
    schliessen_ = true;
    if (Siegerehrung) {
        schreibeSiegerDruckOptionen(meet().ctx().programFolder,
                                    {aktuellerDrucker().printerName(), protokollLaufwerte().ZuletztGedruckterProtokollWK});
        if (!vorherigerDrucker_.isEmpty()) aktuellerDrucker().setPrinterName(vorherigerDrucker_);
    }
    if (CheckSeitenzaehler->isChecked()) {
        auftraege_->kit().LastPrintedPageNumber = int16_t(prZuletztVergebeneSeitenNr_);
        protokollLaufwerte().ZuletztGedruckterProtokollWK = prZuletztGedruckterProtokollWK_;
    }
    QDialog::reject();
}

void TAusdruckProtokoll::reject() {
    // Only "&Ende" closes the dialog.
    if (schliessen_) QDialog::reject();
}

void TAusdruckProtokoll::closeEvent(QCloseEvent* e) {
    // A close request the window system still sends acts as "&Ende", with its
    // bookkeeping, rather than doing nothing; not while a job runs.
    if (!schliessen_ && isVisible()) {
        if (!isEnabled()) {
            e->ignore();
            return;
        }
        SchalterAbbruchClick();
    }
    QDialog::closeEvent(e);
}

void TAusdruckProtokoll::HelpBtnClick() {
    ShowHelpPage(Siegerehrung ? QStringLiteral("Ausdruck_Siegerehrung")
                              : AusgabeAufDrucker ? QStringLiteral("Ausdruck_Protokoll") : QStringLiteral("Protokoll_exportieren"));
}

// ---------------------------------------------------------------- questions of the printout

bool TAusdruckProtokoll::startzeit(int abschnitt, QString& hhmm) {
    TStartzeit d(meet(), this);
    d.Scalieren();
    d.Version = 'P';
    d.Anzeige1->setText(QStringLiteral("Die Anfangszeit des %1. Abschnitts\nist als \"relativ\" angegeben.").arg(abschnitt));
    d.Anzeige2->setText(QStringLiteral("Beginn Abschnitt %1:").arg(abschnitt));
    if (d.exec() != QDialog::Accepted) return false;
    hhmm = d.anfang();
    hhmm.replace(QLatin1Char(' '), QLatin1Char('0'));
    return true;
}

bool TAusdruckProtokoll::abschnittsende(AbschnittEndeSatz& satz, int abschnitt, bool ende) {
    TZeitAbschnittEnde d(meet(), this);
    d.Scalieren();
    d.Version = ende ? 'V' : 'A';
    d.Abschnitt = abschnitt;
    d.satz = satz;
    d.CheckUnterdruecken->show();
    d.exec();
    satz = d.satz;
    return d.unterdrueckt();
}

bool TAusdruckProtokoll::nachschwimmerBereich(int pruefEnde, std::vector<int>& wks) {
    TNachschwimmerBereich d(meet(), this);
    d.Scalieren();
    d.PruefEnde = pruefEnde;
    if (!d.FormShow()) return false;
    if (d.exec() != QDialog::Accepted) return false;
    wks = d.gewaehlt();
    return true;
}

} // namespace wellar
