#include "twk_reihenfolge.h"

#include "benannt.h"
#include "dialoghelfer.h"
#include "eingabefelder.h"
#include "hinweis.h"
#include "meet.h"
#include "people/dateifehler.h"
#include "scaling.h"
#include "spaltenart.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace wellar::meet {

namespace {
const int kBreiten[WkReihenfolgeModell::kSpalten] = {45, 318, 75, 70, 180};
const char* const kKoepfe[WkReihenfolgeModell::kSpalten] = {" lfd. Nr.", " neue Wettkampffolge  (mit alter Wk-Nr.)",
                                                            " neue Wk-Nr.", " Abschnitt", " Klemmbrett"};
} // namespace

TWk_Reihenfolge::TWk_Reihenfolge(Meet& meet, QWidget* parent) : QDialog(parent), meet_(meet) {
    setObjectName(QStringLiteral("TWk_Reihenfolge"));
    setWindowTitle(QStringLiteral(" Wettkämpfe verschieben"));
    auto* haupt = new QVBoxLayout(this);
    Label1 = benannt(new QLabel(QStringLiteral("Ziehen Sie die bisherigen Wettkampf-Nummern via Drag&Drop in die neue Reihenfolge:"),
                                this),
                     "Label1");
    haupt->addWidget(Label1);
    auto* mitte = new QHBoxLayout;
    neueEinteilung = benannt(new QTableWidget(this), "neueEinteilung");
    neueEinteilung->setColumnCount(WkReihenfolgeModell::kSpalten);
    neueEinteilung->verticalHeader()->hide();
    neueEinteilung->setMinimumSize(760, 360);
    neueEinteilung->viewport()->installEventFilter(this);
    // The new number takes four characters, the section two digits: typed into their
    // cells as into fields of their kind (a letter in a section is refused, and so is
    // a key more than the cell takes). A section outside 1 to 99 would only keep OK
    // disabled: it is refused where it is typed, with the reason.
    ui::deklariereSpalte(neueEinteilung, 2, ui::Feldart::Text, 4);
    ui::deklariereSpalte(neueEinteilung, 3, ui::Feldart::Ganzzahl, 2, {}, [](QLineEdit* e) {
        const QString t = e->text().trimmed();
        if (t.isEmpty() || (t.toInt() >= 1 && t.toInt() <= 99)) return true;
        return ui::weiseZurueck(e, QStringLiteral("Bitte geben Sie als Abschnitt eine Zahl von 1 bis 99 ein !"));
    });
    mitte->addWidget(neueEinteilung, 1);
    auto* rechts = new QVBoxLayout;
    Label2 = benannt(new QLabel(this), "Label2");
    rechts->addWidget(Label2);
    auto* optionen = new QGroupBox(QStringLiteral(" gleichzeitig anpassen "), this);
    optionen->setObjectName(QStringLiteral("GruppeOptionen"));
    auto* ol = new QVBoxLayout(optionen);
    CheckSondertexte = benannt(new QCheckBox(QStringLiteral(" Sondertexte"), optionen), "CheckSondertexte");
    CheckRanglisten = benannt(new QCheckBox(QStringLiteral(" Ranglisten-Profile"), optionen), "CheckRanglisten");
    CheckMedaillenspiegel = benannt(new QCheckBox(QStringLiteral(" Medaillenspiegel-Profile"), optionen), "CheckMedaillenspiegel");
    for (auto* c : {CheckSondertexte, CheckRanglisten, CheckMedaillenspiegel}) {
        c->setChecked(true);
        ol->addWidget(c);
    }
    rechts->addWidget(optionen);
    auto* ok = new QGroupBox(QStringLiteral(" verschieben "), this);
    ok->setObjectName(QStringLiteral("GruppeOK"));
    auto* gl = new QVBoxLayout(ok);
    SchalterOK = benannt(new QPushButton(ok), "SchalterOK");
    SchalterAbbruch = benannt(new QPushButton(ok), "SchalterAbbruch");
    SchalterHilfe = benannt(new QPushButton(ok), "SchalterHilfe");
    ui::setzeSchalterKind(SchalterOK, skOK);
    ui::setzeSchalterKind(SchalterAbbruch, skAbbruch);
    ui::setzeSchalterKind(SchalterHilfe, skHilfe);
    for (auto* b : {SchalterOK, SchalterAbbruch, SchalterHilfe}) gl->addWidget(b);
    rechts->addWidget(ok);
    rechts->addStretch();
    mitte->addLayout(rechts);
    haupt->addLayout(mitte, 1);
    SchalterOK->setEnabled(false);

    connect(neueEinteilung, &QTableWidget::currentCellChanged, this, [this](int, int c) {
        neueEinteilung->setEditTriggers(c == 2 || c == 3 ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
        SetzeSchalterOK();
    });
    connect(neueEinteilung, &QTableWidget::cellChanged, this, [this](int r, int c) {
        if (c != 2 && c != 3) return;
        modell_.editiere(r + 1, c, neueEinteilung->item(r, c)->text());
        const QSignalBlocker sperre(neueEinteilung);
        neueEinteilung->item(r, c)->setText(modell_.zelle(r + 1, c));
        SetzeSchalterOK();
    });
    connect(SchalterOK, &QPushButton::clicked, this, [this] { ohneDateifehler([this] { SchalterOKClick(); }); });
    connect(SchalterAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(SchalterHilfe, &QPushButton::clicked, this, [] { ShowHelpPage(QStringLiteral("Wettkaempfe_verschieben")); });
}

void TWk_Reihenfolge::Scalieren() {
    ui::Scalieren(this);
    for (int c = 0; c < WkReihenfolgeModell::kSpalten; ++c) neueEinteilung->setColumnWidth(c, ui::skaliert(kBreiten[c]));
}

void TWk_Reihenfolge::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!aktiviert_) {
        aktiviert_ = true;
        ohneDateifehler([this] { FormActivate(); });
    }
}

