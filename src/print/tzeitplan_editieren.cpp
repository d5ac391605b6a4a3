#include "tzeitplan_editieren.h"

#include "benannt.h"
#include "dialoghelfer.h"
#include "eingabefelder.h"
#include "feldart.h"
#include "hinweis.h"
#include "satzrueckschrieb.h"
#include "scaling.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace wellar {

namespace {
const QString kMeldungPause = QStringLiteral("Bitte geben Sie eine Pause von 0 bis 300 Sekunden ein !");
} // namespace

TZeitplan_editieren::TZeitplan_editieren(Meet& meet, QWidget* parent) : QDialog(parent), meet_(&meet) {
    setObjectName(QStringLiteral("Zeitplan_editieren"));
    setWindowTitle(QStringLiteral("Zeitplan editieren"));
    resize(560, 520);
    ZeitTabelle = benannt(new QTableWidget(this), "ZeitTabelle");
    ZeitTabelle->setGeometry(10, 10, 380, 440);
    ZeitTabelle->setColumnCount(4);
    ZeitTabelle->setHorizontalHeaderLabels({QStringLiteral(" WK"), QStringLiteral("  Beginn"), QStringLiteral("  Lauf-Pause"), QStringLiteral("  Ende")});
    ZeitTabelle->verticalHeader()->hide();
    ZeitTabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the grid for the correction field; the cursor keys move between cells.
    ZeitTabelle->setTabKeyNavigation(false);
    ZeitTabelle->setSelectionMode(QAbstractItemView::ContiguousSelection);
    connect(ZeitTabelle, &QTableWidget::itemSelectionChanged, this, [this] { ZeitTabelleClick(); });

    auto* gruppe = benannt(new QLabel(QStringLiteral(" Korrektur "), this), "GruppeZeitKorrektur");
    gruppe->setGeometry(400, 10, 150, 20);
    E_Uhr = benannt(new ui::Wertfeld(this), "E_Uhr");
    E_Uhr->setGeometry(400, 36, 100, 24);
    Label_Uhr = benannt(new QLabel(QStringLiteral("  Uhr  "), this), "Label_Uhr");
    Label_Uhr->setGeometry(502, 36, 50, 24);
    E_Sek = benannt(new ui::Wertfeld(QStringLiteral("300"), this), "E_Sek");
    E_Sek->setGeometry(400, 36, 100, 24);
    Label_Sek = benannt(new QLabel(QStringLiteral("  Sekunden  "), this), "Label_Sek");
    Label_Sek->setGeometry(502, 36, 60, 24);
    E_Sek->hide();
    Label_Sek->hide();
    SchalterZeitplanZuweisen = benannt(new QPushButton(QStringLiteral("zuweisen"), this), "SchalterZeitplanZuweisen");
    // Enter moves on to "zuweisen" once the field's leave step has taken the text.
    for (ui::Wertfeld* e : {E_Uhr, E_Sek}) e->installEventFilter(this);
    // Entering a field enables "zuweisen"; a wrong clock time or pause keeps the focus with its message.
    deklariereKorrekturfelder();
    E_Sek->setText(QStringLiteral("300"));
    ui::mitFeldschritten(
        E_Uhr, [this] { SchalterZeitplanZuweisen->setEnabled(true); },
        [this] { return E_UhrExit() || ui::weiseZurueck(E_Uhr, ui::kMeldungUhrzeit); });
    ui::mitFeldschritten(
        E_Sek, [this] { SchalterZeitplanZuweisen->setEnabled(true); },
        [this] { return E_SekExit() || ui::weiseZurueck(E_Sek, kMeldungPause); });
    SchalterZeitplanZuweisen->setGeometry(400, 70, 100, 28);
    SchalterZeitplanZuweisen->setEnabled(false);
    connect(SchalterZeitplanZuweisen, &QPushButton::clicked, this, [this] { SchalterZeitplanZuweisenClick(); });
    TitelAnzeige = benannt(new QLabel(this), "TitelAnzeige");
    TitelAnzeige->setGeometry(10, 456, 380, 20);
    auto* hinweis = benannt(new QLabel(QStringLiteral("Mehrere Zellen: Ziehen Sie mit der Maus ein Rechteck !"), this), "Label1");
    hinweis->setGeometry(10, 478, 380, 20);
    hinweis->setWordWrap(true);

    SchalterOK = benannt(new QPushButton(this), "SchalterOK");
    SchalterOK->setGeometry(400, 380, 150, 30);
    SchalterAbbruch = benannt(new QPushButton(this), "SchalterAbbruch");
    SchalterAbbruch->setGeometry(400, 416, 150, 30);
    HelpBtn = benannt(new QPushButton(this), "HelpBtn");
    HelpBtn->setGeometry(400, 452, 150, 30);
    ui::setzeSchalterKind(SchalterOK, skOK);
    ui::setzeSchalterKind(SchalterAbbruch, skAbbruch);
    ui::setzeSchalterKind(HelpBtn, skHilfe);
    SchalterOK->setText(QStringLiteral("&OK"));
    SchalterAbbruch->setText(QStringLiteral("&Abbruch"));
    for (QPushButton* b : {SchalterOK, SchalterAbbruch, HelpBtn, SchalterZeitplanZuweisen}) b->setAutoDefault(false);
    connect(SchalterOK, &QPushButton::clicked, this, [this] { SchalterOKClick(); });
    connect(SchalterAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [this] { HelpBtnClick(); });
}

