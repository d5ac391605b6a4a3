#include "tdoppelbahnbelegung.h"

#include "benannt.h"
#include "dialoghelfer.h"
#include "hinweis.h"
#include "meet.h"
#include "people/dateifehler.h"
#include "scaling.h"

#include <QApplication>
#include <QComboBox>
#include <QDrag>
#include <QDropEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace wellar {

// ---------------------------------------------------------------- grid

TEinteilungsgitter::TEinteilungsgitter(QWidget* parent) : QTableWidget(parent) {
    setColumnCount(3);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    horizontalHeader()->hide();
    verticalHeader()->hide();
}

bool TEinteilungsgitter::neueEinteilungDragOver(int zeile, int spalte) const {
    if (spalte < 1 || spalte > 2 || zeile < 1 || zeile >= rowCount()) return false;
    if (ZeileStartfeld < 1 || SpalteStartfeld < 1) return false;
    const QTableWidgetItem* ziel = item(zeile, spalte);
    return !ziel || ziel->text().trimmed().isEmpty();
}

void TEinteilungsgitter::neueEinteilungDragDrop(int zeile, int spalte) {
    if (!neueEinteilungDragOver(zeile, spalte)) return;
    QTableWidgetItem* start = item(ZeileStartfeld, SpalteStartfeld);
    const QString text = start ? start->text() : QString();
    setItem(zeile, spalte, new QTableWidgetItem(text));
    setItem(ZeileStartfeld, SpalteStartfeld, new QTableWidgetItem(QString()));
    emit abgelegt();
}

void TEinteilungsgitter::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        const QModelIndex i = indexAt(e->position().toPoint());
        SpalteStartfeld = i.isValid() ? i.column() : -1;
        ZeileStartfeld = i.isValid() ? i.row() : -1;
        druckpunkt_ = e->position().toPoint();
    }
    QTableWidget::mousePressEvent(e);
}

void TEinteilungsgitter::mouseMoveEvent(QMouseEvent* e) {
    if (!(e->buttons() & Qt::LeftButton) || ZeileStartfeld < 1 || SpalteStartfeld < 1) return;
    if ((e->position().toPoint() - druckpunkt_).manhattanLength() < QApplication::startDragDistance()) return;
    const QTableWidgetItem* start = item(ZeileStartfeld, SpalteStartfeld);
    if (!start || start->text().trimmed().isEmpty()) return;
    auto* mime = new QMimeData;
    mime->setData(QString::fromLatin1(kMimeTyp), start->text().toUtf8());
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->exec(Qt::MoveAction);
}

void TEinteilungsgitter::dragEnterEvent(QDragEnterEvent* e) {
    if (e->source() == this && e->mimeData()->hasFormat(QString::fromLatin1(kMimeTyp)))
        e->acceptProposedAction();
    else
        e->ignore();
}

void TEinteilungsgitter::dragMoveEvent(QDragMoveEvent* e) {
    const QModelIndex i = indexAt(e->position().toPoint());
    if (e->source() == this && i.isValid() && neueEinteilungDragOver(i.row(), i.column()))
        e->acceptProposedAction();
    else
        e->ignore();
}

void TEinteilungsgitter::dropEvent(QDropEvent* e) {
    const QModelIndex i = indexAt(e->position().toPoint());
    if (e->source() != this || !i.isValid() || !neueEinteilungDragOver(i.row(), i.column())) {
        e->ignore();
        return;
    }
    e->setDropAction(Qt::MoveAction);
    e->accept();
    neueEinteilungDragDrop(i.row(), i.column());
}

// ---------------------------------------------------------------- dialog