void TWk_Reihenfolge::FormActivate() {
    QStringList koepfe;
    for (const char* k : kKoepfe) koepfe << QString::fromUtf8(k);
    neueEinteilung->setHorizontalHeaderLabels(koepfe);
    Label2->setText(QStringLiteral("Die Spalten\nzur neuen WK-Nr.\nund zum Abschnitt\nsind editierbar !"));
    modell_.lade(meet_.wkTitelDatei().readAll());
    zeigeModell();
    SetzeSchalterOK();
}

void TWk_Reihenfolge::zeigeModell() {
    const QSignalBlocker sperre(neueEinteilung);
    neueEinteilung->setRowCount(modell_.zeilen());
    for (int r = 1; r <= modell_.zeilen(); ++r)
        for (int c = 0; c < WkReihenfolgeModell::kSpalten; ++c) {
            // The event cell shows its visible part; the model keeps the hidden tail.
            const QString t = c == 1 || c == 4 ? modell_.zelle(r, c).left(200).trimmed() : modell_.zelle(r, c);
            auto* item = new QTableWidgetItem(t);
            // Only the new number and the section are typed into; the other cells
            // are moved by dragging and never open an editor, also where the cell is
            // reached while the one before was being edited.
            if (c != 2 && c != 3) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            if (c == 4) item->setBackground(QColor(128, 255, 128));
            neueEinteilung->setItem(r - 1, c, item);
        }
}

bool TWk_Reihenfolge::editiert() const {
    const int c = neueEinteilung->currentColumn();
    return neueEinteilung->currentRow() >= 0 && (c == 2 || c == 3);
}

void TWk_Reihenfolge::SetzeSchalterOK() { SchalterOK->setEnabled(modell_.SetzeSchalterOK(editiert())); }

void TWk_Reihenfolge::zieheZelle(int r0, int c0, int r1, int c1) {
    if (!modell_.ziehenErlaubt(r0, c0) || !modell_.ablegenErlaubt(r1, c1)) return;
    modell_.ziehe(r0, c0, r1, c1);
    zeigeModell();
    SetzeSchalterOK();
}

bool TWk_Reihenfolge::eventFilter(QObject* o, QEvent* e) {
    if (o == neueEinteilung->viewport() && (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease)) {
        const auto* m = static_cast<QMouseEvent*>(e);
        const QModelIndex i = neueEinteilung->indexAt(m->position().toPoint());
        if (e->type() == QEvent::MouseButtonPress) {
            SpalteStartfeld = ZeileStartfeld = -1;
            if (i.isValid() && modell_.ziehenErlaubt(i.row() + 1, i.column())) {
                SpalteStartfeld = i.column();
                ZeileStartfeld = i.row() + 1;
            }
        } else if (ZeileStartfeld > 0 && i.isValid() && (i.row() + 1 != ZeileStartfeld || i.column() != SpalteStartfeld)) {
            zieheZelle(ZeileStartfeld, SpalteStartfeld, i.row() + 1, i.column());
            SpalteStartfeld = ZeileStartfeld = -1;
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void TWk_Reihenfolge::SchalterOKClick() {
    if (ZeigeMeldung(QStringLiteral("Soll die Wettkampffolge\n\nu n w i e d e r b r i n g l i c h\n\ngeändert werden ?"), 2, 2,
                     skJa, skNein, 0, 0, 'C', 3, mrNein, false) != mrJa) {
        reject();
        return;
    }
    const Umnummerierung u = modell_.umnummerierung(
        CheckSondertexte->isChecked(), CheckRanglisten->isChecked(), CheckMedaillenspiegel->isChecked(), [] {
            ZeigeMeldung(QStringLiteral("Vor-, Zwischen- & Endlauf-Deklarationen\nwerden gelöscht\n\nund müssen von Hand neu gesetzt "
                                        "werden !"),
                         1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, true);
        });
    if (!nummeriereWettkaempfeUm(meet_, u)) {
        reject();
        return;
    }
    ZeigeMeldung(QStringLiteral("Die Wettkampffolge\n\nwurde geändert."), 1, 1, skOK, 0, 0, 0, 'I', 2, mrOK, false);
    accept();
}

} // namespace wellar::meet