void TZeitplan_editieren::Scalieren() { ui::Scalieren(this); }

void TZeitplan_editieren::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!aktiviert_) FormActivate();
}

void TZeitplan_editieren::FormActivate() {
    aktiviert_ = true;
    wks_ = meet_->wkTitelDatei().readAll();
    tabelle_ = LadeZeitplan(*meet_);
    zeigeTabelle();
    ZeitTabelle->setCurrentCell(0, 1);
    LiesAngabenAusZeittabelle();
    SetzeWkTitelAnzeige();
    ZeitTabelle->setFocus();
    // OK only once a value has been assigned.
    SchalterOK->setEnabled(false);
}

void TZeitplan_editieren::zeigeTabelle() {
    const QSignalBlocker still(ZeitTabelle);
    ZeitTabelle->setRowCount(tabelle_.zeilen());
    for (int i = 0; i < tabelle_.zeilen(); ++i) {
        auto setze = [&](int spalte, const QString& text) {
            QTableWidgetItem* it = ZeitTabelle->item(i, spalte);
            if (!it) {
                it = new QTableWidgetItem;
                ZeitTabelle->setItem(i, spalte, it);
            }
            it->setText(text);
        };
        setze(0, tabelle_.nummer[size_t(i)]);
        for (int s = 0; s < 3; ++s) setze(s + 1, tabelle_.zellen[size_t(i)][size_t(s)]);
    }
}

void TZeitplan_editieren::SetzeWkTitelAnzeige() {
    const auto bereiche = ZeitTabelle->selectedRanges();
    const bool eineZeile = bereiche.size() <= 1 && (bereiche.isEmpty() || bereiche[0].rowCount() == 1);
    const int zeile = ZeitTabelle->currentRow();
    if (!eineZeile || zeile < 0 || size_t(zeile + 1) >= wks_.size()) {
        TitelAnzeige->clear();
        return;
    }
    const WkTitelSatz& wk = wks_[size_t(zeile + 1)];
    static const char* const kAusuebung[] = {" (Beine)", " (Arme)", " (Start)", " (Wende)", " (Gleiten)", " (Extras)"};
    QString t = wk.Name.trimmed();
    if (wk.Ausuebung >= 1 && wk.Ausuebung <= 6) t += QString::fromUtf8(kAusuebung[wk.Ausuebung - 1]);
    switch (char(wk.Geschlecht)) {
    case 'M': t += QStringLiteral(", männlich"); break;
    case 'W': t += QStringLiteral(", weiblich"); break;
    case 'X': t += QStringLiteral(", mixed"); break;
    default: break;
    }
    TitelAnzeige->setText(t);
}

void TZeitplan_editieren::deklariereKorrekturfelder() {
    ui::deklariereFeld(E_Uhr, ui::Feldart::Uhrzeit, QStringLiteral("00:00:00,00;1;_"));
    ui::deklariereFeld(E_Sek, ui::Feldart::Ganzzahl, QStringLiteral("099;1;_"));
}

void TZeitplan_editieren::LiesAngabenAusZeittabelle() {
    const int zeile = ZeitTabelle->currentRow();
    const int spalte = ZeitTabelle->currentColumn();
    if (zeile < 0 || spalte < 1) return;
    const QString text = ZelleFuerEdit(tabelle_.zellen[size_t(zeile)][size_t(spalte - 1)], spalte);
    const bool pause = spalte == 2;
    // The field shows the new cell: what was typed for the cell before is dropped unchecked
    // (ending the visit takes the mask, which the declaration gives back).
    ui::brichFeldAb(E_Uhr);
    ui::brichFeldAb(E_Sek);
    deklariereKorrekturfelder();
    E_Sek->setVisible(pause);
    Label_Sek->setVisible(pause);
    E_Uhr->setVisible(!pause);
    Label_Uhr->setVisible(!pause);
    if (pause) E_Sek->setText(text);
    else E_Uhr->setText(text);
    SchalterZeitplanZuweisen->setEnabled(false);
}