TDoppelbahnbelegung::TDoppelbahnbelegung(Meet& meet, QWidget* parent) : QDialog(parent), meet_(meet) {
    setObjectName(QStringLiteral("TDoppelbahnbelegung"));
    setWindowTitle(QStringLiteral(" zeitversetze Doppelbelegung"));
    auto* haupt = new QHBoxLayout(this);
    auto* links = new QVBoxLayout;
    WkListe = benannt(new QComboBox(this), "WkListe");
    links->addWidget(new QLabel(QStringLiteral(" Wk-Nr."), this));
    links->addWidget(WkListe);
    GruppeGitter = benannt(new QGroupBox(this), "GruppeGitter");
    auto* gl = new QVBoxLayout(GruppeGitter);
    neueEinteilung = benannt(new TEinteilungsgitter(GruppeGitter), "neueEinteilung");
    gl->addWidget(neueEinteilung);
    links->addWidget(GruppeGitter);
    Hinweis = benannt(new QLabel(QStringLiteral("Ziehen Sie die bisherigen Läufe\nvia Drag&Drop in die neue Laufeinteilung\n"
                                                "und bestätigen Sie mit OK."),
                                 this),
                      "Hinweis");
    links->addWidget(Hinweis);
    haupt->addLayout(links);

    auto* rechts = new QVBoxLayout;
    GruppeAssistent = benannt(new QGroupBox(QStringLiteral(" Assistent "), this), "GruppeAssistent");
    auto* al = new QVBoxLayout(GruppeAssistent);
    al->addWidget(new QLabel(QStringLiteral("Die neuen Teilläufe a erhalten die"), GruppeAssistent));
    Radio_gerade = benannt(new QRadioButton(GruppeAssistent), "Radio_gerade");
    Radio_ungerade = benannt(new QRadioButton(GruppeAssistent), "Radio_ungerade");
    al->addWidget(Radio_gerade);
    al->addWidget(Radio_ungerade);
    al->addWidget(new QLabel(QStringLiteral("der alten Läufe."), GruppeAssistent));
    Schalter_setzen = benannt(new QPushButton(QStringLiteral("setzen"), GruppeAssistent), "Schalter_setzen");
    al->addWidget(Schalter_setzen);
    rechts->addWidget(GruppeAssistent);
    GruppeOK = benannt(new QGroupBox(this), "GruppeOK");
    auto* ol = new QVBoxLayout(GruppeOK);
    SchalterOK = benannt(new QPushButton(GruppeOK), "SchalterOK");
    SchalterAbbruch = benannt(new QPushButton(GruppeOK), "SchalterAbbruch");
    SchalterHilfe = benannt(new QPushButton(GruppeOK), "SchalterHilfe");
    ui::setzeSchalterKind(SchalterOK, skOK);
    ui::setzeSchalterKind(SchalterAbbruch, skAbbruch);
    ui::setzeSchalterKind(SchalterHilfe, skHilfe);
    ol->addWidget(SchalterOK);
    ol->addWidget(SchalterAbbruch);
    ol->addWidget(SchalterHilfe);
    rechts->addWidget(GruppeOK);
    rechts->addStretch();
    haupt->addLayout(rechts);

    connect(WkListe, &QComboBox::activated, this, [this] { ohneDateifehler([this] { LiesWkNr(); }); });
    connect(neueEinteilung, &TEinteilungsgitter::abgelegt, this, [this] { nachAblage(); });
    connect(Schalter_setzen, &QPushButton::clicked, this, [this] { Schalter_setzenClick(); });
    connect(SchalterOK, &QPushButton::clicked, this, [this] { ohneDateifehler([this] { SchalterOKClick(); }); });
    connect(SchalterAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(SchalterHilfe, &QPushButton::clicked, this, [this] {
        ShowHelpPage(NurVerschieben ? QStringLiteral("Lauf_verschieben") : QStringLiteral("zeitversetzte_Doppelbelegung"));
    });
}

void TDoppelbahnbelegung::Scalieren() {
    if (NurVerschieben) {
        GruppeOK->setTitle(QStringLiteral(" verschieben "));
        setWindowTitle(QStringLiteral(" Läufe verschieben"));
    } else {
        SchalterAbbruch->setText(QStringLiteral("&Ende"));
    }
    ui::Scalieren(this);
}

void TDoppelbahnbelegung::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!aktiviert_) {
        aktiviert_ = true;
        FormActivate();
    }
}

