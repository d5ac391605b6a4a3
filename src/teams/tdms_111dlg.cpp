#include "tdms_111dlg.h"
#include "feldart.h"

#include "print/druckauftrag.h"

#include "benannt.h"
#include "dialoghelfer.h"
#include "hinweis.h"
#include "scaling.h"
#include "people/vereinsauswahl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace wellar::teams {

TDMS_111Dlg::TDMS_111Dlg(Meet& meet, Druckauftraege* auftraege, QWidget* parent)
    : QDialog(parent), meet_(meet), auftraege_(auftraege) {
    setObjectName(QStringLiteral("TDMS_111Dlg"));
    setWindowTitle(QStringLiteral("DMS-J - Ergebnisbogen   (DSV-Form 106)"));
    auto* haupt = new QHBoxLayout(this);
    GruppeVereine = new QGroupBox(QStringLiteral(" &Vereine "), this);
    auto* vL = new QVBoxLayout(GruppeVereine);
    Vereinsliste = benannt(new QListWidget(GruppeVereine), "Vereinsliste");
    Vereinsliste->setSelectionMode(QAbstractItemView::MultiSelection);
    Vereinsliste->setSortingEnabled(true);
    vL->addWidget(Vereinsliste);
    auto* kn = new QHBoxLayout;
    SchalterAlle = benannt(new QPushButton(QStringLiteral("alle"), GruppeVereine), "SchalterAlle");
    SchalterKeine = benannt(new QPushButton(QStringLiteral("keine"), GruppeVereine), "SchalterKeine");
    SchalterInvertieren = benannt(new QPushButton(QStringLiteral("invertieren"), GruppeVereine), "SchalterInvertieren");
    for (QPushButton* b : {SchalterAlle, SchalterKeine, SchalterInvertieren}) kn->addWidget(b);
    vL->addLayout(kn);
    Ausgewaehlt = benannt(new QLabel(GruppeVereine), "Ausgewaehlt");
    vL->addWidget(Ausgewaehlt);
    haupt->addWidget(GruppeVereine);

    auto* rechts = new QVBoxLayout;
    auto* kat = new QGridLayout;
    RadioAltersklasse = benannt(new QComboBox(this), "RadioAltersklasse");
    RadioAltersklasse->addItems(dmsjKlassen());
    RadioGeschlecht = benannt(new QComboBox(this), "RadioGeschlecht");
    RadioGeschlecht->addItems(dmsjGeschlechter());
    kat->addWidget(new QLabel(QStringLiteral(" Altersklasse"), this), 0, 0);
    kat->addWidget(RadioAltersklasse, 0, 1);
    kat->addWidget(new QLabel(QStringLiteral(" Geschlecht"), this), 1, 0);
    kat->addWidget(RadioGeschlecht, 1, 1);
    rechts->addLayout(kat);
    auto* optionen = new QGroupBox(QStringLiteral(" Op&tionen "), this);
    auto* oL = new QVBoxLayout(optionen);
    CheckAlleMannschaften = benannt(new QCheckBox(QStringLiteral("  alle Mannschaften ausdrucken "), optionen), "CheckAlleMannschaften");
    CheckSGSchluessel = benannt(new QCheckBox(QStringLiteral("  SG-Schlüssel ausdrucken "), optionen), "CheckSGSchluessel");
    CheckLapZeiten = benannt(new QCheckBox(QStringLiteral("  LAP-Zeiten ausdrucken "), optionen), "CheckLapZeiten");
    EditLiga = benannt(new QLineEdit(optionen), "EditLiga");
    EditLiga->setMaxLength(40);
    for (QWidget* w : {static_cast<QWidget*>(CheckAlleMannschaften), static_cast<QWidget*>(CheckSGSchluessel),
                       static_cast<QWidget*>(CheckLapZeiten)})
        oL->addWidget(w);
    oL->addWidget(new QLabel(QStringLiteral("Liga"), optionen));
    oL->addWidget(EditLiga);
    rechts->addWidget(optionen);
    auto* drucker = new QHBoxLayout;
    Kopien = benannt(new QSpinBox(this), "Kopien");
    Kopien->setRange(1, 999);
    drucker->addWidget(Kopien);
    drucker->addWidget(new QLabel(QStringLiteral(" Kopien"), this));
    rechts->addLayout(drucker);
    auto* k = new QHBoxLayout;
    SchalterOK = benannt(new QPushButton(QStringLiteral("&OK"), this), "SchalterOK");
    SchalterAbbruch = benannt(new QPushButton(QStringLiteral("&Ende"), this), "SchalterAbbruch");
    SchalterHilfe = benannt(new QPushButton(QStringLiteral("&Hilfe"), this), "SchalterHilfe");
    for (QPushButton* b : {SchalterOK, SchalterAbbruch, SchalterHilfe}) k->addWidget(b);
    rechts->addLayout(k);
    rechts->addStretch();
    haupt->addLayout(rechts);

    connect(Vereinsliste, &QListWidget::itemSelectionChanged, this, [this] { SetzeAuswahlAnzeige(); });
    connect(EditLiga, &QLineEdit::textChanged, this, [this] { SetzeAuswahlAnzeige(); });
    connect(RadioAltersklasse, &QComboBox::currentIndexChanged, this, [this] { SetzeVereinsliste(); });
    connect(RadioGeschlecht, &QComboBox::currentIndexChanged, this, [this] { SetzeVereinsliste(); });
    connect(CheckAlleMannschaften, &QCheckBox::clicked, this, [this] {
        GruppeVereine->setVisible(!CheckAlleMannschaften->isChecked());
        SetzeAuswahlAnzeige();
    });
    connect(SchalterAlle, &QPushButton::clicked, this, [this] { ui::waehleAlleZeilen(Vereinsliste); });
    connect(SchalterKeine, &QPushButton::clicked, this, [this] { Vereinsliste->clearSelection(); });
    connect(SchalterInvertieren, &QPushButton::clicked, this, [this] {
        for (int i = 0; i < Vereinsliste->count(); ++i) Vereinsliste->item(i)->setSelected(!Vereinsliste->item(i)->isSelected());
    });
    connect(SchalterOK, &QPushButton::clicked, this, [this] { SchalterOKClick(); });
    connect(SchalterAbbruch, &QPushButton::clicked, this, [this] {
        viaSchalterOK = false;
        reject();
    });
    connect(SchalterHilfe, &QPushButton::clicked, this, [] { ShowHelpPage(QStringLiteral("DSV_Form_111")); });
}

