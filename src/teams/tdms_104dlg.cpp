#include "tdms_104dlg.h"

#include "eingabefelder.h"
#include "feldart.h"
#include "print/druckauftrag.h"

#include "benannt.h"
#include "dialoghelfer.h"
#include "hinweis.h"
#include "scaling.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace wellar::teams {

TDMS_104Dlg::TDMS_104Dlg(Meet& meet, Druckauftraege* auftraege, QWidget* parent)
    : QDialog(parent), meet_(meet), auftraege_(auftraege) {
    setObjectName(QStringLiteral("TDMS_104Dlg"));
    setWindowTitle(QStringLiteral("DMS-Ergebnisbogen   (DSV-Form 105)"));
    auto* haupt = new QHBoxLayout(this);
    auto* vereine = new QGroupBox(QStringLiteral(" &Vereine "), this);
    auto* vL = new QVBoxLayout(vereine);
    Vereinsliste = benannt(new QListWidget(vereine), "Vereinsliste");
    Vereinsliste->setSelectionMode(QAbstractItemView::MultiSelection);
    Vereinsliste->setSortingEnabled(true);
    vL->addWidget(Vereinsliste);
    auto* kn = new QHBoxLayout;
    SchalterAlle = benannt(new QPushButton(QStringLiteral("alle"), vereine), "SchalterAlle");
    SchalterKeine = benannt(new QPushButton(QStringLiteral("keine"), vereine), "SchalterKeine");
    SchalterInvertieren = benannt(new QPushButton(QStringLiteral("invertieren"), vereine), "SchalterInvertieren");
    for (QPushButton* b : {SchalterAlle, SchalterKeine, SchalterInvertieren}) kn->addWidget(b);
    vL->addLayout(kn);
    Ausgewaehlt = benannt(new QLabel(vereine), "Ausgewaehlt");
    vL->addWidget(Ausgewaehlt);
    RadioM = benannt(new QRadioButton(QStringLiteral(" &männl. Mannschaften"), vereine), "RadioM");
    RadioW = benannt(new QRadioButton(QStringLiteral(" &weibl. Mannschaften"), vereine), "RadioW");
    CheckSGSchluessel = benannt(new QCheckBox(QStringLiteral(" &SG-Schlüssel ausdrucken"), vereine), "CheckSGSchluessel");
    CheckAufgabe = benannt(new QCheckBox(QStringLiteral(" &Aufgabe wie Disqualifikation"), vereine), "CheckAufgabe");
    CheckAufgabe->setChecked(true);
    for (QWidget* w : {static_cast<QWidget*>(RadioM), static_cast<QWidget*>(RadioW), static_cast<QWidget*>(CheckSGSchluessel),
                       static_cast<QWidget*>(CheckAufgabe)})
        vL->addWidget(w);
    haupt->addWidget(vereine);

    auto* rechts = new QVBoxLayout;
    auto* durchgang = new QGroupBox(QStringLiteral(" &Durchgang "), this);
    auto* dL = new QGridLayout(durchgang);
    EditDMS = benannt(new ui::Wertfeld(durchgang), "EditDMS");
    ui::deklariereFeld(EditDMS, ui::Feldart::Jahr, QStringLiteral("0000;1;_"));
    EditLiga = benannt(new QLineEdit(durchgang), "EditLiga");
    ui::deklariereFeld(EditLiga, ui::Textart::Text);
    EditLiga->setMaxLength(40);
    RadioVorkampf = benannt(new QRadioButton(QStringLiteral(" Vorkampf"), durchgang), "RadioVorkampf");
    RadioEndkampf = benannt(new QRadioButton(QStringLiteral(" Endkampf"), durchgang), "RadioEndkampf");
    dL->addWidget(new QLabel(QStringLiteral("DMS"), durchgang), 0, 0);
    dL->addWidget(EditDMS, 0, 1);
    dL->addWidget(new QLabel(QStringLiteral("Liga"), durchgang), 1, 0);
    dL->addWidget(EditLiga, 1, 1);
    dL->addWidget(RadioVorkampf, 2, 0);
    dL->addWidget(RadioEndkampf, 2, 1);
    rechts->addWidget(durchgang);
    auto* drucker = new QGroupBox(QStringLiteral(" Drucker "), this);
    auto* drL = new QHBoxLayout(drucker);
    Kopien = benannt(new QSpinBox(drucker), "Kopien");
    Kopien->setRange(1, 999);
    drL->addWidget(Kopien);
    drL->addWidget(new QLabel(QStringLiteral(" Kopien"), drucker));
    rechts->addWidget(drucker);
    auto* ausdruck = new QGroupBox(QStringLiteral(" Ausdruck "), this);
    auto* aL = new QHBoxLayout(ausdruck);
    SchalterOK = benannt(new QPushButton(QStringLiteral("&OK"), ausdruck), "SchalterOK");
    SchalterAbbruch = benannt(new QPushButton(QStringLiteral("&Ende"), ausdruck), "SchalterAbbruch");
    SchalterHilfe = benannt(new QPushButton(QStringLiteral("&Hilfe"), ausdruck), "SchalterHilfe");
    for (QPushButton* b : {SchalterOK, SchalterAbbruch, SchalterHilfe}) aL->addWidget(b);
    rechts->addWidget(ausdruck);
    rechts->addStretch();
    haupt->addLayout(rechts);

    connect(Vereinsliste, &QListWidget::itemSelectionChanged, this, [this] { SetzeAuswahlAnzeige(); });
    connect(EditLiga, &QLineEdit::textChanged, this, [this] { SetzeAuswahlAnzeige(); });
    connect(SchalterAlle, &QPushButton::clicked, this, [this] { ui::waehleAlleZeilen(Vereinsliste); });
    connect(SchalterKeine, &QPushButton::clicked, this, [this] { Vereinsliste->clearSelection(); });
    connect(SchalterInvertieren, &QPushButton::clicked, this, [this] {
        for (int i = 0; i < Vereinsliste->count(); ++i) Vereinsliste->item(i)->setSelected(!Vereinsliste->item(i)->isSelected());
    });
    connect(RadioM, &QRadioButton::clicked, this, [this] {
        MannschaftSex = 'M';
        SetzeVereinsliste();
    });
    connect(RadioW, &QRadioButton::clicked, this, [this] {
        MannschaftSex = 'W';
        SetzeVereinsliste();
    });
    connect(SchalterOK, &QPushButton::clicked, this, [this] { SchalterOKClick(); });
    connect(SchalterAbbruch, &QPushButton::clicked, this, [this] {
        viaSchalterOK = false;
        reject();
    });
    connect(SchalterHilfe, &QPushButton::clicked, this,
            [this] { ShowHelpPage(WKmax == 72 ? QStringLiteral("DSV_Form_104") : QStringLiteral("DSV_Form_105")); });
}