void TDoppelbahnbelegung::FormActivate() {
    WkListe->clear();
    WkListe->addItems(meet_.listeWkFolge);
    WkListe->setCurrentIndex(-1);
    zurueckZumStart();
    WkListe->setFocus();
}

void TDoppelbahnbelegung::zurueckZumStart() {
    WkListe->setEnabled(true);
    WkListe->setCurrentIndex(-1);
    GruppeGitter->hide();
    GruppeAssistent->hide();
    Hinweis->hide();
    SchalterOK->setEnabled(false);
    SchalterAbbruch->setDefault(true);
}

QString TDoppelbahnbelegung::zellText(int h) {
    return QStringLiteral("  alter Lauf ") + QString::number(h).rightJustified(3, QLatin1Char(' '));
}

void TDoppelbahnbelegung::LiesWkNr() {
    const int wk = WkListe->currentIndex() + 1;
    if (wk < 1) return;
    const WkTitelSatz t = meet_.wkTitelDatei().read(wk);
    if (!NurVerschieben && t.Doppelbelegung) {
        ZeigeMeldung(QStringLiteral("In dieser WK-Nr. ist bereits\neine Doppelbelegung der Bahnen vorgesehen."), 1, 1, skOK, 0, 0,
                     0, 'E', 3, mrOK, false);
        WkListe->setCurrentIndex(-1);
        return;
    }
    int laeufe = 0;
    try {
        laeufe = leseStartlisteVon(meet_, wk).anzahlLaeufe();
    } catch (const MeetIoError& e) {
        // A start list cut short: the file's error, and no heat to move.
        zeigeFehler(e.meldung());
        WkListe->setCurrentIndex(-1);
        return;
    }
    WkListe->setEnabled(false);
    GruppeGitter->show();
    Hinweis->show();
    SchalterOK->setEnabled(true);
    SchalterOK->setDefault(true);
    GruppeAssistent->setVisible(!NurVerschieben);
    meet_.AssignEventFiles(wk);
    alteLaeufe_ = std::max(1, laeufe);
    neueEinteilung->clearContents();
    neueEinteilung->setRowCount(alteLaeufe_ + 1);
    neueEinteilung->setItem(0, 0, new QTableWidgetItem(QString()));
    neueEinteilung->setItem(0, 1, new QTableWidgetItem(NurVerschieben ? QStringLiteral("    Laufeinteilung")
                                                                      : QStringLiteral("        Teillauf  a")));
    neueEinteilung->setItem(0, 2, new QTableWidgetItem(NurVerschieben ? QStringLiteral("    Klemmbrett")
                                                                      : QStringLiteral("        Teillauf  b")));
    for (int p = 1; p <= alteLaeufe_; ++p) {
        neueEinteilung->setItem(p, 0, new QTableWidgetItem(QStringLiteral("  neuer Lauf ") +
                                                            QString::number(p).rightJustified(3, QLatin1Char(' '))));
        neueEinteilung->setItem(p, 1, new QTableWidgetItem(zellText(p)));
        neueEinteilung->setItem(p, 2, new QTableWidgetItem(QString()));
        if (NurVerschieben) neueEinteilung->item(p, 2)->setBackground(QColor(128, 255, 128));
    }
    for (int c = 0; c < 3; ++c) neueEinteilung->item(0, c)->setBackground(palette().button());
    for (int p = 1; p <= alteLaeufe_; ++p) neueEinteilung->item(p, 0)->setBackground(palette().button());
    // The option for the slower heats stands on top and is checked.
    if (alteLaeufe_ % 2 == 1) {
        Radio_gerade->setText(QStringLiteral("  langsameren\n  (hier geraden)"));
        Radio_ungerade->setText(QStringLiteral("  schnelleren\n  (hier ungeraden)"));
        Radio_gerade->setChecked(true);
    } else {
        Radio_ungerade->setText(QStringLiteral("  langsameren\n  (hier ungeraden)"));
        Radio_gerade->setText(QStringLiteral("  schnelleren\n  (hier geraden)"));
        Radio_ungerade->setChecked(true);
    }
    neueEinteilung->setFocus();
}

