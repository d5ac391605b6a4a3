#include "tform3.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace wellar::dovrak {

TForm3::TForm3(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Veranstaltung öffnen"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto* l = new QVBoxLayout(this);
    liste = new QTreeWidget(this);
    liste->setRootIsDecorated(false);
    liste->setHeaderLabels({QStringLiteral("Veranstaltung"), QStringLiteral("Datum"), QStringLiteral("Ordner")});
    liste->setColumnWidth(0, 300);
    liste->setColumnWidth(1, 130);
    liste->setColumnWidth(2, 75);
    liste->setMinimumWidth(520);
    liste->header()->setSectionsClickable(true);
    connect(liste->header(), &QHeaderView::sectionClicked, this, &TForm3::spalteGeklickt);
    connect(liste, &QTreeWidget::itemDoubleClicked, this, [this] { oeffnen->click(); });
    l->addWidget(liste);
    oeffnen = new QPushButton(QStringLiteral("Veranstaltung öffnen"), this);
    oeffnen->setDefault(true);
    connect(oeffnen, &QPushButton::clicked, this, &QDialog::accept);
    l->addWidget(oeffnen);
}

void TForm3::fuelle(const QList<VeranstaltungsEintrag>& eintraege) {
    eintraege_ = eintraege;
    spalte_ = int(MeetSpalte::Datum);
    absteigend_ = true;
    sortiere();
}

void TForm3::spalteGeklickt(int spalte) {
    if (spalte == spalte_)
        absteigend_ = !absteigend_;
    vorherigeSpalte_ = spalte_;
    spalte_ = spalte;
    sortiere();
}

void TForm3::sortiere() {
    QList<VeranstaltungsEintrag> sortiert = eintraege_;
    if (spalte_ >= 0) sortiereVeranstaltungen(sortiert, MeetSpalte(spalte_), absteigend_);
    reihenfolge_.clear();
    liste->clear();
    for (const VeranstaltungsEintrag& e : sortiert) {
        for (int i = 0; i < eintraege_.size(); ++i)
            if (eintraege_[i].pfad == e.pfad && !reihenfolge_.contains(i)) {
                reihenfolge_ << i;
                break;
            }
        liste->addTopLevelItem(new QTreeWidgetItem({e.name, e.datum, e.ordner}));
    }
}

int TForm3::eintragDerZeile(int zeile) const { return zeile >= 0 && zeile < reihenfolge_.size() ? reihenfolge_[zeile] : -1; }

int TForm3::waehle(const QList<VeranstaltungsEintrag>& eintraege) {
    fuelle(eintraege);
    if (liste->topLevelItemCount() > 0) liste->setCurrentItem(liste->topLevelItem(0));
    if (exec() != QDialog::Accepted || !liste->currentItem()) return -1;
    return eintragDerZeile(liste->indexOfTopLevelItem(liste->currentItem()));
}

} // namespace wellar::dovrak
