#include "uebersichtsseiten.h"

#include "benannt.h"
#include "hinweis.h"
#include "punktewertung.h"
#include "texte.h"
#include "wettkampftitel.h"

#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace wellar {

Uebersichtsseiten::Uebersichtsseiten(const QStringList& reiter, const QStringList& namen, QWidget* parent)
    : QTabWidget(parent) {
    setObjectName(QStringLiteral("TabbedNotebook1"));
    for (int i = 0; i < reiter.size(); ++i) {
        auto* seite = new QWidget(this);
        auto* l = new QVBoxLayout(seite);
        auto* g = new QTableWidget(seite);
        g->setObjectName(namen.value(i));
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->setSelectionMode(QAbstractItemView::ContiguousSelection);
        g->setMinimumSize(560, 220);
        l->addWidget(g);
        addTab(seite, reiter.at(i));
        grids_.push_back(g);
        layouts_.push_back(l);
        connect(g, &QTableWidget::cellClicked, this, [this, i] { klick(i); });
        connect(g, &QTableWidget::itemSelectionChanged, this, [this, g] { uebertrageAuswahl(g); });
        connect(g, &QTableWidget::currentCellChanged, this, [this, i, g] {
            if (!sync_ && currentIndex() == i) {
                uebertrageAuswahl(g);
                emit zelleGewaehlt(i);
            }
        });
        // Scrolling one grid scrolls all.
        for (QScrollBar* bar : {g->verticalScrollBar(), g->horizontalScrollBar()}) {
            const bool vertikal = bar == g->verticalScrollBar();
            connect(bar, &QScrollBar::valueChanged, this, [this, vertikal](int wert) {
                for (QTableWidget* o : grids_) (vertikal ? o->verticalScrollBar() : o->horizontalScrollBar())->setValue(wert);
            });
        }
    }
    connect(this, &QTabWidget::currentChanged, this, [this](int seite) {
        if (seite >= 0) emit zelleGewaehlt(seite);
    });
}

void Uebersichtsseiten::fuelle(const Uebersichtsraster& r) {
    raster_ = &r;
    sync_ = true;
    for (QTableWidget* g : grids_) {
        g->clear();
        g->setRowCount(r.zeilen());
        g->setColumnCount(r.spalten());
        g->setHorizontalHeaderLabels(r.labels());
        g->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft);
    }
    sync_ = false;
    aktualisiere(r);
    if (r.zeilen() > 0 && r.spalten() > 0) waehle({0, 0, 0, 0});
}

bool Uebersichtsseiten::oeffne(QDialog* dialog, const std::function<void()>& lade, const Uebersichtsraster& r,
                               QLabel* titel, const QString& leer, const std::function<void(int)>& lies) {
    try {
        lade();
    } catch (const MeetIoError& f) {
        zeigeFehler(f.meldung());
        dialog->reject();
        return false;
    }
    fuelle(r);
    if (r.spalten() == 0) {
        hide();
        titel->setText(leer);
        titel->setStyleSheet(QStringLiteral("color: red"));
        if (auto* a = dialog->findChild<QPushButton*>(QStringLiteral("SchalterAbbruch"))) a->setFocus();
    } else {
        setCurrentIndex(0);
        lies(0);
        grid(0)->setFocus();
    }
    return true;
}

void Uebersichtsseiten::aktualisiere(const Uebersichtsraster& r) {
    raster_ = &r;
    sync_ = true;
    for (int s = 0; s < int(grids_.size()); ++s) {
        QTableWidget* g = grids_[size_t(s)];
        for (int z = 0; z < r.zeilen(); ++z) {
            g->setVerticalHeaderItem(z, new QTableWidgetItem(r.kopf(z)));
            for (int c = 0; c < r.spalten(); ++c) {
                const QString& t = r.zelle(std::min(s, r.seiten() - 1), z, c);
                if (QTableWidgetItem* it = g->item(z, c)) it->setText(t);
                else g->setItem(z, c, new QTableWidgetItem(t));
            }
        }
    }
    sync_ = false;
}

Zellbereich Uebersichtsseiten::bereich() const {
    const QTableWidget* g = grids_[size_t(std::max(0, currentIndex()))];
    const auto ranges = g->selectedRanges();
    if (ranges.isEmpty()) return {zeile(), spalte(), zeile(), spalte()};
    Zellbereich b{ranges.first().topRow(), ranges.first().leftColumn(), ranges.first().bottomRow(),
                  ranges.first().rightColumn()};
    for (const auto& r : ranges) {
        b.oben = std::min(b.oben, r.topRow());
        b.links = std::min(b.links, r.leftColumn());
        b.unten = std::max(b.unten, r.bottomRow());
        b.rechts = std::max(b.rechts, r.rightColumn());
    }
    return b;
}

int Uebersichtsseiten::zeile() const { return grids_[size_t(std::max(0, currentIndex()))]->currentRow(); }
int Uebersichtsseiten::spalte() const { return grids_[size_t(std::max(0, currentIndex()))]->currentColumn(); }

int Uebersichtsseiten::einzelneZeile() const { return bereich().zeilen() == 1 ? zeile() : -1; }

void Uebersichtsseiten::waehle(const Zellbereich& b) {
    sync_ = true;
    for (QTableWidget* g : grids_) {
        g->setCurrentCell(b.oben, b.links, QItemSelectionModel::NoUpdate);
        g->clearSelection();
        g->setRangeSelected(QTableWidgetSelectionRange(b.oben, b.links, b.unten, b.rechts), true);
    }
    sync_ = false;
}

void Uebersichtsseiten::uebertrageAuswahl(QTableWidget* von) {
    if (sync_) return;
    sync_ = true;
    const auto ranges = von->selectedRanges();
    for (QTableWidget* g : grids_) {
        if (g == von) continue;
        g->setCurrentCell(von->currentRow(), von->currentColumn(), QItemSelectionModel::NoUpdate);
        g->clearSelection();
        for (const auto& r : ranges) g->setRangeSelected(r, true);
    }
    sync_ = false;
}

void Uebersichtsseiten::klick(int seite) {
    QTableWidget* g = grids_[size_t(seite)];
    const Zellbereich b = bereich();
    const bool mehrere = b.oben != b.unten || b.links != b.rechts;
    if (mehrere && raster_ && !raster_->gueltig(g->currentRow(), g->currentColumn())) {
        ZeigeMeldung(QStringLiteral("Bitte starten Sie in einer gültigen Zelle !"), 1, 1, skOK, 0, 0, 0, 'E', 2, mrOK, true);
        waehle({g->currentRow(), g->currentColumn(), g->currentRow(), g->currentColumn()});
    }
    uebertrageAuswahl(g);
    emit zelleGewaehlt(seite);
}

QString wettkampfZeile(const WkTitelSatz& wk) {
    QString t = TrimBlanks(wk.Name.text()) + ausuebungsZusatz(wk.Ausuebung);
    if (wk.Geschlecht == 'M') t += QStringLiteral(", männlich");
    else if (wk.Geschlecht == 'W') t += QStringLiteral(", weiblich");
    else if (wk.Geschlecht == 'X') t += QStringLiteral(", mixed");
    return t;
}

} // namespace wellar
