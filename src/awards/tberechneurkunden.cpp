#include "tberechneurkunden.h"

#include "turkundendruck.h"

#include "dialoghelfer.h"
#include "meet.h"
#include "scaling.h"
#include "events/wkauswahl.h"
#include "print/druckauftrag.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace wellar {

TBerechneUrkunden::TBerechneUrkunden(Meet& meet, Druckauftraege& auftraege, QWidget* parent)
    : QDialog(parent), meet_(&meet), auftraege_(&auftraege) {
    setWindowTitle(QStringLiteral("Urkunden berechnen"));
    auto* l = new QGridLayout(this);
    auto* wkGruppe = new QGroupBox(QStringLiteral(" &Wettkampf "));
    auto* wl = new QVBoxLayout(wkGruppe);
    WKListe = new QListWidget;
    WKListe->setSelectionMode(QAbstractItemView::MultiSelection);
    wl->addWidget(WKListe);
    auto* filter = new QHBoxLayout;
    CheckMaennlich = new QCheckBox(QStringLiteral("  männl. WK"));
    CheckWeiblich = new QCheckBox(QStringLiteral("  weibl. WK"));
    CheckMixed = new QCheckBox(QStringLiteral("  mixed WK"));
    CheckEinzel = new QCheckBox(QStringLiteral("  Einzel-WK"));
    CheckStaffel = new QCheckBox(QStringLiteral("  Staffel-WK"));
    for (QCheckBox* c : {CheckMaennlich, CheckWeiblich, CheckMixed, CheckEinzel, CheckStaffel}) {
        c->setChecked(true);
        filter->addWidget(c);
        connect(c, &QCheckBox::clicked, this, [this] { SchalterAlleWkClick(); });
    }
    wl->addLayout(filter);
    auto* abschnitt = new QHBoxLayout;
    CheckAbschnitt = new QCheckBox(QStringLiteral("  nur Abschnitt"));
    SpinAbschnitt = new QSpinBox;
    SpinAbschnitt->setRange(1, 99);
    SpinAbschnitt->hide();
    abschnitt->addWidget(CheckAbschnitt);
    abschnitt->addWidget(SpinAbschnitt);
    wl->addLayout(abschnitt);
    LabelAnzahlWKAusgewaehlt = new QLabel;
    wl->addWidget(LabelAnzahlWKAusgewaehlt);
    l->addWidget(wkGruppe, 0, 0, 3, 1);

    auto* wGruppe = new QGroupBox(QStringLiteral(" We&rtungen "));
    auto* wgl = new QVBoxLayout(wGruppe);
    Wertungsliste = new QListWidget;
    Wertungsliste->setSelectionMode(QAbstractItemView::MultiSelection);
    wgl->addWidget(Wertungsliste);
    LabelAnzahlWertungenAusgewaehlt = new QLabel;
    wgl->addWidget(LabelAnzahlWertungenAusgewaehlt);
    Check1fuerStaffel = new QCheckBox(QStringLiteral("  1 Urkunde für die Staffel "));
    Check1fuerStaffel->setChecked(true);
    Check1fuerStaffelteilnehmer = new QCheckBox(QStringLiteral("  1 Urkunde für jeden Staffelteilnehmer "));
    wgl->addWidget(Check1fuerStaffel);
    wgl->addWidget(Check1fuerStaffelteilnehmer);
    SchalterBerechnen = new QPushButton(QStringLiteral("Urkunden berechnen"));
    wgl->addWidget(SchalterBerechnen);
    l->addWidget(wGruppe, 0, 1);

    GruppePlaetze = new QGroupBox(QStringLiteral(" maximale Platzierungen "));
    auto* pl = new QGridLayout(GruppePlaetze);
    for (int p = 0; p < 10; ++p) {
        APlatz[size_t(p)] = new QLabel(QStringLiteral("0"));
        APlatz[size_t(p)]->setObjectName(QStringLiteral("APlatz%1").arg(p + 1));
        pl->addWidget(new QLabel(QStringLiteral("%1. Plätze:").arg(p + 1)), p % 5, (p / 5) * 2);
        pl->addWidget(APlatz[size_t(p)], p % 5, (p / 5) * 2 + 1);
    }
    l->addWidget(GruppePlaetze, 1, 1);
    GruppeDrucker = new QGroupBox(QStringLiteral(" Drucker "));
    auto* dl = new QHBoxLayout(GruppeDrucker);
    Druckername = new QLabel;
    Druckerwechsel = new QPushButton(QStringLiteral("&ändern"));
    SchalterAusdruck = new QPushButton(QStringLiteral("&Ausdruck"));
    dl->addWidget(Druckername);
    dl->addWidget(Druckerwechsel);
    dl->addWidget(SchalterAusdruck);
    l->addWidget(GruppeDrucker, 2, 1);
    auto* knoepfe = new QHBoxLayout;
    auto* ende = new QPushButton(QStringLiteral("&Ende"));
    auto* hilfe = new QPushButton(QStringLiteral("&Hilfe"));
    knoepfe->addWidget(ende);
    knoepfe->addWidget(hilfe);
    l->addLayout(knoepfe, 3, 1);

    connect(WKListe, &QListWidget::itemSelectionChanged, this, [this] { WKListeClick(); });
    connect(Wertungsliste, &QListWidget::itemSelectionChanged, this, [this] { WertungslisteClick(); });
    connect(CheckAbschnitt, &QCheckBox::clicked, this, [this] {
        SpinAbschnitt->setVisible(CheckAbschnitt->isChecked());
        SchalterAlleWkClick();
    });
    connect(SpinAbschnitt, &QSpinBox::valueChanged, this, [this] { SchalterAlleWkClick(); });
    connect(Check1fuerStaffel, &QCheckBox::clicked, this, [this] { StaffelOptionenClick(Check1fuerStaffel); });
    connect(Check1fuerStaffelteilnehmer, &QCheckBox::clicked, this, [this] { StaffelOptionenClick(Check1fuerStaffelteilnehmer); });
    connect(SchalterBerechnen, &QPushButton::clicked, this, [this] { SchalterBerechnenClick(); });
    connect(SchalterAusdruck, &QPushButton::clicked, this, [this] { SchalterAusdruckClick(); });
    connect(Druckerwechsel, &QPushButton::clicked, this, [this] {
        if (druckerAuswahl) druckerAuswahl(this);
        Druckername->setText(aktuellerDruckername());
    });
    connect(ende, &QPushButton::clicked, this, &QDialog::accept);
    connect(hilfe, &QPushButton::clicked, this, [] { ShowHelpPage(QStringLiteral("Urkunden_berechnen")); });
}

