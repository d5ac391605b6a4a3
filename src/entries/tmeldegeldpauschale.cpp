#include "tmeldegeldpauschale.h"

#include "vereinspauschale.h"

#include "benannt.h"
#include "dialoghelfer.h"
#include "eingabefelder.h"
#include "feldart.h"
#include "hinweis.h"
#include "scaling.h"
#include "wkbereich.h"
#include "wktitel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace wellar {

TMeldegeldPauschale::TMeldegeldPauschale(Meet& meet, QWidget* parent) : QDialog(parent), meet_(&meet) {
    setObjectName(QStringLiteral("MeldegeldPauschale"));
    setWindowTitle(QStringLiteral("Meldegeld-Pauschale der Vereine berechnen"));
    auto* haupt = new QVBoxLayout(this);
    auto* betraege = new QGroupBox(this);
    auto* bl = new QGridLayout(betraege);
    const auto feld = [&](const char* name, const QString& text, int zeile) {
        auto* e = benannt(new ui::Wertfeld(betraege), name);
        e->setMaxLength(25);
        e->setAlignment(Qt::AlignRight);
        // Entered (a click too) the amount shows its digits, all selected, so what is
        // typed replaces it; left, the comma goes in before the last two digits.
        ui::mitFeldschritten(
            e, [e] { ui::BeginAmountEdit(e, QStringLiteral("#009999;1;_")); },
            [e] {
                e->setText(PauschaleEingabeText(ui::nimmZiffern(e)));
                return true;
            });
        ui::deklariereFeld(e, ui::Feldart::Betrag);
        bl->addWidget(e, zeile, 0);
        bl->addWidget(new QLabel(text, betraege), zeile, 1);
        return e;
    };
    EditPauschaleV = feld("EditPauschaleV", QStringLiteral("Euro  /  Veranstaltungs-Abschnitt "), 0);
    EditPauschaleA = feld("EditPauschaleA", QStringLiteral("Euro  /  Aktiver mit Einzelmeldungen "), 1);
    EditPauschaleS = feld("EditPauschaleS", QStringLiteral("Euro  /  Staffelbezeichnung  "), 2);
    haupt->addWidget(betraege);

    auto* bereich = new QGroupBox(QStringLiteral(" Bereich "), this);
    auto* wl = new QGridLayout(bereich);
    vonWK = benannt(new QComboBox(bereich), "vonWK");
    bisWK = benannt(new QComboBox(bereich), "bisWK");
    SpeedVonWK = benannt(new QPushButton(QStringLiteral("von WK"), bereich), "SpeedVonWK");
    SpeedBisWk = benannt(new QPushButton(QStringLiteral("bis WK"), bereich), "SpeedBisWk");
    SpinAbschnitt = ui::abschnittsSchnellwahl(bereich, [this](int schritt) {
        ui::abschnittSchritt(SpinAbschnittTag, schritt, meet_->listeAbschnittVon, meet_->listeAbschnittBis, vonWK, bisWK);
        SetzePanelBevel();
    });
    wl->addWidget(SpeedVonWK, 0, 0);
    wl->addWidget(vonWK, 0, 1);
    wl->addWidget(SpeedBisWk, 1, 0);
    wl->addWidget(bisWK, 1, 1);
    wl->addWidget(SpinAbschnitt, 0, 2, 2, 1, Qt::AlignVCenter);
    haupt->addWidget(bereich);
    CheckVorherLoeschen = benannt(new QCheckBox(QStringLiteral(" alle Vereinspauschalen vorher löschen"), this), "CheckVorherLoeschen");
    haupt->addWidget(CheckVorherLoeschen);

    auto* knoepfe = new QHBoxLayout;
    SchalterOK = benannt(new QPushButton(QStringLiteral("&OK"), this), "SchalterOK");
    SchalterAbbruch = benannt(new QPushButton(QStringLiteral("&Abbruch"), this), "SchalterAbbruch");
    HelpBtn = benannt(new QPushButton(QStringLiteral("&Hilfe"), this), "HelpBtn");
    ui::setzeSchalterKind(SchalterOK, skOK);
    ui::setzeSchalterKind(SchalterAbbruch, skAbbruch);
    ui::setzeSchalterKind(HelpBtn, skHilfe);
    knoepfe->addStretch();
    for (QPushButton* b : {SchalterOK, SchalterAbbruch, HelpBtn}) knoepfe->addWidget(b);
    haupt->addLayout(knoepfe);

    connect(vonWK, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (bisWK->currentIndex() < i) bisWK->setCurrentIndex(i);
        SetzePanelBevel();
    });
    connect(bisWK, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (vonWK->currentIndex() > i) vonWK->setCurrentIndex(i);
        SetzePanelBevel();
    });
    connect(SpeedVonWK, &QPushButton::clicked, this, [this] { ui::springeVonWk(vonWK, bisWK); });
    connect(SpeedBisWk, &QPushButton::clicked, this, [this] { ui::springeBisWk(vonWK, bisWK); });
    for (QPushButton* b : {SpeedVonWK, SpeedBisWk}) ui::verbindeBereichsKnopf(b, this, [this] { SetzePanelBevel(); });
    connect(SchalterOK, &QPushButton::clicked, this, [this] {
        if (SchalterOKClick()) accept();
    });
    connect(SchalterAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpPage(QStringLiteral("Berechnung_Vereinspauschale")); });
}