void TDMS_111Dlg::Scalieren() { ui::Scalieren(this); }

void TDMS_111Dlg::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormActivate();
}

void TDMS_111Dlg::FormActivate() {
    if (!Start) return;
    Start = false;
    const Standardeinstellungen& s = meet_.ctx().standard;
    Kopien->setValue(std::clamp<int>(s.StdKopien, 1, 999));
    CheckSGSchluessel->setChecked(s.StdSGSchluessel);
    CheckLapZeiten->setChecked(s.StdLAPZeiten);
    {
        const QSignalBlocker a(RadioAltersklasse), b(RadioGeschlecht);
        RadioAltersklasse->setCurrentIndex(0);
        RadioGeschlecht->setCurrentIndex(2);
    }
    SetzeVereinsliste();
    const QString jahr = meet_.anzahlWettkaempfe() > 0 ? meet_.wkTitelDatei().read(1).Datum.text().mid(6, 4) : QString();
    setWindowTitle(jahr < QStringLiteral("2003") ? QStringLiteral("DMS-J - Ergebnisbogen   (DSV-Form 111)")
                                                 : QStringLiteral("DMS-J - Ergebnisbogen   (DSV-Form 106)"));
}

void TDMS_111Dlg::SetzeVereinsliste() {
    Vereinsliste->clear();
    // A damaged entry list or club file is named; the list stays empty.
    try {
        const DmsjTeilnahme t = dmsjMannschaften(meet_, RadioAltersklasse->currentIndex(), RadioGeschlecht->currentIndex());
        for (int v : t.vereine) {
            const Vereinssatz s = meet_.vereineDatei().read(v);
            Vereinsliste->addItem(s.Bezeichnung.trimmed() + s.SGSchluessel.text() + QLatin1Char('\t') + QString::number(v));
        }
    } catch (const MeetIoError& e) {
        Vereinsliste->clear();
        zeigeFehler(e.meldung());
    }
    ui::waehleAlleZeilen(Vereinsliste);
    SetzeAuswahlAnzeige();
}

