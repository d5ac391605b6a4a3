#include "tauswahlprotimedaten.h"

#include "hinweis.h"
#include "scaling.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace wellar {

TAuswahlProTimeDaten::TAuswahlProTimeDaten(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TAuswahlProTimeDaten"));
    setWindowTitle(QStringLiteral("Auswahl des ProTime-Datensatzes"));
    setWindowFlag(Qt::WindowSystemMenuHint, false);
    setStyleSheet(QStringLiteral("QDialog { background: white; }"));
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    setFont(f);
    auto* haupt = new QVBoxLayout(this);
    auto* gruppe = new QGroupBox(this);
    gruppe->setObjectName(QStringLiteral("GroupBox1"));
    auto* g = new QVBoxLayout(gruppe);
    const QString farbe = QStringLiteral("color: #0054e3;");  // the form's blue
    Label1 = new QLabel(QStringLiteral("Bitte wählen Sie anhand dieser Endzeiten einen Datensatz"), gruppe);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(gruppe);
    Label2->setObjectName(QStringLiteral("Label2"));
    for (QLabel* l : {Label1, Label2}) {
        l->setAlignment(Qt::AlignCenter);
        l->setStyleSheet(farbe);
        g->addWidget(l);
    }
    ListBox1 = new QListWidget(gruppe);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setFont(QFont(QStringLiteral("Courier New")));
    g->addWidget(ListBox1);
    haupt->addWidget(gruppe);
    auto* ok = new QGroupBox(QStringLiteral(" Zeiten einlesen "), this);
    ok->setObjectName(QStringLiteral("GruppeOK"));
    auto* k = new QHBoxLayout(ok);
    SchalterOK = new QPushButton(QStringLiteral("&OK"), ok);
    SchalterOK->setObjectName(QStringLiteral("SchalterOK"));
    SchalterAbbruch = new QPushButton(QStringLiteral("&Abbruch"), ok);
    SchalterAbbruch->setObjectName(QStringLiteral("SchalterAbbruch"));
    ui::setzeSchalterKind(SchalterOK, skOK);
    ui::setzeSchalterKind(SchalterAbbruch, skAbbruch);
    SchalterOK->setEnabled(false);
    k->addWidget(SchalterOK);
    k->addWidget(SchalterAbbruch);
    haupt->addWidget(ok);
    connect(ListBox1, &QListWidget::itemClicked, this, [this] { ListBox1Click(); });
    connect(SchalterOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(SchalterAbbruch, &QPushButton::clicked, this, &QDialog::reject);
}

void TAuswahlProTimeDaten::Scalieren() { ui::Scalieren(this); }

void TAuswahlProTimeDaten::FormActivate(const QStringList& zeilen, const QString& hinweis) {
    ListBox1->clear();
    Label2->setText(hinweis);
    ListBox1->addItems(zeilen);
    if (ListBox1->count() > 0) ListBox1->scrollToItem(ListBox1->item(ListBox1->count() - 1));
    ListBox1->setCurrentRow(-1);
    ListBox1->clearSelection();
    SchalterOK->setEnabled(false);
}

void TAuswahlProTimeDaten::ListBox1Click() { SchalterOK->setEnabled(ListBox1->currentRow() >= 0); }

int TAuswahlProTimeDaten::gewaehlt() const {
    const QList<QListWidgetItem*> wahl = ListBox1->selectedItems();
    return wahl.isEmpty() ? -1 : ListBox1->row(wahl.front());
}

int waehleProTimeDatensatz(QWidget* parent, const QStringList& zeilen, const QString& hinweis) {
    TAuswahlProTimeDaten d(parent);
    d.Scalieren();
    d.FormActivate(zeilen, hinweis);
    return d.exec() == QDialog::Accepted ? d.gewaehlt() : -1;
}

} // namespace wellar
