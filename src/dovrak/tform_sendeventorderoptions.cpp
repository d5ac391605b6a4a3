#include "tform_sendeventorderoptions.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace wellar::dovrak {

TForm_SendEventOrderOptions::TForm_SendEventOrderOptions(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form_SendEventOrderOptions"));
    setWindowTitle(QStringLiteral("Sende Wettkampffolge"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto* l = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    rekordLabel_ = new QLabel(QStringLiteral("Rekorddatei:"), this);
    rekordDatei = new QComboBox(this);
    speicherLabel_ = new QLabel(QStringLiteral("Speicherposition:"), this);
    speicherPosition = new QComboBox(this);
    f->addRow(rekordLabel_, rekordDatei);
    f->addRow(speicherLabel_, speicherPosition);
    l->addLayout(f);
    nummernGruppe = new QGroupBox(QStringLiteral("Wettkampfnummer"), this);
    auto* g = new QVBoxLayout(nummernGruppe);
    laufendeNummer = new QRadioButton(QStringLiteral("Laufende Nummer"), nummernGruppe);
    wettkampfnummer = new QRadioButton(QStringLiteral("Wettkampfnummer"), nummernGruppe);
    g->addWidget(laufendeNummer);
    g->addWidget(wettkampfnummer);
    l->addWidget(nummernGruppe);
    auto* knoepfe = new QDialogButtonBox(this);
    knoepfe->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    knoepfe->addButton(QStringLiteral("&Abbrechen"), QDialogButtonBox::RejectRole);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    l->addWidget(knoepfe);
}

void TForm_SendEventOrderOptions::lade(const WkFolgeOptionen& o) {
    rekordDatei->clear();
    rekordDatei->addItems(o.rekordDateien);
    rekordDatei->setCurrentIndex(o.rekordDatei);
    rekordDatei->setEnabled(!o.rekordDateien.isEmpty());
    rekordLabel_->setEnabled(!o.rekordDateien.isEmpty());
    speicherPosition->clear();
    speicherPosition->addItems(o.speicherPositionen);
    speicherPosition->setCurrentIndex(o.speicherPosition - 1);
    speicherPosition->setEnabled(!o.speicherPositionen.isEmpty());
    speicherLabel_->setEnabled(!o.speicherPositionen.isEmpty());
    (o.wettkampfnummer ? wettkampfnummer : laufendeNummer)->setChecked(true);
    nummernGruppe->setEnabled(o.nummernWaehlbar);
}

void TForm_SendEventOrderOptions::uebernimm(WkFolgeOptionen& o) const {
    o.rekordDatei = rekordDatei->currentIndex();
    o.speicherPosition = speicherPosition->currentIndex() < 0 ? 0 : speicherPosition->currentIndex() + 1;
    o.wettkampfnummer = wettkampfnummer->isChecked();
}

bool TForm_SendEventOrderOptions::frage(WkFolgeOptionen& o) {
    lade(o);
    const bool ok = exec() == QDialog::Accepted;
    uebernimm(o);
    return ok;
}

} // namespace wellar::dovrak