void TDMS_104Dlg::Scalieren() { ui::Scalieren(this); }

void TDMS_104Dlg::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormActivate();
}

void TDMS_104Dlg::FormActivate() {
    if (!Start) return;
    Start = false;
    WKmax = meet_.anzahlWettkaempfe();
    setWindowTitle(WKmax == 72 ? QStringLiteral("DMS-Ergebnisbogen   (DSV-Form 104)") : QStringLiteral("DMS-Ergebnisbogen   (DSV-Form 105)"));
    const Standardeinstellungen& s = meet_.ctx().standard;
    Kopien->setValue(std::clamp<int>(s.StdKopien, 1, 999));
    CheckSGSchluessel->setChecked(s.StdSGSchluessel);
    MannschaftSex = 'M';
    RadioM->setChecked(true);
    SetzeVereinsliste();
    RadioEndkampf->setChecked(true);
    EditDMS->setText(WKmax > 0 ? meet_.wkTitelDatei().read(1).Datum.text().mid(6, 4) : QString());
}

void TDMS_104Dlg::SetzeVereinsliste() {
    Vereinsliste->clear();
    const auto alle = meet_.vereineDatei().readAll();
    for (size_t v = 1; v < alle.size(); ++v) {
        if (alle[v].Archiv.text().startsWith(QStringLiteral("........"))) continue;
        // Every event of the programme counts, also the events behind 72.
        if (vereinsPunkte(alle[v], MannschaftSex, WKmax) <= 0) continue;
        Vereinsliste->addItem(alle[v].Bezeichnung.trimmed() + alle[v].SGSchluessel.text() + QLatin1Char('\t') + QString::number(v));
    }
    ui::waehleAlleZeilen(Vereinsliste);
    SetzeAuswahlAnzeige();
}

void TDMS_104Dlg::SetzeAuswahlAnzeige() {
    const int n = int(Vereinsliste->selectedItems().size());
    Ausgewaehlt->setText(QString::number(n) + (n == 1 ? QStringLiteral(" Verein ausgewählt") : QStringLiteral(" Vereine ausgewählt")));
    const bool ok = n > 0 && !EditLiga->text().trimmed().isEmpty();
    SchalterOK->setEnabled(ok);
    SchalterOK->setDefault(ok);
    SchalterAbbruch->setDefault(!ok);
}

BogenOptionen TDMS_104Dlg::optionen() const {
    BogenOptionen o;
    o.mannschaftSex = MannschaftSex;
    o.dmsJahr = EditDMS->angezeigt();
    o.liga = EditLiga->text();
    o.sgSchluessel = CheckSGSchluessel->isChecked();
    o.vorkampf = RadioVorkampf->isChecked();
    o.aufgabeWieDisqu = CheckAufgabe->isChecked();
    o.iso = meet_.ctx().standard.StdDatumEuropa;
    return o;
}

std::vector<int> TDMS_104Dlg::gewaehlteVereine() const {
    std::vector<int> v;
    for (int i = 0; i < Vereinsliste->count(); ++i)
        if (Vereinsliste->item(i)->isSelected()) v.push_back(Vereinsliste->item(i)->text().section(QLatin1Char('\t'), 1).toInt());
    return v;
}

void TDMS_104Dlg::SchalterOKClick() {
    if (!auftraege_ || !EditDMS->wert()) return;
    viaSchalterOK = true;
    setEnabled(false);
    try {
        DruckeDmsBoegen(*auftraege_, meet_, gewaehlteVereine(), Kopien->value(), optionen(),
                        [this](int kopie, int kopien, int schritt, int gesamt) {
                            if (Druckfortschritt* f = auftraege_->aktuellerFortschritt()) {
                                f->setzeKopien(QStringLiteral("( Kopie %1 von %2 )").arg(kopie).arg(kopien));
                                f->setzeBereich(0, gesamt);
                                f->setzePosition(schritt);
                            }
                        });
    } catch (const MeetIoError& e) {
        // The failed printout never ended: it adds nothing, and a collection goes on.
        if (!auftraege_->gesammelterDruckauftrag()) auftraege_->CancelCollectedPrintJobs();
        setEnabled(true);
        zeigeFehler(e.meldung());
        return;
    }
    setEnabled(true);
}

void TDMS_104Dlg::done(int r) {
    // After a printing run the dialog stays open for the next one.
    if (viaSchalterOK && r != QDialog::Rejected) return;
    QDialog::done(r);
}

} // namespace wellar::teams
