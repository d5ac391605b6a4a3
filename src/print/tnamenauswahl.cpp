#include "tnamenauswahl.h"

#include "benannt.h"
#include "hinweis.h"
#include "scaling.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

namespace wellar {

TNamenauswahl::TNamenauswahl(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Namenauswahl"));
    setWindowTitle(QStringLiteral("Namenauswahl"));
    resize(380, 420);
    GruppeNamen = benannt(new QGroupBox(this), "GruppeNamen");
    GruppeNamen->setGeometry(10, 10, 320, 300);
    Namenliste = benannt(new QListWidget(GruppeNamen), "Namenliste");
    Namenliste->setGeometry(10, 20, 300, 250);
    Namenliste->setSortingEnabled(true);
    Namenliste->setSelectionMode(QAbstractItemView::MultiSelection);
    Ausgewaehlt = benannt(new QLabel(QStringLiteral("( 0 ausgewählt )"), GruppeNamen), "Ausgewaehlt");
    Ausgewaehlt->setGeometry(10, 274, 300, 20);
    Ausgewaehlt->setAlignment(Qt::AlignCenter);
    const auto knopf = [this](const char* name, const QString& hinweis, int y) {
        auto* k = benannt(new QToolButton(this), name);
        k->setGeometry(340, y, 30, 30);
        k->setToolTip(hinweis);
        return k;
    };
    SchalterAlleVereine = knopf("SchalterAlleVereine", QStringLiteral("alle"), 30);
    SchalterInvertierenVereine = knopf("SchalterInvertierenVereine", QStringLiteral("invertieren"), 66);
    SchalterKeineVereine = knopf("SchalterKeineVereine", QStringLiteral("keine"), 102);
    RahmenAchtung = benannt(new QFrame(this), "RahmenAchtung");
    RahmenAchtung->setGeometry(10, 316, 360, 40);
    RahmenAchtung->setStyleSheet(QStringLiteral("background-color: red;"));
    auto* achtung = new QLabel(QStringLiteral("Ausgewählte Namen werden berücksichtigt"), RahmenAchtung);
    achtung->setStyleSheet(QStringLiteral("color: yellow;"));
    achtung->setAlignment(Qt::AlignCenter);
    achtung->setGeometry(2, 2, 356, 36);
    SchalterOK = benannt(new QPushButton(QStringLiteral("&OK"), this), "SchalterOK");
    SchalterOK->setGeometry(60, 370, 110, 30);
    SchalterAbbruch = benannt(new QPushButton(QStringLiteral("&Abbruch"), this), "SchalterAbbruch");
    SchalterAbbruch->setGeometry(200, 370, 110, 30);
    ui::setzeSchalterKind(SchalterOK, skOK);
    ui::setzeSchalterKind(SchalterAbbruch, skAbbruch);
    connect(SchalterOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(SchalterAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(Namenliste, &QListWidget::itemSelectionChanged, this, [this] { NamenlisteClick(); });
    connect(SchalterAlleVereine, &QToolButton::clicked, this, [this] { SchalterAlleVereineClick(); });
    connect(SchalterInvertierenVereine, &QToolButton::clicked, this, [this] { SchalterInvertierenVereineClick(); });
    connect(SchalterKeineVereine, &QToolButton::clicked, this, [this] { SchalterKeineVereineClick(); });
    SetzeAuswahlAnzeige();
}

void TNamenauswahl::Scalieren() {
    ui::Scalieren(this);
    ui::ladeSchalterBild(SchalterAlleVereine, ui::viewSizeDatei(QStringLiteral("all.bmp")));
    ui::ladeSchalterBild(SchalterInvertierenVereine, ui::viewSizeDatei(QStringLiteral("swap.bmp")));
    ui::ladeSchalterBild(SchalterKeineVereine, ui::viewSizeDatei(QStringLiteral("no.bmp")));
    Namenliste->setSelectionMode(Mehrfachauswahl ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection);
}

void TNamenauswahl::SetzeAuswahlAnzeige() {
    const int n = int(Namenliste->selectedItems().size());
    Ausgewaehlt->setText(QStringLiteral("( %1 ausgewählt )").arg(n));
    SchalterOK->setEnabled(n > 0);
    SchalterOK->setDefault(n > 0);
    SchalterAbbruch->setDefault(n == 0);
}

void TNamenauswahl::NamenlisteClick() { SetzeAuswahlAnzeige(); }

void TNamenauswahl::SchalterAlleVereineClick() {
    for (int i = 0; i < Namenliste->count(); ++i) Namenliste->item(i)->setSelected(true);
    SetzeAuswahlAnzeige();
}

void TNamenauswahl::SchalterInvertierenVereineClick() {
    for (int i = 0; i < Namenliste->count(); ++i) Namenliste->item(i)->setSelected(!Namenliste->item(i)->isSelected());
    SetzeAuswahlAnzeige();
}

void TNamenauswahl::SchalterKeineVereineClick() {
    Namenliste->clearSelection();
    SetzeAuswahlAnzeige();
}

QStringList TNamenauswahl::gewaehlteNamen() const {
    QStringList r;
    for (int i = 0; i < Namenliste->count(); ++i)
        if (Namenliste->item(i)->isSelected()) r << Namenliste->item(i)->text();
    return r;
}

} // namespace wellar
