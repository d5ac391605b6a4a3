#include "tstartkartensetup.h"

#include "kalibrierdruck.h"

#include "benannt.h"
#include "dialoghelfer.h"
#include "hinweis.h"
#include "recordfile.h"
#include "scaling.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace wellar {

namespace {

QSpinBox* mmFeld(QWidget* eltern, const char* name) {
    auto* s = benannt(new QSpinBox(eltern), name);
    s->setSuffix(QStringLiteral(" mm"));
    s->setAlignment(Qt::AlignRight);
    // Only the arrows change the shift.
    if (QLineEdit* e = s->findChild<QLineEdit*>()) e->setReadOnly(true);
    return s;
}

} // namespace

TStartkartenSetup::TStartkartenSetup(Druckauftraege& auftraege, const QString& programmOrdner, Kalibrierart art,
                                     QWidget* parent)
    : QDialog(parent), auftraege_(&auftraege), art_(art), datei_(kalibrierDatei(programmOrdner, art)) {
    setObjectName(QStringLiteral("StartkartenSetup"));
    setWindowTitle(QStringLiteral("Startkarten - Setup"));
    Urkunden = art == Kalibrierart::Urkunden;
    Medaillen = art == Kalibrierart::Medaillen || art == Kalibrierart::QrEtiketten;
    drucker = kalibrierDruckername();

    auto* layout = new QVBoxLayout(this);
    Druckername = benannt(new QLabel(this), "Druckername");
    layout->addWidget(Druckername);

    GruppeVerschiebung = benannt(new QGroupBox(QStringLiteral(" Verschiebung der Druckposition "), this),
                                 "GruppeVerschiebung");
    auto* raster = new QGridLayout(GruppeVerschiebung);
    horizontal = mmFeld(GruppeVerschiebung, "horizontal");
    vertikal = mmFeld(GruppeVerschiebung, "vertikal");
    auto* lh = new QLabel(QStringLiteral(" h&orizontal"), GruppeVerschiebung);
    lh->setBuddy(horizontal);
    lh->setStyleSheet(QStringLiteral("color: red;"));
    auto* lv = new QLabel(QStringLiteral(" &vertikal"), GruppeVerschiebung);
    lv->setBuddy(vertikal);
    lv->setStyleSheet(QStringLiteral("color: green;"));
    raster->addWidget(lh, 0, 0);
    raster->addWidget(horizontal, 0, 1);
    raster->addWidget(lv, 1, 0);
    raster->addWidget(vertikal, 1, 1);
    layout->addWidget(GruppeVerschiebung);

    GruppeSpeichern = benannt(new QGroupBox(QStringLiteral(" speichern "), this), "GruppeSpeichern");
    auto* knoepfe = new QHBoxLayout(GruppeSpeichern);
    SchalterProbedruck = benannt(new QPushButton(QStringLiteral("&Probedruck"), GruppeSpeichern), "SchalterProbedruck");
    SchalterOK = benannt(new QPushButton(QStringLiteral("OK"), GruppeSpeichern), "SchalterOK");
    CancelBtn = benannt(new QPushButton(QStringLiteral("Abbruch"), GruppeSpeichern), "CancelBtn");
    HelpBtn = benannt(new QPushButton(QStringLiteral("&Hilfe"), GruppeSpeichern), "HelpBtn");
    for (QPushButton* b : {SchalterProbedruck, SchalterOK, CancelBtn, HelpBtn}) knoepfe->addWidget(b);
    layout->addWidget(GruppeSpeichern);
    ui::setzeSchalterKind(SchalterOK, skOK);
    ui::setzeSchalterKind(CancelBtn, skAbbruch);
    ui::setzeSchalterKind(HelpBtn, skHilfe);
    // Alt+O chooses " h&orizontal": OK keeps its caption without the letter.
    SchalterOK->setText(QStringLiteral("OK"));

    connect(SchalterOK, &QPushButton::clicked, this, [this] { SchalterOKClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(SchalterProbedruck, &QPushButton::clicked, this, [this] { SchalterProbedruckClick(); });
    connect(HelpBtn, &QPushButton::clicked, this, [this] { HelpBtnClick(); });
}

void TStartkartenSetup::Scalieren() {
    ui::Scalieren(this);
    if (Urkunden || Medaillen) setWindowTitle(kalibrierTitel(art_));
}

void TStartkartenSetup::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormShow();
}

void TStartkartenSetup::FormShow() {
    const Kalibrierbereich b = kalibrierBereich(art_);
    horizontal->setRange(b.hMin, b.hMax);
    vertikal->setRange(b.vMin, b.vMax);
    horizontal->setValue(0);
    vertikal->setValue(0);
    Druckername->setText(drucker);
    SchalterProbedruck->setEnabled(!(auftraege_->sammeln && auftraege_->sammeln()));
    StartkartenInitEintrag = findeKalibrierung(datei_, drucker);
    if (StartkartenInitEintrag.gefunden()) {
        const Kalibrierwerte w = kalibrierAnzeige(art_, StartkartenInitEintrag.satz);
        horizontal->setValue(w.horizontal);
        vertikal->setValue(w.vertikal);
    }
    horizontal->setFocus();
}

Kalibrierwerte TStartkartenSetup::werte() const { return {horizontal->value(), vertikal->value()}; }

void TStartkartenSetup::SchalterOKClick() {
    try {
        speichereKalibrierung(datei_, art_, drucker, werte(), StartkartenInitEintrag);
    } catch (const MeetIoError& e) {
        ZeigeMeldung(e.meldung(), 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, false);
        return;
    }
    accept();
}

void TStartkartenSetup::SchalterProbedruckClick() {
    const Kalibrierwerte w = werte();
    setEnabled(false);
    if (Urkunden || Medaillen) {
        ProbedruckUrkunden(*auftraege_, w);
    } else if (art_ == Kalibrierart::Zielrichter) {
        ProbedruckZielrichter(*auftraege_, w);
    } else if (probedruckStartkarten) {
        probedruckStartkarten(w);
    } else {
        ZeigeMeldung(kNochNichtVerfuegbar, 1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, false);
    }
    setEnabled(true);
    SchalterOK->setFocus();
}

void TStartkartenSetup::HelpBtnClick() { ShowHelpPage(QStringLiteral("Startkarten_Setup")); }

} // namespace wellar
