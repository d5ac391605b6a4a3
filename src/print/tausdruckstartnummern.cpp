#include "tausdruckstartnummern.h"

#include "eingabefelder.h"
#include "feldart.h"
#include "kalibrierdruck.h"
#include "tstartnummerndlg.h"

#include "benannt.h"
#include "dialoghelfer.h"
#include "hinweis.h"
#include "recordfile.h"
#include "scaling.h"
#include "standard.h"
#include "texte.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace wellar {

namespace {

const QStringList kSpalten{QStringLiteral(" Name"), QStringLiteral(" Verein"), QStringLiteral(" Wk-Nr."),
                           QStringLiteral(" Staffel-Pos."), QStringLiteral(" Start-Nr.")};
const QStringList kRichtungen{QStringLiteral(" A → Z"), QStringLiteral(" Z → A")};

bool isoDatum(const Meet& meet) { return meet.ctx().standard.StdDatumEuropa; }

} // namespace

TAusdruckStartnummern::TAusdruckStartnummern(TStartnummernDlg& startnummern, QWidget* parent)
    : QDialog(parent), dlg_(&startnummern) {
    setObjectName(QStringLiteral("AusdruckStartnummern"));
    setWindowTitle(QStringLiteral("Listendruck der Startnummern"));
    auto* l = new QVBoxLayout(this);
    auto* kopf = benannt(new QGroupBox(QStringLiteral(" Überschrift "), this), "GruppeUeberschrift");
    auto* kl = new QVBoxLayout(kopf);
    EditUeberschrift1 = benannt(new QLineEdit(kopf), "EditUeberschrift1");
    EditUeberschrift2 = benannt(new QLineEdit(kopf), "EditUeberschrift2");
    for (QLineEdit* e : {EditUeberschrift1, EditUeberschrift2}) {
        e->setMaxLength(35);
        kl->addWidget(e);
        connect(e, &QLineEdit::editingFinished, this, [e] { e->setText(TrimBlanks(e->text())); });
    }
    EditUeberschrift1->setText(QStringLiteral("Startnummern"));
    l->addWidget(kopf);

    auto* sort = benannt(new QGroupBox(QStringLiteral(" Sortierung "), this), "GruppeSortierung");
    auto* sg = new QGridLayout(sort);
    for (int i = 0; i < 5; ++i) {
        sg->addWidget(new QLabel(QStringLiteral(" %1. Priorität: ").arg(i + 1), sort), i, 0);
        Prio[size_t(i)] = benannt(new QComboBox(sort), ("Prio" + std::to_string(i + 1)).c_str());
        Prio[size_t(i)]->addItems(kSpalten);
        Prio[size_t(i)]->setCurrentIndex(i);
        Richtung[size_t(i)] = benannt(new QComboBox(sort), ("Richtung" + std::to_string(i + 1)).c_str());
        Richtung[size_t(i)]->addItems(kRichtungen);
        sg->addWidget(Prio[size_t(i)], i, 1);
        sg->addWidget(Richtung[size_t(i)], i, 2);
        connect(Prio[size_t(i)], qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { PrioChange(); });
    }
    Prio[0]->setCurrentIndex(SpalteVerein);
    Prio[1]->setCurrentIndex(SpalteName);
    Gauge1 = benannt(new QProgressBar(sort), "Gauge1");
    Gauge1->hide();
    sg->addWidget(Gauge1, 5, 0, 1, 3);
    l->addWidget(sort);

    auto* druck = benannt(new QGroupBox(QStringLiteral(" Ausdruck "), this), "GruppeAusdruck");
    auto* dg = new QGridLayout(druck);
    vonSeite = benannt(new QSpinBox(druck), "vonSeite");
    vonSeite->setRange(1, 999);
    Datum = benannt(new ui::Wertfeld(druck), "Datum");
    Druckername = benannt(new QLabel(druck), "Druckername");
    Druckerwechsel = benannt(new QPushButton(QStringLiteral("&ändern"), druck), "Druckerwechsel");
    Kopien = benannt(new QSpinBox(druck), "Kopien");
    Kopien->setRange(1, 999);
    SchalterOK = benannt(new QPushButton(QStringLiteral("&OK"), druck), "SchalterOK");
    SchalterAbbruch = benannt(new QPushButton(QStringLiteral("&Abbruch"), druck), "SchalterAbbruch");
    ui::setzeSchalterKind(SchalterOK, skOK);
    ui::setzeSchalterKind(SchalterAbbruch, skAbbruch);
    dg->addWidget(new QLabel(QStringLiteral(" Start mit Seite"), druck), 0, 0);
    dg->addWidget(vonSeite, 0, 1);
    dg->addWidget(new QLabel(QStringLiteral(" Datum"), druck), 1, 0);
    dg->addWidget(Datum, 1, 1);
    dg->addWidget(new QLabel(QStringLiteral(" Name"), druck), 2, 0);
    dg->addWidget(Druckername, 2, 1);
    dg->addWidget(Druckerwechsel, 2, 2);
    dg->addWidget(new QLabel(QStringLiteral(" Kopien"), druck), 3, 0);
    dg->addWidget(Kopien, 3, 1);
    dg->addWidget(SchalterOK, 4, 0);
    dg->addWidget(SchalterAbbruch, 4, 1);
    l->addWidget(druck);

    connect(Druckerwechsel, &QPushButton::clicked, this, [this] {
        if (druckerWechsel) druckerWechsel();
        Druckername->setText(kalibrierDruckername());
    });
    connect(SchalterOK, &QPushButton::clicked, this, [this] { SchalterOKClick(); });
    connect(SchalterAbbruch, &QPushButton::clicked, this, &QDialog::reject);
}

