#include "tkari_schnelleingabe.h"

#include "kampfgerichtcsv.h"
#include "kampfgerichtdateien.h"

#include "people/tvereinsfilter.h"
#include "people/vereinsfilter.h"

#include "benannt.h"
#include "hinweis.h"
#include "meet.h"
#include "scaling.h"
#include "texte.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace wellar {

TKari_Schnelleingabe::TKari_Schnelleingabe(Meet& meet, QWidget* parent) : QDialog(parent), meet_(meet) {
    setObjectName(QStringLiteral("Kari_Schnelleingabe"));
    setWindowTitle(QStringLiteral("Kampfrichter-Schnelleingabe"));
    auto* g = new QGridLayout(this);
    Label1 = benannt(new QLabel(QStringLiteral("Verein:"), this), "Label1");
    g->addWidget(Label1, 0, 0);
    Vereinsliste = benannt(new QComboBox(this), "Vereinsliste");
    g->addWidget(Vereinsliste, 0, 1);
    VereineFiltern = benannt(new QToolButton(this), "VereineFiltern");
    VereineFiltern->setText(QStringLiteral("Filter"));
    VereineFiltern->setToolTip(QStringLiteral("Vereine filtern"));
    g->addWidget(VereineFiltern, 0, 2, Qt::AlignVCenter);
    LabelName = benannt(new QLabel(this), "LabelName");
    g->addWidget(LabelName, 1, 0);
    EditName = benannt(new QLineEdit(this), "EditName");
    EditName->setMaxLength(30);
    g->addWidget(EditName, 1, 1, 1, 2);
    Label_csvVerein = benannt(new QLabel(this), "Label_csvVerein");
    Label_csvVerein->setWordWrap(true);
    Label_csvVerein->setVisible(false);
    g->addWidget(Label_csvVerein, 2, 0, 1, 3);
    tempLabel = benannt(new QLabel(this), "tempLabel");
    tempLabel->setVisible(false);
    auto* kn = new QHBoxLayout;
    SchalterOK = benannt(new QPushButton(QStringLiteral("&OK"), this), "SchalterOK");
    CancelBtn = benannt(new QPushButton(QStringLiteral("&Abbruch"), this), "CancelBtn");
    kn->addStretch(1);
    kn->addWidget(SchalterOK);
    kn->addWidget(CancelBtn);
    g->addLayout(kn, 3, 0, 1, 3);

    connect(Vereinsliste, &QComboBox::currentIndexChanged, this, &TKari_Schnelleingabe::VereinslisteChange);
    connect(EditName, &QLineEdit::textChanged, this, &TKari_Schnelleingabe::VereinslisteChange);
    connect(VereineFiltern, &QToolButton::clicked, this, &TKari_Schnelleingabe::VereineFilternClick);
    connect(SchalterOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

TKari_Schnelleingabe::~TKari_Schnelleingabe() = default;

void TKari_Schnelleingabe::Scalieren() {
    ui::Scalieren(this);
    const QString bild = ui::viewSizeDatei(QStringLiteral("filter.bmp"));
    if (!bild.isEmpty()) ui::ladeSchalterBild(VereineFiltern, bild);
    LabelName->setText(meet_.ctx().standard.StdVornamenNachVorne ? QStringLiteral(" Vorname & Name") : QStringLiteral(" Name, Vorname"));
    ui::setzeSchalterKind(SchalterOK, skOK);
    SchalterOK->setText(QStringLiteral("&OK"));
    ui::LoadButtonGlyph(SchalterOK);
    ui::LoadButtonGlyph(CancelBtn);
}

void TKari_Schnelleingabe::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!aktiviert_) FormActivate();
}

void TKari_Schnelleingabe::FormActivate() {
    aktiviert_ = true;
    SetzeVereinsliste();
    EditName->setText(QString(30, u'.'));
    VereinslisteChange();
    if (!Label_csvVerein->isHidden()) {
        // Club matching: no way out but OK, which is there from the start.
        CancelBtn->setEnabled(false);
        SchalterOK->setEnabled(true);
    }
}

void TKari_Schnelleingabe::SetzeVereinsliste() {
    QStringList l;
    const auto alle = meet_.vereineDatei().readAll();
    for (size_t i = 1; i < alle.size(); ++i) {
        if (alle[i].Archiv.text().startsWith(QStringLiteral("........"))) continue;
        if (!FilterPruefung(alle[i].Verband.text())) continue;
        l << schnelleingabeEintrag(alle[i]);
    }
    l.sort(Qt::CaseInsensitive);
    const QSignalBlocker b(Vereinsliste);
    Vereinsliste->clear();
    Vereinsliste->addItem(kOhneVerein);
    Vereinsliste->addItems(l);
    Vereinsliste->setCurrentIndex(-1);
}

void TKari_Schnelleingabe::VereinslisteChange() {
    SchalterOK->setEnabled(Vereinsliste->currentIndex() >= 0 && !TrimBlanks(EditName->text()).isEmpty());
}

void TKari_Schnelleingabe::VereineFilternClick() {
    if (!filter_) {
        filter_ = new TVereinsFilter(this);
        filter_->Scalieren();
    }
    filter_->exec();
    SetzeVereinsliste();
    VereinslisteChange();
}

void TKari_Schnelleingabe::reject() {
    if (!CancelBtn->isEnabled()) return;
    QDialog::reject();
}

QString vereinAbgleichen(Meet& meet, QWidget* eltern, const QString& gemeldet) {
    TKari_Schnelleingabe d(meet, eltern);
    d.Scalieren();
    d.setWindowFlags(d.windowFlags() & ~Qt::WindowCloseButtonHint);
    d.setWindowTitle(QStringLiteral("Abgleich des Vereinsnamens"));
    d.Label_csvVerein->setText(gemeldet);
    d.Label_csvVerein->setVisible(true);
    d.EditName->setVisible(false);
    d.tempLabel->setText(d.LabelName->text());
    d.LabelName->setText(QStringLiteral("gemeldeter Verein:"));
    d.exec();
    d.setWindowTitle(QStringLiteral("Kampfrichter-Schnelleingabe"));
    d.LabelName->setText(d.tempLabel->text());
    return d.Vereinsliste->currentText();
}

} // namespace wellar