void TDoppelbahnbelegung::Schalter_setzenClick() {
    const Einteilung e = doppelbelegungsAssistent(alteLaeufe_, Radio_ungerade->isChecked());
    for (int r = 1; r <= alteLaeufe_; ++r)
        for (int c = 1; c <= 2; ++c) {
            const int h = e[size_t(r - 1)][size_t(c - 1)];
            neueEinteilung->setItem(r, c, new QTableWidgetItem(h > 0 ? zellText(h) : QString()));
        }
    neueEinteilung->scrollToTop();
}

void TDoppelbahnbelegung::nachAblage() {
    if (!NurVerschieben) return;
    WkListe->setEnabled(false);
    bool vollstaendig = true;
    for (int r = 1; r < neueEinteilung->rowCount(); ++r) {
        const QTableWidgetItem* i = neueEinteilung->item(r, 1);
        if (!i || i->text().trimmed().isEmpty()) vollstaendig = false;
    }
    SchalterOK->setEnabled(vollstaendig);
}

std::optional<Einteilung> TDoppelbahnbelegung::einteilung() const {
    Einteilung e;
    for (int r = 1; r < neueEinteilung->rowCount(); ++r) {
        std::array<int, 2> zeile{0, 0};
        for (int c = 1; c <= 2; ++c) {
            const QTableWidgetItem* i = neueEinteilung->item(r, c);
            const QString text = i ? i->text().trimmed() : QString();
            if (text.isEmpty()) continue;
            bool ok = false;
            const int h = text.section(QLatin1Char(' '), -1).toInt(&ok);
            if (!ok || h < 1 || h > alteLaeufe_) return std::nullopt;
            zeile[size_t(c - 1)] = h;
        }
        e.push_back(zeile);
    }
    return e;
}

void TDoppelbahnbelegung::SchalterOKClick() {
    const int wk = WkListe->currentIndex() + 1;
    const std::optional<Einteilung> e = einteilung();
    if (wk < 1) return;
    if (!e) {
        zeigeFehler(QStringLiteral("Die neue Laufeinteilung enthält ein Feld ohne gültige Laufnummer !\n\n"
                                   "Das Meldeergebnis wurde nicht geändert."));
        return;
    }
    if (NurVerschieben) {
        bool verschoben = false;
        if (!mitMeetsperre(meet_, [&](const Schreibrecht& recht) { verschoben = verschiebeLaeufe(recht, meet_, wk, *e); })) return;
        if (!verschoben) {
            zeigeFehler(QStringLiteral("Jeder neue Lauf muss einen alten Lauf erhalten !\n\n"
                                       "Das Meldeergebnis wurde nicht geändert."));
            return;
        }
        ZeigeMeldung(QStringLiteral("Für diese WK-Nr. wurde\ndie neue Laufeinteilung\nin gewünschter Ordnung eingerichtet."), 1, 1,
                     skOK, 0, 0, 0, 'I', 3, mrOK, false);
        accept();
        return;
    }
    bool eingerichtet = false;
    if (!mitMeetsperre(meet_, [&](const Schreibrecht& recht) { eingerichtet = richteDoppelbelegungEin(recht, meet_, wk, *e); }))
        return;
    if (!eingerichtet) return;
    ZeigeMeldung(QStringLiteral("Für diese WK-Nr. wurde\neine Doppelbelegung der Bahnen\nin gewünschter Ordnung eingerichtet."), 1,
                 1, skOK, 0, 0, 0, 'I', 3, mrOK, false);
    zurueckZumStart();
}

} // namespace wellar
