#include "twktitelvergleich.h"

#include "benannt.h"
#include "dialoghelfer.h"
#include "hinweis.h"
#include "scaling.h"
#include "tablistbox.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace wellar::meet {

TWkTitelVergleich::TWkTitelVergleich(WkZuordnung& karte, QWidget* parent) : QDialog(parent), karte_(karte) {
    setObjectName(QStringLiteral("TWkTitelVergleich"));
    setWindowTitle(QStringLiteral("Wettkampf-Zuordnung"));
    auto* haupt = new QVBoxLayout(this);
    auto* listen = new QHBoxLayout;
    GruppeQuelle = benannt(new QGroupBox(QStringLiteral(" &Quelle      ( zu importierende Veranstaltung ) "), this), "GruppeQuelle");
    GruppeZiel = benannt(new QGroupBox(QStringLiteral(" &Ziel    ( aktuelle Veranstaltung ) "), this), "GruppeZiel");
    ListeQuelle = benannt(new TTabListBox(GruppeQuelle), "ListeQuelle");
    ListeZiel = benannt(new TTabListBox(GruppeZiel), "ListeZiel");
    for (auto [gruppe, liste] : {std::pair{GruppeQuelle, ListeQuelle}, std::pair{GruppeZiel, ListeZiel}}) {
        auto* l = new QVBoxLayout(gruppe);
        liste->setMinimumSize(420, 360);
        l->addWidget(liste);
        listen->addWidget(gruppe);
    }
    haupt->addLayout(listen, 1);
    auto* unten = new QHBoxLayout;
    Hinweistafel = benannt(new QLabel(QStringLiteral("Bitte unbedingt den Hilfetext beachten!"), this), "Hinweistafel");
    Hinweistafel->setAlignment(Qt::AlignCenter);
    Hinweistafel->setStyleSheet(QStringLiteral("background-color: red; color: yellow; font-weight: bold; padding: 6px;"));
    unten->addWidget(Hinweistafel, 1);
    GruppeOK = benannt(new QGroupBox(QStringLiteral(" Zuordnung "), this), "GruppeOK");
    auto* ok = new QHBoxLayout(GruppeOK);
    OKBtn = benannt(new QPushButton(GruppeOK), "OKBtn");
    CancelBtn = benannt(new QPushButton(GruppeOK), "CancelBtn");
    HelpBtn = benannt(new QPushButton(GruppeOK), "HelpBtn");
    ui::setzeSchalterKind(OKBtn, skOK);
    ui::setzeSchalterKind(CancelBtn, skAbbruch);
    ui::setzeSchalterKind(HelpBtn, skHilfe);
    for (auto* b : {OKBtn, CancelBtn, HelpBtn}) ok->addWidget(b);
    unten->addWidget(GruppeOK);
    haupt->addLayout(unten);

    connect(ListeQuelle, &QListWidget::itemClicked, this, [this] { ListeQuelleClick(); });
    connect(ListeQuelle, &QListWidget::currentRowChanged, this, [this] { ListeQuelleClick(); });
    connect(ListeZiel, &QListWidget::itemClicked, this, [this] { ListeZielClick(); });
    connect(OKBtn, &QPushButton::clicked, this, &TWkTitelVergleich::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpPage(QStringLiteral("Wettkampf_Zuordnung")); });
}

void TWkTitelVergleich::Scalieren() { ui::Scalieren(this); }

void TWkTitelVergleich::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!aktiviert_) {
        aktiviert_ = true;
        FormActivate();
    }
}

void TWkTitelVergleich::FormActivate() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QVector<int> stopps{6, 31, 121, 161, 211};
    ListeQuelle->SetTabStops(stopps);
    ListeZiel->SetTabStops(stopps);
    {
        const QSignalBlocker a(ListeQuelle), b(ListeZiel);
        ListeZiel->clear();
        for (int z = 1; z <= karte_.zielAnzahl(); ++z) ListeZiel->addItem(karte_.zielZeile(z));
        ListeQuelle->clear();
        for (int q = 1; q <= karte_.quellAnzahl(); ++q) SetzeQuellZeile(q);
    }
    if (ListeQuelle->count() > 0) ListeQuelle->setCurrentRow(0);
    ListeQuelleClick();
    QApplication::restoreOverrideCursor();
}

void TWkTitelVergleich::SetzeQuellZeile(int satzNr) { ListeQuelle->insertItem(satzNr - 1, karte_.quellZeile(satzNr)); }

void TWkTitelVergleich::waehleZiel(int zeile) {
    const QSignalBlocker b(ListeZiel);
    ListeZiel->clearSelection();
    ListeZiel->setCurrentRow(zeile, zeile >= 0 ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::Clear);
    if (zeile < 0) ListeZiel->setCurrentItem(nullptr);
}

void TWkTitelVergleich::ListeQuelleClick() {
    const int q = ListeQuelle->currentRow();
    waehleZiel(q >= 0 ? karte_.ziel(q + 1) - 1 : -1);
}

void TWkTitelVergleich::ListeZielClick() {
    const int q = ListeQuelle->currentRow();
    const int z = ListeZiel->currentRow();
    if (q < 0 || z < 0) return;
    const int neu = karte_.ordneZu(q, z);
    waehleZiel(neu);
    const QSignalBlocker a(ListeQuelle);
    delete ListeQuelle->takeItem(q);
    SetzeQuellZeile(q + 1);
    ListeQuelle->setCurrentRow(q);
}

void TWkTitelVergleich::OKBtnClick() {
    // Nein keeps the dialog open with every assignment as it is.
    if (karte_.okBestaetigt()) accept();
}

} // namespace wellar::meet
