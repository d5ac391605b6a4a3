#include "tjgueberschneidung.h"
#include "feldart.h"

#include "hinweis.h"
#include "scaling.h"
#include "tablistbox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace wellar {

TJgUeberschneidung::TJgUeberschneidung(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TJgUeberschneidung"));
    setWindowTitle(QStringLiteral("Jahrgangs-Überschneidung"));
    auto* haupt = new QVBoxLayout(this);
    titel_ = new QLabel(this);
    titel_->setObjectName(QStringLiteral("Titel"));
    haupt->addWidget(titel_);

    liste_ = new TTabListBox(this);
    liste_->setObjectName(QStringLiteral("Wertungen"));
    liste_->setSelectionMode(QAbstractItemView::MultiSelection);
    liste_->SetTabStops({120, 200});
    liste_->setMinimumSize(360, 180);
    haupt->addWidget(liste_);

    auto* zeile = new QHBoxLayout;
    const auto knopf = [&](const char* name, const QString& text, void (TJgUeberschneidung::*klick)()) {
        auto* k = new QPushButton(text, this);
        k->setObjectName(QString::fromLatin1(name));
        connect(k, &QPushButton::clicked, this, klick);
        zeile->addWidget(k);
    };
    knopf("SchalterAlle", QStringLiteral("alle"), &TJgUeberschneidung::SchalterAlleClick);
    knopf("SchalterKeine", QStringLiteral("keine"), &TJgUeberschneidung::SchalterKeineClick);
    knopf("SchalterInvertieren", QStringLiteral("invertieren"), &TJgUeberschneidung::SchalterInvertierenClick);
    zeile->addStretch();
    anzeige_ = new QLabel(this);
    anzeige_->setObjectName(QStringLiteral("AuswahlAnzeige"));
    zeile->addWidget(anzeige_);
    haupt->addLayout(zeile);

    auto* knoepfe = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("SchalterOK"));
    abbruch_ = new QPushButton(QStringLiteral("&Abbruch"), this);
    abbruch_->setObjectName(QStringLiteral("SchalterAbbruch"));
    ui::setzeSchalterKind(ok, skOK);
    ui::setzeSchalterKind(abbruch_, skAbbruch);
    knoepfe->addStretch();
    knoepfe->addWidget(ok);
    knoepfe->addWidget(abbruch_);
    haupt->addLayout(knoepfe);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(abbruch_, &QPushButton::clicked, this, &QDialog::reject);
    connect(liste_, &QListWidget::itemSelectionChanged, this, &TJgUeberschneidung::SetzeAuswahlAnzeige);
    SetzeAuswahlAnzeige();
}

void TJgUeberschneidung::Scalieren() { ui::Scalieren(this); }

void TJgUeberschneidung::setzeEingabe(const JgUeberschneidungEingabe& e) {
    titel_->setText(e.titel);
    Version = e.Version;
    liste_->clear();
    for (int i = 0; i < e.wertungen.size(); ++i) {
        auto* item = new QListWidgetItem(e.wertungen[i], liste_);
        item->setSelected(size_t(i) < e.vorauswahl.size() && e.vorauswahl[size_t(i)]);
    }
    abbruch_->setVisible(e.abbruchMoeglich);
    SetzeAuswahlAnzeige();
}

std::vector<bool> TJgUeberschneidung::auswahl() const {
    std::vector<bool> r;
    for (int i = 0; i < liste_->count(); ++i) r.push_back(liste_->item(i)->isSelected());
    return r;
}

void TJgUeberschneidung::SetzeAuswahlAnzeige() {
    int n = 0;
    for (int i = 0; i < liste_->count(); ++i) n += liste_->item(i)->isSelected() ? 1 : 0;
    anzeige_->setText(QString::number(n) + (n == 1 ? QStringLiteral(" Wertung ausgewählt") : QStringLiteral(" Wertungen ausgewählt")));
}

void TJgUeberschneidung::SchalterAlleClick() {
    const int oben = liste_->verticalScrollBar()->value();
    ui::waehleAlleZeilen(liste_);
    liste_->verticalScrollBar()->setValue(oben);
}

void TJgUeberschneidung::SchalterKeineClick() { liste_->clearSelection(); }

void TJgUeberschneidung::SchalterInvertierenClick() {
    const int oben = liste_->verticalScrollBar()->value();
    for (int i = 0; i < liste_->count(); ++i) liste_->item(i)->setSelected(!liste_->item(i)->isSelected());
    liste_->verticalScrollBar()->setValue(oben);
}

std::optional<std::vector<bool>> waehleWertungen(QWidget* parent, const JgUeberschneidungEingabe& e) {
    TJgUeberschneidung d(parent);
    d.Scalieren();
    d.setzeEingabe(e);
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    return d.auswahl();
}

} // namespace wellar
