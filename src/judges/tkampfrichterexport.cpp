#include "tkampfrichterexport.h"

#include "dialoghelfer.h"

#include "export/meldungenrtf.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace wellar {

QStringList kampfrichterExportZeilen(const std::vector<Kampfrichtersatz>& karis, int verein) {
    QStringList r;
    for (size_t i = 0; i < karis.size(); ++i)
        if (karis[i].Verein == verein)
            r << karis[i].Name.text() + u'\t' + QStringLiteral("Gruppe ") + QString::number(int(karis[i].Gruppe)) + u'\t' +
                     QString::number(i);
    r.sort(Qt::CaseInsensitive);
    return r;
}

TKampfrichterExport::TKampfrichterExport(Meet& meet, QWidget* parent) : QDialog(parent), meet_(meet) {
    setObjectName(QStringLiteral("KampfrichterExport"));
    setWindowTitle(QStringLiteral("Kampfrichter"));
    auto* v = new QVBoxLayout(this);
    auto* liste = new QGroupBox(QStringLiteral(" zu meldende Kampfrichter "), this);
    auto* lv = new QVBoxLayout(liste);
    TabListBox1 = new QListWidget(liste);
    TabListBox1->setObjectName(QStringLiteral("TabListBox1"));
    TabListBox1->setSelectionMode(QAbstractItemView::MultiSelection);
    lv->addWidget(TabListBox1);
    v->addWidget(liste);
    GruppeOK = new QGroupBox(this);
    GruppeOK->setObjectName(QStringLiteral("GruppeOK"));
    auto* h = new QHBoxLayout(GruppeOK);
    auto* ok = new QPushButton(QStringLiteral("&OK"), GruppeOK);
    auto* ab = new QPushButton(QStringLiteral("&Abbruch"), GruppeOK);
    auto* hilfe = new QPushButton(QStringLiteral("&Hilfe"), GruppeOK);
    hilfe->setObjectName(QStringLiteral("HelpBtn"));
    h->addWidget(ok);
    h->addWidget(ab);
    h->addWidget(hilfe);
    connect(hilfe, &QPushButton::clicked, this, [] { ShowHelpPage(QStringLiteral("Kampfrichter_melden")); });
    v->addWidget(GruppeOK);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(ab, &QPushButton::clicked, this, &QDialog::reject);
    connect(TabListBox1, &QListWidget::itemSelectionChanged, this, &TKampfrichterExport::SetzeUeberschrift);
}

void TKampfrichterExport::FormActivate() {
    TabListBox1->clear();
    TabListBox1->addItems(kampfrichterExportZeilen(meet_.kariDatei().readAll(), Verein));
    TabListBox1->clearSelection();
    TabListBox1->setFocus();
    SetzeUeberschrift();
}

void TKampfrichterExport::SetzeUeberschrift() {
    GruppeOK->setTitle(QStringLiteral(" %1 Kampfrichter ausgewählt ").arg(TabListBox1->selectedItems().size()));
}

QList<KampfrichterWahl> TKampfrichterExport::wahl() const {
    QList<KampfrichterWahl> r;
    for (int i = 0; i < TabListBox1->count(); ++i)
        r << KampfrichterWahl{TabListBox1->item(i)->text().section(u'\t', -1).toInt(), TabListBox1->item(i)->isSelected()};
    return r;
}

bool waehleKampfrichterFuerExport(Meet& meet, int verein, QList<KampfrichterWahl>& wahl, QWidget* eltern) {
    TKampfrichterExport d(meet, eltern);
    d.Scalieren();
    d.Verein = verein;
    d.FormActivate();
    if (d.exec() != QDialog::Accepted) return false;
    wahl = d.wahl();
    return true;
}

} // namespace wellar
