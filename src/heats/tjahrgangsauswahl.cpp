#include "tjahrgangsauswahl.h"
#include "feldart.h"

#include "setzen.h"

#include "dialoghelfer.h"
#include "scaling.h"
#include "tablistbox.h"
#include "wktitel.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace wellar {

namespace {
constexpr int kJahrRolle = Qt::UserRole + 1;
constexpr int kAnzahlRolle = Qt::UserRole + 2;
} // namespace

TJahrgangsauswahl::TJahrgangsauswahl(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TJahrgangsauswahl"));
    setWindowTitle(QStringLiteral("Jahrgangsauswahl"));
    auto* haupt = new QVBoxLayout(this);
    WkNr = new QLabel(this);
    WkNr->setObjectName(QStringLiteral("WkNr"));
    haupt->addWidget(WkNr);
    auto* mitte = new QHBoxLayout;
    Liste = new TTabListBox(this);
    Liste->setObjectName(QStringLiteral("Liste"));
    Liste->setSelectionMode(QAbstractItemView::MultiSelection);
    mitte->addWidget(Liste, 1);
    auto* knoepfe = new QVBoxLayout;
    auto knopf = [&](QToolButton*& b, const char* name, const char* hint) {
        b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(QString::fromUtf8(hint));
        knoepfe->addWidget(b);
    };
    knopf(SchalterAlle, "SchalterAlle", "alle");
    knopf(SchalterInvertieren, "SchalterInvertieren", "invertieren");
    knopf(SchalterKeine, "SchalterKeine", "keine");
    knoepfe->addStretch();
    mitte->addLayout(knoepfe);
    haupt->addLayout(mitte);
    AnzeigeJ = new QLabel(this);
    AnzeigeJ->setObjectName(QStringLiteral("AnzeigeJ"));
    AnzeigeM = new QLabel(this);
    AnzeigeM->setObjectName(QStringLiteral("AnzeigeM"));
    haupt->addWidget(AnzeigeJ);
    haupt->addWidget(AnzeigeM);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setPlainText(QStringLiteral("Ausgewählte Jahrgänge werden zur\nnächsten Gruppe zusammengefaßt."));
    Memo1->setMaximumHeight(50);
    haupt->addWidget(Memo1);
    auto* gruppe = new QGroupBox(QStringLiteral(" Auswahl "), this);
    auto* zeile = new QHBoxLayout(gruppe);
    SchalterOK = new QPushButton(QStringLiteral("&OK"), gruppe);
    SchalterOK->setObjectName(QStringLiteral("SchalterOK"));
    SchalterAbbruch = new QPushButton(QStringLiteral("&Abbruch"), gruppe);
    SchalterAbbruch->setObjectName(QStringLiteral("SchalterAbbruch"));
    HelpBtn = new QPushButton(QStringLiteral("&Hilfe"), gruppe);
    HelpBtn->setObjectName(QStringLiteral("HelpBtn"));
    zeile->addWidget(SchalterOK);
    zeile->addWidget(SchalterAbbruch);
    zeile->addWidget(HelpBtn);
    haupt->addWidget(gruppe);

    connect(Liste, &QListWidget::itemSelectionChanged, this, [this] { Zaehlen(); });
    connect(SchalterAlle, &QToolButton::clicked, this, [this] { SchalterAlleClick(); });
    connect(SchalterInvertieren, &QToolButton::clicked, this, [this] { SchalterInvertierenClick(); });
    connect(SchalterKeine, &QToolButton::clicked, this, [this] { SchalterKeineClick(); });
    connect(SchalterOK, &QPushButton::clicked, this, [this] {
        SchalterOKClick();
        done(QDialog::Accepted);
    });
    connect(SchalterAbbruch, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpPage(QStringLiteral("Sortieren_von_Jahrgangsgruppen")); });
}

void TJahrgangsauswahl::Scalieren() {
    ui::Scalieren(this);
    ui::LoadButtonGlyph(SchalterAlle);
    ui::LoadButtonGlyph(SchalterInvertieren);
    ui::LoadButtonGlyph(SchalterKeine);
}

