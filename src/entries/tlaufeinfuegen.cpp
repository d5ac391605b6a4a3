#include "tlaufeinfuegen.h"
#include "feldart.h"

#include "benannt.h"
#include "people/dateifehler.h"
#include "dialoghelfer.h"
#include "hinweis.h"
#include "laufzahl.h"
#include "meet.h"
#include "nachmeldungen.h"
#include "scaling.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace wellar {

TLaufEinfuegen::TLaufEinfuegen(Meet& meet, QWidget* parent) : QDialog(parent), meet_(meet) {
    setObjectName(QStringLiteral("TLaufEinfuegen"));
    setWindowTitle(QStringLiteral("Einfügen leerer Läufe"));
    auto* haupt = new QHBoxLayout(this);
    auto* felder = new QGridLayout;
    WkListe = benannt(new QComboBox(this), "WkListe");
    LaufListe = benannt(new QComboBox(this), "LaufListe");
    auto* wkLabel = new QLabel(QStringLiteral(" &Wk-Nr."), this);
    wkLabel->setBuddy(WkListe);
    auto* laufLabel = new QLabel(QStringLiteral(" &Lauf"), this);
    laufLabel->setBuddy(LaufListe);
    felder->addWidget(wkLabel, 0, 0);
    felder->addWidget(WkListe, 1, 0);
    felder->addWidget(laufLabel, 0, 1);
    felder->addWidget(LaufListe, 1, 1);
    vor = benannt(new QRadioButton(QStringLiteral(" &vor"), this), "vor");
    hinter = benannt(new QRadioButton(QStringLiteral(" &hinter"), this), "hinter");
    felder->addWidget(vor, 2, 1);
    felder->addWidget(hinter, 3, 1);
    felder->addWidget(new QLabel(QStringLiteral(" Zahl der einzufügenden"), this), 4, 0, 1, 2);
    auto* anzahlLabel = new QLabel(QStringLiteral(" Läuf&e"), this);
    SpinAnzahl = benannt(new QSpinBox(this), "SpinAnzahl");
    SpinAnzahl->setRange(1, 9);
    SpinAnzahl->setValue(1);
    ui::nichtBehalten(SpinAnzahl, ui::kNurFuerDiesenVorgang);
    anzahlLabel->setBuddy(SpinAnzahl);
    felder->addWidget(anzahlLabel, 5, 0);
    felder->addWidget(SpinAnzahl, 5, 1);
    haupt->addLayout(felder);

    auto* gruppe = new QGroupBox(QStringLiteral(" einfügen "), this);
    auto* gl = new QVBoxLayout(gruppe);
    SchalterOK = benannt(new QPushButton(gruppe), "SchalterOK");
    SchalterAbbruch = benannt(new QPushButton(gruppe), "SchalterAbbruch");
    HelpBtn = benannt(new QPushButton(gruppe), "HelpBtn");
    ui::setzeSchalterKind(SchalterOK, skOK);
    ui::setzeSchalterKind(SchalterAbbruch, skAbbruch);
    ui::setzeSchalterKind(HelpBtn, skHilfe);
    // Alt+H chooses " &hinter": the help button keeps its caption without the letter.
    HelpBtn->setText(QStringLiteral("Hilfe"));
    gl->addWidget(SchalterOK);
    gl->addWidget(SchalterAbbruch);
    gl->addWidget(HelpBtn);
    haupt->addWidget(gruppe);

    connect(WkListe, &QComboBox::activated, this, [this] { ohneDateifehler([this] { WkListeChange(); }); });
    connect(SchalterOK, &QPushButton::clicked, this, [this] { ohneDateifehler([this] { SchalterOKClick(); }); });
    connect(SchalterAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [this] { ohneDateifehler([this] { HelpBtnClick(); }); });
}

void TLaufEinfuegen::Scalieren() {
    ui::Scalieren(this);
    VorgabeWK = -1;
}

void TLaufEinfuegen::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!aktiviert_) {
        aktiviert_ = true;
        ohneDateifehler([this] { FormActivate(); });
    }
}

void TLaufEinfuegen::FormActivate() {
    vor->setChecked(true);
    WkListe->clear();
    WkListe->addItems(meet_.listeWkFolge);
    WkListe->setCurrentIndex(VorgabeWK >= 0 && VorgabeWK < WkListe->count() ? VorgabeWK : (WkListe->count() ? 0 : -1));
    LiesWkNr();
    WkListe->setFocus();
}

void TLaufEinfuegen::WkListeChange() { LiesWkNr(); }

void TLaufEinfuegen::LiesWkNr() {
    vor->setChecked(true);
    LaufListe->clear();
    // Nothing to insert into until the event's heats are counted: a start list cut
    // inside its last heat ends here with the file's error.
    SchalterOK->setEnabled(false);
    const int wk = WkListe->currentIndex() + 1;
    if (wk < 1) return;
    meet_.AssignEventFiles(wk);
    const WkTitelSatz titel = meet_.wkTitelDatei().read(wk);
    const int l = titel.Doppelbelegung ? 2 * int(titel.Bahnen) : int(titel.Bahnen);
    const auto seeding = meet_.meldeergDatei();
    const std::vector<IndexSatz> werte = seeding.exists() ? seeding.readAll() : std::vector<IndexSatz>{};
    const uint16_t modus = werte.empty() ? 0 : uint16_t(werte[0]);
    const int laeufe = ganzeLaeufe(werte, l, seeding.path());
    for (int h = 1; h <= laeufe; ++h) LaufListe->addItem(laufName(modus, h, laeufe));
    if (laeufe == 0) {
        LaufListe->addItem(modus == kModusABFinale ? QStringLiteral("  A") : QStringLiteral("  1"));
        hinter->setEnabled(false);
        hinter->setChecked(false);
        vor->setChecked(true);
    } else {
        hinter->setEnabled(true);
    }
    LaufListe->setCurrentIndex(0);
    if (VorgabeWK >= 0) {
        LaufListe->setCurrentIndex(LaufListe->count() - 1);
        if (hinter->isEnabled()) hinter->setChecked(true);
    }
    SchalterOK->setEnabled(true);
    SchalterOK->setDefault(true);
}

void TLaufEinfuegen::SchalterOKClick() {
    const int wk = WkListe->currentIndex() + 1;
    if (wk < 1) return;
    int h = LaufListe->currentIndex() + 1;
    if (vor->isChecked()) h -= 1;
    if (!fuegeLeereLaeufeEin(meet_, wk, h, SpinAnzahl->value())) return;
    accept();
}

void TLaufEinfuegen::HelpBtnClick() { ShowHelpPage(QStringLiteral("Lauf_einfuegen")); }

} // namespace wellar
