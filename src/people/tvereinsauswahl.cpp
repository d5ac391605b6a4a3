#include "tvereinsauswahl.h"

#include "benannt.h"
#include "hinweis.h"
#include "meet.h"
#include "scaling.h"
#include "tablistbox.h"
#include "vereinsauswahl.h"
#include "vereinsfilter.h"

#include <QCollator>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace wellar {

namespace {

const QStringList kStandardMemo = {QStringLiteral("Ausgewählte Vereine"), QStringLiteral("werden für die"),
                                   QStringLiteral("Ranglisten-Exportdatei"), QStringLiteral("berücksichtigt.")};

} // namespace

TVereinsauswahl::TVereinsauswahl(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TVereinsauswahl"));
    setWindowTitle(QStringLiteral("Vereinsauswahl"));
    auto* haupt = new QHBoxLayout(this);

    GruppeVereine = benannt(new QGroupBox(QStringLiteral(" Vereine "), this), "GruppeVereine");
    auto* gl = new QVBoxLayout(GruppeVereine);
    Vereinsliste = benannt(new TTabListBox(GruppeVereine), "Vereinsliste");
    Vereinsliste->setSelectionMode(QAbstractItemView::MultiSelection);
    Vereinsliste->setMinimumSize(260, 280);
    gl->addWidget(Vereinsliste);
    auto* zeile = new QHBoxLayout;
    const auto knopf = [this](const char* name, const char* hinweis) {
        auto* b = benannt(new QToolButton(GruppeVereine), name);
        b->setToolTip(QString::fromUtf8(hinweis));
        b->setText(QString::fromUtf8(hinweis));
        return b;
    };
    SchalterAlleVereine = knopf("SchalterAlleVereine", "alle");
    SchalterInvertierenVereine = knopf("SchalterInvertierenVereine", "invertieren");
    SchalterKeineVereine = knopf("SchalterKeineVereine", "keine");
    Ausgewaehlt = benannt(new QLabel(QStringLiteral("( 0 ausgewählt )"), GruppeVereine), "Ausgewaehlt");
    zeile->addWidget(SchalterAlleVereine);
    zeile->addWidget(SchalterInvertierenVereine);
    zeile->addWidget(SchalterKeineVereine);
    zeile->addStretch();
    zeile->addWidget(Ausgewaehlt);
    gl->addLayout(zeile);
    haupt->addWidget(GruppeVereine, 1);

    auto* rechts = new QVBoxLayout;
    RahmenAchtung = benannt(new QFrame(this), "RahmenAchtung");
    RahmenAchtung->setAutoFillBackground(true);
    QPalette rot = RahmenAchtung->palette();
    rot.setColor(QPalette::Window, Qt::red);
    RahmenAchtung->setPalette(rot);
    auto* rl = new QVBoxLayout(RahmenAchtung);
    Memo1 = benannt(new QPlainTextEdit(RahmenAchtung), "Memo1");
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setFixedHeight(Memo1->fontMetrics().lineSpacing() * 4 + 2 * int(Memo1->document()->documentMargin()) +
                          2 * Memo1->frameWidth());
    rl->addWidget(Memo1);
    rechts->addWidget(RahmenAchtung);
    rechts->addStretch();
    auto* auswahl = benannt(new QGroupBox(QStringLiteral(" Auswahl "), this), "GruppeAuswahl");
    auto* al = new QVBoxLayout(auswahl);
    SchalterOK = benannt(new QPushButton(QStringLiteral("&OK"), auswahl), "SchalterOK");
    SchalterAbbruch = benannt(new QPushButton(QStringLiteral("&Abbruch"), auswahl), "SchalterAbbruch");
    ui::setzeSchalterKind(SchalterOK, skOK);
    ui::setzeSchalterKind(SchalterAbbruch, skAbbruch);
    al->addWidget(SchalterOK);
    al->addWidget(SchalterAbbruch);
    rechts->addWidget(auswahl);
    haupt->addLayout(rechts);

    aktVereinsliste = benannt(new TTabListBox(this), "aktVereinsliste");
    aktVereinsliste->setSelectionMode(QAbstractItemView::MultiSelection);
    aktVereinsliste->hide();

    setzeMemo(kStandardMemo);

    connect(SchalterAlleVereine, &QToolButton::clicked, this, &TVereinsauswahl::SchalterAlleVereineClick);
    connect(SchalterInvertierenVereine, &QToolButton::clicked, this, &TVereinsauswahl::SchalterInvertierenVereineClick);
    connect(SchalterKeineVereine, &QToolButton::clicked, this, &TVereinsauswahl::SchalterKeineVereineClick);
    connect(Vereinsliste, &QListWidget::itemSelectionChanged, this, &TVereinsauswahl::VereinslisteClick);
    connect(SchalterOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(SchalterAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    SetzeAuswahlAnzeige();
}

void TVereinsauswahl::Scalieren() {
    ui::Scalieren(this);
    const std::pair<QToolButton*, const char*> bilder[] = {
        {SchalterAlleVereine, "all.bmp"}, {SchalterInvertierenVereine, "swap.bmp"}, {SchalterKeineVereine, "no.bmp"}};
    for (const auto& [b, datei] : bilder) {
        const QString pfad = ui::viewSizeDatei(QString::fromLatin1(datei));
        if (!pfad.isEmpty() && ui::ladeSchalterBild(b, pfad)) b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
    if (!Mehrfachauswahl) {
        for (QWidget* w : {static_cast<QWidget*>(SchalterAlleVereine), static_cast<QWidget*>(SchalterInvertierenVereine),
                           static_cast<QWidget*>(SchalterKeineVereine), static_cast<QWidget*>(Ausgewaehlt)})
            w->hide();
        Vereinsliste->setSelectionMode(QAbstractItemView::SingleSelection);
        Vereinsliste->clearSelection();
    }
    SetzeAuswahlAnzeige();
}

void TVereinsauswahl::fuelleVereinsliste(const QStringList& zeilen) {
    QStringList sortiert = zeilen;
    QCollator c(QLocale(QLocale::German, QLocale::Germany));
    c.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(sortiert.begin(), sortiert.end(), [&c](const QString& a, const QString& b) { return c.compare(a, b) < 0; });
    const QSignalBlocker still(Vereinsliste);
    Vereinsliste->clear();
    Vereinsliste->addItems(sortiert);
    Vereinsliste->SetTabStops({vereinsTabStopp()});
    SetzeAuswahlAnzeige();
}

void TVereinsauswahl::setzeMemo(const QStringList& zeilen) {
    Memo1->setPlainText(zeilen.join(QLatin1Char('\n')));
    for (QTextBlock b = Memo1->document()->begin(); b.isValid(); b = b.next()) {
        QTextCursor cur(b);
        QTextBlockFormat f = b.blockFormat();
        f.setAlignment(Qt::AlignHCenter);
        cur.setBlockFormat(f);
    }
}

void TVereinsauswahl::SchalterAlleVereineClick() {
    if (Vereinsliste->selectionMode() == QAbstractItemView::SingleSelection) return;
    const QSignalBlocker still(Vereinsliste);
    for (int i = 0; i < Vereinsliste->count(); ++i) Vereinsliste->item(i)->setSelected(true);
    SetzeAuswahlAnzeige();
}

void TVereinsauswahl::SchalterInvertierenVereineClick() {
    if (Vereinsliste->selectionMode() == QAbstractItemView::SingleSelection) return;
    const QSignalBlocker still(Vereinsliste);
    for (int i = 0; i < Vereinsliste->count(); ++i) Vereinsliste->item(i)->setSelected(!Vereinsliste->item(i)->isSelected());
    SetzeAuswahlAnzeige();
}

void TVereinsauswahl::SchalterKeineVereineClick() {
    const QSignalBlocker still(Vereinsliste);
    Vereinsliste->clearSelection();
    SetzeAuswahlAnzeige();
}

void TVereinsauswahl::VereinslisteClick() { SetzeAuswahlAnzeige(); }

void TVereinsauswahl::SetzeAuswahlAnzeige() {
    const int n = int(Vereinsliste->selectedItems().size());
    if (Vereinsliste->selectionMode() != QAbstractItemView::SingleSelection)
        Ausgewaehlt->setText(QStringLiteral("( %1 ausgewählt )").arg(n));
    SchalterOK->setEnabled(n > 0);
    SchalterOK->setDefault(n > 0);
    SchalterAbbruch->setDefault(n == 0);
}

void TVereinsauswahl::uebernimmAuswahl() {
    aktVereinsliste->clear();
    for (int i = 0; i < Vereinsliste->count(); ++i) {
        auto* item = new QListWidgetItem(Vereinsliste->item(i)->text(), aktVereinsliste);
        item->setSelected(Vereinsliste->item(i)->isSelected());
    }
}

bool TVereinsauswahl::VereinAusgewaehlt(int verein) const {
    for (int i = 0; i < aktVereinsliste->count(); ++i)
        if (vereinsNummer(aktVereinsliste->item(i)->text()) == verein) return aktVereinsliste->item(i)->isSelected();
    return false;
}

std::vector<int> TVereinsauswahl::gewaehlteVereine() const {
    std::vector<int> out;
    for (int i = 0; i < Vereinsliste->count(); ++i) {
        const QListWidgetItem* item = Vereinsliste->item(i);
        const int nr = vereinsNummer(item->text());
        if (item->isSelected() && nr > 0) out.push_back(nr);
    }
    return out;
}

std::optional<std::vector<int>> waehleVereine(const Meet& meet, QWidget* parent, const Vereinswahl& wahl,
                                              bool gefiltert) {
    TVereinsauswahl d(parent);
    d.Mehrfachauswahl = wahl.mehrfach;
    d.Scalieren();
    d.fuelleVereinsliste(vereinsZeilen(meet, [gefiltert](const Vereinssatz& v, int) {
        return !gefiltert || FilterPruefung(v.Verband.text());
    }));
    if (!wahl.memo.isEmpty()) d.setzeMemo(wahl.memo);
    if (wahl.alleVorgewaehlt) d.SchalterAlleVereineClick();
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    return d.gewaehlteVereine();
}

} // namespace wellar