void TAusdruckStartnummern::Scalieren() { ui::Scalieren(this); }

void TAusdruckStartnummern::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!gezeigt_) {
        gezeigt_ = true;
        FormActivate();
    }
}

void TAusdruckStartnummern::FormActivate() {
    Druckauftraege& a = dlg_->auftraege();
    Meet& meet = dlg_->meet();
    vonSeite->setValue(std::clamp(a.kit().LastPrintedPageNumber + 1, 1, 999));
    Druckername->setText(kalibrierDruckername());
    Kopien->setValue(std::clamp(int(meet.ctx().standard.StdKopien), 1, 999));
    Druckerwechsel->setEnabled(!(a.sammeln && a.sammeln()));
    const bool iso = isoDatum(meet);
    ui::deklariereFeld(Datum, ui::Feldart::Datum, iso ? QStringLiteral("0000-00-00;1;_") : QStringLiteral("00.00.0000;1;_"));
    QString d = iso ? QStringLiteral("2023-01-01") : QStringLiteral("01.01.2023");
    try {
        if (meet.wkTitelDatei().count() > 1) {
            d = meet.wkTitelDatei().read(1).Datum.text();
            if (iso) d = DateToIsoText(d);
        }
    } catch (const MeetIoError&) {
    }
    Datum->setText(d);
    const Startnummernsortierung s = sortierungFuer(dlg_->ListeSortiertNach);
    for (int i = 0; i < 5; ++i) {
        Prio[size_t(i)]->setCurrentIndex(s.prio[size_t(i)]);
        Richtung[size_t(i)]->setCurrentIndex(s.absteigend[size_t(i)] ? 1 : 0);
    }
    PrioChange();
    vonSeite->setFocus();
}

Startnummernsortierung TAusdruckStartnummern::sortierung() const {
    Startnummernsortierung s;
    for (int i = 0; i < 5; ++i) {
        if (!Prio[size_t(i)] || !Richtung[size_t(i)]) continue;
        s.prio[size_t(i)] = Prio[size_t(i)]->currentIndex();
        s.absteigend[size_t(i)] = Richtung[size_t(i)]->currentIndex() == 1;
    }
    return s;
}

void TAusdruckStartnummern::PrioChange() {
    if (SchalterOK) SchalterOK->setEnabled(prioritaetenGueltig(sortierung()));
}

void TAusdruckStartnummern::Pruefe_Vorsortierung() {
    const Startnummernsortierung s = sortierung();
    QPushButton* knopf = nullptr;
    char buchstabe = 0;
    switch (s.prio[0]) {
    case SpalteName: knopf = dlg_->SchalterFamilienname, buchstabe = 'F'; break;
    case SpalteVerein: knopf = dlg_->SchalterVerein, buchstabe = 'V'; break;
    case SpalteWk: knopf = dlg_->SchalterWkNr, buchstabe = 'W'; break;
    case SpalteNr: knopf = dlg_->SchalterStartNr, buchstabe = 'S'; break;
    default: return;  // relay positions: the dialog's order stays
    }
    const char soll = s.absteigend[0] ? char(buchstabe + 32) : buchstabe;
    const char ist = dlg_->ListeSortiertNach;
    if (ist == soll) return;
    if (QChar(ist).toUpper() == QChar(buchstabe)) {
        dlg_->SchalterFamiliennameClick(knopf);
        return;
    }
    dlg_->SchalterFamiliennameClick(knopf);
    if (s.absteigend[0]) dlg_->SchalterFamiliennameClick(knopf);
}

void TAusdruckStartnummern::SchalterOKClick() {
    // The header date is printed: one that does not exist is refused, nothing printed.
    if (!Datum->wert() || !ui::pruefeDatumsfeld(Datum)) return;
    setEnabled(false);
    Pruefe_Vorsortierung();
    std::vector<Startnummernzeile> rows = SetzeEinzellisten(dlg_->zeilen());
    const Startnummernsortierung s = sortierung();
    if (!istVorsortiert(dlg_->ListeSortiertNach, s)) {
        Gauge1->show();
        SortiereZeilen(rows, s);
        Gauge1->hide();
    }
    setEnabled(true);
    Druckauftraege& a = dlg_->auftraege();
    Startnummernlistenkopf kopf;
    kopf.ueberschrift1 = TrimBlanks(EditUeberschrift1->text());
    kopf.ueberschrift2 = TrimBlanks(EditUeberschrift2->text());
    kopf.vonSeite = vonSeite->value();
    kopf.datum = datumAusIso(Datum->angezeigt());
    const int kopien = Kopien->value();
    a.kit().Druckabbruch = false;
    try {
        for (int n = 1; n <= kopien && !a.kit().Druckabbruch; ++n) {
            if (Druckfortschritt* f = a.aktuellerFortschritt()) {
                f->setzeBereich(1, kopien);
                f->setzePosition(n);
                f->setzeKopien(QStringLiteral("( Kopie %1 von %2 )").arg(n).arg(kopien));
            }
            DruckeStartnummernliste(a, rows, kopf);
        }
    } catch (const MeetIoError& e) {
        ZeigeMeldung(e.meldung(), 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
    }
    a.kit().Druckabbruch = false;
    accept();
}

} // namespace wellar
