#include "tjgwahl.h"
#include "satzzugriff.h"

#include "protokollinhalt.h"

#include "benannt.h"
#include "hinweis.h"
#include "scaling.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace wellar {

TJgWahl::TJgWahl(Meet& meet, QWidget* parent) : QDialog(parent), meet_(&meet) {
    setObjectName(QStringLiteral("JgWahl"));
    setWindowTitle(QStringLiteral("Jahrgänge"));
    auto* lay = new QVBoxLayout(this);
    Label1 = benannt(new QLabel(QStringLiteral("ausgewählte Jahrgänge werden in das Protokoll übernommen"), this), "Label1");
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    Label1->setStyleSheet(QStringLiteral("color: blue"));
    lay->addWidget(Label1);
    Jahrgaenge = benannt(new QListWidget(this), "Jahrgaenge");
    Jahrgaenge->setSelectionMode(QAbstractItemView::MultiSelection);
    Jahrgaenge->setFlow(QListView::TopToBottom);
    Jahrgaenge->setSortingEnabled(true);
    lay->addWidget(Jahrgaenge);
    auto* knoepfe = new QHBoxLayout;
    SchalterAlle = benannt(new QToolButton(this), "SchalterAlle");
    SchalterAlle->setText(QStringLiteral("alle"));
    SchalterAlle->setToolTip(QStringLiteral("alle"));
    SchalterInvertieren = benannt(new QToolButton(this), "SchalterInvertieren");
    SchalterInvertieren->setText(QStringLiteral("invertieren"));
    SchalterInvertieren->setToolTip(QStringLiteral("invertieren"));
    SchalterKeine = benannt(new QToolButton(this), "SchalterKeine");
    SchalterKeine->setText(QStringLiteral("keine"));
    SchalterKeine->setToolTip(QStringLiteral("keine"));
    SpeedAltersklasse = benannt(new QPushButton(QStringLiteral("AKs"), this), "SpeedAltersklasse");
    SpeedAltersklasse->setCheckable(true);
    SchalterOK = benannt(new QPushButton(QStringLiteral("&OK"), this), "SchalterOK");
    ui::setzeSchalterKind(SchalterOK, skOK);
    for (QWidget* w : {static_cast<QWidget*>(SchalterAlle), static_cast<QWidget*>(SchalterInvertieren),
                       static_cast<QWidget*>(SchalterKeine), static_cast<QWidget*>(SpeedAltersklasse),
                       static_cast<QWidget*>(SchalterOK)})
        knoepfe->addWidget(w);
    lay->addLayout(knoepfe);
    connect(SchalterAlle, &QToolButton::clicked, this, [this] { SchalterAlleClick(); });
    connect(SchalterInvertieren, &QToolButton::clicked, this, [this] { SchalterInvertierenClick(); });
    connect(SchalterKeine, &QToolButton::clicked, this, [this] { SchalterKeineClick(); });
    connect(Jahrgaenge, &QListWidget::itemSelectionChanged, this, [this] { JahrgaengeClick(); });
    connect(SpeedAltersklasse, &QPushButton::clicked, this, [this] { SpeedAltersklasseClick(); });
    connect(SchalterOK, &QPushButton::clicked, this, [this] {
        SchalterOKClick();
        accept();
    });
}

void TJgWahl::Scalieren() { ui::Scalieren(this); }

void TJgWahl::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormActivate();
}

void TJgWahl::FormActivate() {
    if (akGezeigt_) SpeedAltersklasseClick();
    // Every event of the sort's range, not only its first one: a year missing here
    // would silently drop its swimmers from the sorted protocol.
    const auto namenDatei = meet_->namenDatei();
    const Satzliste<Namensatz> namen(namenDatei.exists() ? namenDatei.readAll() : std::vector<Namensatz>{}, namenDatei.path());
    const int bis = std::min(bisWK, meet_->anzahlWettkaempfe());
    for (int wk = std::max(1, vonWK); wk <= bis; ++wk) {
        if (wk == vonWK) datum_ = meet_->wkTitelDatei().read(wk).Datum.text();
        const auto datei = meet_->eventFile<Meldesatz>(wkdateien::Meldung, wk);
        if (!datei.exists()) continue;
        const auto meldungen = datei.readAll();
        for (size_t i = 1; i < meldungen.size(); ++i) {
            const int n = meldungen[i].Name;
            // The years offered for a choice: a swimmer beyond Namen.DAT offers none (the
            // protocol itself names the file).
            if (n <= 0 || !namen.hat(n)) continue;
            const QString j = testJahr(namen.satz(n));
            const QString text = j == QStringLiteral("2101") ? QStringLiteral("ohne") : j;
            if (Jahrgaenge->findItems(text, Qt::MatchExactly).isEmpty()) Jahrgaenge->addItem(text);
        }
    }
    SchalterKeineClick();
}

void TJgWahl::SchalterAlleClick() {
    for (int i = 0; i < Jahrgaenge->count(); ++i) Jahrgaenge->item(i)->setSelected(true);
    SchalterOK->setEnabled(Jahrgaenge->count() > 0);
}

void TJgWahl::SchalterKeineClick() {
    for (int i = 0; i < Jahrgaenge->count(); ++i) Jahrgaenge->item(i)->setSelected(false);
    SchalterOK->setEnabled(false);
}

void TJgWahl::SchalterInvertierenClick() {
    for (int i = 0; i < Jahrgaenge->count(); ++i) Jahrgaenge->item(i)->setSelected(!Jahrgaenge->item(i)->isSelected());
    JahrgaengeClick();
}

void TJgWahl::JahrgaengeClick() { SchalterOK->setEnabled(!Jahrgaenge->selectedItems().isEmpty()); }

void TJgWahl::SpeedAltersklasseClick() {
    akGezeigt_ = !akGezeigt_;
    SpeedAltersklasse->setChecked(akGezeigt_);
    for (int i = 0; i < Jahrgaenge->count(); ++i) {
        QListWidgetItem* it = Jahrgaenge->item(i);
        const QString jahr = it->text().left(4);
        it->setText(akGezeigt_ ? jahr + QStringLiteral("  (") + AltersklasseFuerJahrgang(datum_, jahr) + QLatin1Char(')')
                               : jahr);
    }
}

void TJgWahl::SchalterOKClick() {
    if (akGezeigt_) SpeedAltersklasseClick();
}

bool TJgWahl::JgOK(const QString& jahr) const {
    for (int i = 0; i < Jahrgaenge->count(); ++i)
        if (Jahrgaenge->item(i)->text().left(4) == jahr) return Jahrgaenge->item(i)->isSelected();
    return false;
}

} // namespace wellar