void TBerechneUrkunden::Scalieren() { ui::Scalieren(this); }

void TBerechneUrkunden::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!aktiviert_) FormActivate();
}

void TBerechneUrkunden::FormActivate() {
    aktiviert_ = true;
    SetzeAngabenAufNull();
    wks_ = meet_->wkTitelDatei().readAll();
    {
        const QSignalBlocker s(WKListe);
        WKListe->clear();
        for (size_t i = 1; i < wks_.size(); ++i) {
            auto* it = new QListWidgetItem(wkAuswahlZeile(wks_[i]), WKListe);
            it->setData(Qt::UserRole, int(i));
            it->setSelected(true);
        }
    }
    WKListeClick();
    Druckername->setText(aktuellerDruckername());
    const bool sammeln = auftraege_->sammeln && auftraege_->sammeln();
    Druckerwechsel->setVisible(!sammeln);
    SchalterAusdruck->setVisible(!sammeln);
    if (Version == 77) {
        setWindowTitle(QStringLiteral("Medaillen berechnen"));
        SchalterBerechnen->setText(QStringLiteral("Medaillen berechnen"));
        Check1fuerStaffel->setText(QStringLiteral("  1 Medaille für die Staffel "));
        Check1fuerStaffelteilnehmer->setText(QStringLiteral("  1 Medaille für jeden Staffelteilnehmer "));
    }
}

void TBerechneUrkunden::SchalterAlleWkClick() {
    {
        const QSignalBlocker s(WKListe);
        for (int i = 0; i < WKListe->count(); ++i) WKListe->item(i)->setSelected(true);
    }
    WKListeClick();
}