void TMeldegeldPauschale::Scalieren() { ui::Scalieren(this); }

void TMeldegeldPauschale::FormActivate() {
    QStringList wks = meet_->listeWkFolge;
    if (wks.isEmpty())
        for (int i = 1; i <= meet_->anzahlWettkaempfe(); ++i) wks << GetEventNumberText(*meet_, i);
    for (QComboBox* c : {vonWK, bisWK}) {
        c->clear();
        c->addItems(wks);
    }
    vonWK->setCurrentIndex(0);
    bisWK->setCurrentIndex(bisWK->count() - 1);
    const VeranstaltungOptSatz o = meet_->optionenSatz();
    EditPauschaleV->setText(FormatiereBetrag(o.Vereinspauschale_Abschnitt).trimmed());
    EditPauschaleA->setText(FormatiereBetrag(o.Vereinspauschale_Person).trimmed());
    EditPauschaleS->setText(FormatiereBetrag(o.Vereinspauschale_Staffel).trimmed());
    SetzePanelBevel();
}

void TMeldegeldPauschale::SetzePanelBevel() { ui::setzeBereichsKnoepfe(SpeedVonWK, SpeedBisWk, vonWK, bisWK); }

bool TMeldegeldPauschale::SchalterOKClick() {
    // The amount being typed is taken as it will be shown, also when OK comes by its key.
    VereinspauschaleBetraege b;
    for (auto [edit, ziel] : {std::pair{EditPauschaleV, &b.abschnitt}, std::pair{EditPauschaleA, &b.person}, std::pair{EditPauschaleS, &b.staffel}}) {
        const auto text = edit->wert();
        if (!text) return false;
        const std::optional<qint64> cent = PauschaleCent(*text);
        if (!cent) {
            ZeigeMeldung(QStringLiteral("\"") + *text + QStringLiteral("\" ist kein gültiger Betrag !\n\nBitte geben Sie den Betrag in Euro ein, z.B. 15,00."),
                         1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, false);
            edit->setFocus();
            return false;
        }
        *ziel = *cent;
    }
    if (vonWK->count() == 0) return false;
    setEnabled(false);
    struct Wieder {
        QWidget* w;
        ~Wieder() { w->setEnabled(true); }
    } wieder{this};
    // A refusal is told by the run; the success note does not stand beside it.
    if (!BerechneVereinspauschalen(*meet_, vonWK->currentIndex() + 1, bisWK->currentIndex() + 1, b, CheckVorherLoeschen->isChecked()))
        return true;
    ZeigeMeldung(QStringLiteral("Die Vereinspauschalen wurden entsprechend berechnet."), 1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, false);
    return true;
}

} // namespace wellar