void TDMS_111Dlg::SetzeAuswahlAnzeige() {
    const int n = int(Vereinsliste->selectedItems().size());
    Ausgewaehlt->setText(vereineAusgewaehlt(n));
    const bool ok = (n > 0 || CheckAlleMannschaften->isChecked()) && !EditLiga->text().trimmed().isEmpty();
    SchalterOK->setEnabled(ok);
    SchalterOK->setDefault(ok);
    SchalterAbbruch->setDefault(!ok);
}

DmsjOptionen TDMS_111Dlg::optionen() const {
    DmsjOptionen o;
    o.klasse = RadioAltersklasse->currentIndex();
    o.geschlecht = RadioGeschlecht->currentIndex();
    o.liga = EditLiga->text();
    o.sgSchluessel = CheckSGSchluessel->isChecked();
    o.lapZeiten = CheckLapZeiten->isChecked();
    o.iso = meet_.ctx().standard.StdDatumEuropa;
    return o;
}

std::vector<int> TDMS_111Dlg::gewaehlteVereine() const {
    std::vector<int> v;
    for (int i = 0; i < Vereinsliste->count(); ++i)
        if (Vereinsliste->item(i)->isSelected()) v.push_back(Vereinsliste->item(i)->text().section(QLatin1Char('\t'), 1).toInt());
    return v;
}

bool TDMS_111Dlg::druckeMannschaften() {
    if (!auftraege_) return false;
    viaSchalterOK = true;
    return DruckeDmsjBoegen(*auftraege_, meet_, optionen(), gewaehlteVereine(), Kopien->value(),
                     [this](int kopie, int kopien, int schritt, int gesamt) {
                         if (Druckfortschritt* f = auftraege_->aktuellerFortschritt()) {
                             f->setzeKopie(kopie, kopien);
                             f->setzeBereich(0, gesamt);
                             f->setzePosition(schritt);
                         }
                     });
}

void TDMS_111Dlg::SchalterOKClick() {
    setEnabled(false);
    try {
        if (!CheckAlleMannschaften->isChecked()) {
            if (Vereinsliste->count() > 0) druckeMannschaften();
        } else {
            for (int k = 0; k < RadioAltersklasse->count(); ++k)
                for (int g = 0; g < RadioGeschlecht->count(); ++g) {
                    {
                        const QSignalBlocker a(RadioAltersklasse), b(RadioGeschlecht);
                        RadioAltersklasse->setCurrentIndex(k);
                        RadioGeschlecht->setCurrentIndex(g);
                    }
                    SetzeVereinsliste();
                    // A cancel ends the whole run.
                    if (Vereinsliste->count() > 0 && !druckeMannschaften()) {
                        setEnabled(true);
                        return;
                    }
                }
        }
    } catch (const MeetIoError& e) {
        // The failed printout never ended: it adds nothing, and a collection goes on.
        if (auftraege_ && !auftraege_->gesammelterDruckauftrag()) auftraege_->CancelCollectedPrintJobs();
        zeigeFehler(e.meldung());
    }
    setEnabled(true);
}

void TDMS_111Dlg::done(int r) {
    // After a printing run the dialog stays open for the next one.
    if (viaSchalterOK && r != QDialog::Rejected) return;
    QDialog::done(r);
}

} // namespace wellar::teams