void TBerechneUrkunden::WKListeClick() {
    {
        const QSignalBlocker s(WKListe);
        for (int i = 0; i < WKListe->count(); ++i) {
            QListWidgetItem* it = WKListe->item(i);
            const WkTitelSatz& wk = wks_[size_t(it->data(Qt::UserRole).toInt())];
            const char g = char(wk.Geschlecht);
            bool weg = (g == 'M' && !CheckMaennlich->isChecked()) || (g == 'W' && !CheckWeiblich->isChecked()) ||
                       (g == 'X' && !CheckMixed->isChecked());
            weg = weg || (wk.Staffelteilnehmer == 0 && !CheckEinzel->isChecked()) || (wk.Staffelteilnehmer > 0 && !CheckStaffel->isChecked());
            weg = weg || (CheckAbschnitt->isChecked() && int(wk.Abschnitt) != SpinAbschnitt->value());
            if (weg) it->setSelected(false);
        }
    }
    SetzeWertungsliste();
    const int n = int(WKListe->selectedItems().size());
    LabelAnzahlWKAusgewaehlt->setText(n == 1 ? QStringLiteral("1 Wettkampf ausgewählt") : QStringLiteral("%1 Wettkämpfe ausgewählt").arg(n));
}

void TBerechneUrkunden::SetzeWertungsliste() {
    SetzeAngabenAufNull();
    std::vector<int> wks;
    for (int i = 0; i < WKListe->count(); ++i)
        if (WKListe->item(i)->isSelected()) wks.push_back(WKListe->item(i)->data(Qt::UserRole).toInt());
    {
        const QSignalBlocker s(Wertungsliste);
        Wertungsliste->clear();
        for (const QString& l : urkundenWertungslabels(*meet_, wks)) {
            auto* it = new QListWidgetItem(QString(l).replace(QLatin1Char('\t'), QStringLiteral("   ")), Wertungsliste);
            it->setData(Qt::UserRole, l);
            it->setSelected(true);
        }
    }
    WertungslisteClick();
}

void TBerechneUrkunden::WertungslisteClick() {
    SetzeAngabenAufNull();
    const int n = int(Wertungsliste->selectedItems().size());
    LabelAnzahlWertungenAusgewaehlt->setText(n == 1 ? QStringLiteral("1 Wertung ausgewählt") : QStringLiteral("%1 Wertungen ausgewählt").arg(n));
    SchalterBerechnen->setEnabled(n > 0);
}

void TBerechneUrkunden::StaffelOptionenClick(QCheckBox* geklickt) {
    if (!Check1fuerStaffel->isChecked() && !Check1fuerStaffelteilnehmer->isChecked())
        (geklickt == Check1fuerStaffel ? Check1fuerStaffelteilnehmer : Check1fuerStaffel)->setChecked(true);
    SetzeAngabenAufNull();
}

void TBerechneUrkunden::SetzeAngabenAufNull() {
    plaetze_.fill(0);
    for (QLabel* l : APlatz) l->setText(QStringLiteral("0"));
    GruppePlaetze->setEnabled(false);
    GruppeDrucker->setEnabled(false);
}

void TBerechneUrkunden::SetzeAnzeige() {
    for (int p = 0; p < 10; ++p) APlatz[size_t(p)]->setText(QString::number(plaetze_[size_t(p)]));
    GruppePlaetze->setEnabled(true);
    GruppeDrucker->setEnabled(true);
}

UrkundenZaehlung TBerechneUrkunden::zaehlung() const {
    UrkundenZaehlung z;
    for (int i = 0; i < WKListe->count(); ++i)
        if (WKListe->item(i)->isSelected()) z.wettkaempfe.push_back(WKListe->item(i)->data(Qt::UserRole).toInt());
    for (QListWidgetItem* it : Wertungsliste->selectedItems()) z.wertungen.insert(it->data(Qt::UserRole).toString());
    z.fuerStaffel = Check1fuerStaffel->isChecked();
    z.fuerTeilnehmer = Check1fuerStaffelteilnehmer->isChecked();
    return z;
}

void TBerechneUrkunden::SchalterBerechnenClick() {
    SetzeAngabenAufNull();
    plaetze_ = BerechneUrkunden(*meet_, zaehlung());
    SetzeAnzeige();
}

void TBerechneUrkunden::SchalterAusdruckClick() {
    setEnabled(false);
    DruckeUrkundenzahl(*auftraege_, zaehlung(), plaetze_, Wertungsliste->selectedItems().size() == Wertungsliste->count(), Version == 77);
    setEnabled(true);
}

} // namespace wellar