void TJahrgangsauswahl::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormActivate();
}

void TJahrgangsauswahl::FormActivate() {
    QString text = QStringLiteral("noch nicht sortierte Jahrgänge von WK ");
    if (lauf) {
        text += GetEventNumberText(lauf->meet(), lauf->aktuellerWk());
        if (lauf->handicaptrennung() && aktHandicap >= 0) {
            const auto klassen = lauf->meet().schadenDatei();
            QString name;
            if (klassen.exists() && aktHandicap < klassen.count()) name = klassen.read(aktHandicap).trimmed();
            text += QStringLiteral("     [ Handicap: ") + name + QStringLiteral(" ]");
        }
    }
    WkNr->setText(text);
    Liste->SetTabStops({60});
    SetzeJgListe();
    viaSchalterOK = false;
}

void TJahrgangsauswahl::SetzeJgListe() {
    Liste->clear();
    auto zeile = [&](const QString& jahr, int index, int anzahl) {
        auto* item = new QListWidgetItem(jahr + QLatin1Char('\t') + QStringLiteral("(%1)").arg(anzahl), Liste);
        item->setData(kJahrRolle, index);
        item->setData(kAnzahlRolle, anzahl);
    };
    if (lauf) {
        if (lauf->zaehler[kJgOhne] != 0) zeile(QStringLiteral("ohne"), kJgOhne, lauf->zaehler[kJgOhne]);
        for (int i = 0; i <= kJgUndJuenger; ++i)
            if (lauf->zaehler[size_t(i)] != 0) zeile(QString::number(i + 1900), i, lauf->zaehler[size_t(i)]);
    }
    AnzeigeJ->setText(QStringLiteral("0 Jahrgänge mit"));
    AnzeigeM->setText(QStringLiteral("0 Meldungen ausgewählt"));
    SchalterOK->setEnabled(false);
    SchalterAbbruch->setDefault(true);
}

int TJahrgangsauswahl::AnzahlEffektiveMeldungen() const {
    int m = 0;
    for (const QListWidgetItem* item : Liste->selectedItems()) m += item->data(kAnzahlRolle).toInt();
    return m;
}

void TJahrgangsauswahl::Zaehlen() {
    const int n = int(Liste->selectedItems().size());
    const int m = AnzahlEffektiveMeldungen();
    AnzeigeJ->setText(QString::number(n) + (n == 1 ? QStringLiteral(" Jahrgang mit") : QStringLiteral(" Jahrgänge mit")));
    AnzeigeM->setText(QString::number(m) +
                      (m == 1 ? QStringLiteral(" Meldung ausgewählt") : QStringLiteral(" Meldungen ausgewählt")));
    SchalterOK->setEnabled(m > 0);
    SchalterOK->setDefault(m > 0);
    SchalterAbbruch->setDefault(m <= 0);
}

void TJahrgangsauswahl::SchalterAlleClick() {
    ui::waehleAlleZeilen(Liste);
    Zaehlen();
}

void TJahrgangsauswahl::SchalterInvertierenClick() {
    for (int i = 0; i < Liste->count(); ++i) Liste->item(i)->setSelected(!Liste->item(i)->isSelected());
    Zaehlen();
}

void TJahrgangsauswahl::SchalterKeineClick() {
    Liste->clearSelection();
    Zaehlen();
}

void TJahrgangsauswahl::SchalterOKClick() {
    if (!lauf || AnzahlEffektiveMeldungen() <= 0) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::vector<int> jahre;
    for (int i = 0; i < Liste->count(); ++i)
        if (Liste->item(i)->isSelected()) jahre.push_back(Liste->item(i)->data(kJahrRolle).toInt());
    lauf->seedeJahrgaenge(jahre, aktHandicap);
    QApplication::restoreOverrideCursor();
    if (lauf->restlicheJahrgaenge() > 0) {
        viaSchalterOK = true;
        SetzeJgListe();
    }
}

void TJahrgangsauswahl::done(int r) {
    if (viaSchalterOK) {
        viaSchalterOK = false;
        return;
    }
    QDialog::done(r);
}

} // namespace wellar