void TZeitplan_editieren::ZeitTabelleClick() {
    const auto bereiche = ZeitTabelle->selectedRanges();
    const bool eineZelle = bereiche.size() == 1 && bereiche[0].rowCount() == 1 && bereiche[0].columnCount() == 1;
    const bool nurPausen = bereiche.size() == 1 && bereiche[0].leftColumn() == 2 && bereiche[0].rightColumn() == 2;
    if (!eineZelle && !nurPausen && ZeitTabelle->currentRow() >= 0) {
        // A rectangle over clock cells shrinks to the current cell.
        const QSignalBlocker still(ZeitTabelle);
        ZeitTabelle->clearSelection();
        ZeitTabelle->setCurrentCell(ZeitTabelle->currentRow(), ZeitTabelle->currentColumn());
    }
    LiesAngabenAusZeittabelle();
    SetzeWkTitelAnzeige();
}

bool TZeitplan_editieren::E_UhrExit() {
    const bool ok = UhrzeitGueltig(E_Uhr->angezeigt());
    SchalterZeitplanZuweisen->setEnabled(ok);
    return ok;
}

bool TZeitplan_editieren::E_SekExit() {
    const bool ok = PauseGueltig(E_Sek->angezeigt());
    SchalterZeitplanZuweisen->setEnabled(ok);
    return ok;
}

void TZeitplan_editieren::SchalterZeitplanZuweisenClick() {
    const int zeile = ZeitTabelle->currentRow();
    const int spalte = ZeitTabelle->currentColumn();
    if (zeile < 0 || spalte < 1) return;
    if (E_Uhr->isVisible() || spalte != 2) {
        const auto uhr = E_Uhr->wert();
        if (!uhr) return;
        if (!E_UhrExit()) {
            ui::weiseZurueck(E_Uhr, ui::kMeldungUhrzeit);
            return;
        }
        tabelle_.zellen[size_t(zeile)][size_t(spalte - 1)] = UhrzeitZelle(*uhr);
        SetzeKorrekturVermerk(tabelle_, zeile);
    } else {
        const auto pause = E_Sek->wert();
        if (!pause) return;
        if (!E_SekExit()) {
            ui::weiseZurueck(E_Sek, kMeldungPause);
            return;
        }
        const QString zelle = PauseZelle(*pause);
        const auto bereiche = ZeitTabelle->selectedRanges();
        int oben = zeile, unten = zeile;
        if (!bereiche.isEmpty()) {
            oben = bereiche[0].topRow();
            unten = bereiche[0].bottomRow();
        }
        for (int r = oben; r <= unten; ++r) {
            tabelle_.zellen[size_t(r)][1] = zelle;
            SetzeKorrekturVermerk(tabelle_, r);
        }
    }
    zeigeTabelle();
    LiesAngabenAusZeittabelle();
    ZeitTabelle->setFocus();
    SchalterZeitplanZuweisen->setEnabled(false);
    SchalterOK->setEnabled(true);
}

void TZeitplan_editieren::SchalterOKClick() {
    const int fehler = ErsterZeitplanFehler(tabelle_);
    // The marked rows are stored in any case; a faulty row keeps the dialog open.
    const QStringList nicht = SpeichereZeitplan(*meet_, tabelle_);
    zeigeTabelle();
    if (!nicht.isEmpty()) {
        // The rows another station changed keep the user's input; the dialog stays open.
        zeigeFehler(textSatzInzwischenGeaendert(QStringLiteral("Nicht gespeichert:\n") + nicht.join(u'\n')));
        return;
    }
    if (fehler < 0) {
        accept();
        return;
    }
    ZeigeMeldung(ZeitplanFehlertext(tabelle_, fehler), 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
    ZeitTabelle->setCurrentCell(fehler, 1);
    ZeitTabelle->setFocus();
}

void TZeitplan_editieren::HelpBtnClick() { ShowHelpPage(QStringLiteral("Zeitplan_editieren")); }

bool TZeitplan_editieren::eventFilter(QObject* o, QEvent* e) {
    if ((o == E_Uhr || o == E_Sek) && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            if (ui::verlasseFeld(static_cast<QWidget*>(o))) SchalterZeitplanZuweisen->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

bool OpenTimePlanEditor(Meet& meet, QWidget* parent) {
    TZeitplan_editieren d(meet, parent);
    d.Scalieren();
    return d.exec() == QDialog::Accepted;
}

} // namespace wellar
