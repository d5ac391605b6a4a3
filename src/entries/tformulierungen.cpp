#include "tformulierungen.h"

#include "context.h"
#include "dialoghelfer.h"
#include "feldart.h"
#include "hinweis.h"
#include "recordfile.h"
#include "scaling.h"
#include "texte.h"

#include "print/druckauftrag.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace wellar {

namespace {

template <typename W>
W* benannt(W* w, const QString& name) {
    w->setObjectName(name);
    return w;
}

} // namespace

FormulierungsDruck& formulierungsDruck() {
    static FormulierungsDruck hook;
    return hook;
}

TFormulierungen::TFormulierungen(const ProgramContext& ctx, Druckauftraege* druck, QWidget* parent)
    : QDialog(parent), ctx_(ctx), druck_(druck) {
    setWindowTitle(QStringLiteral("Disqualifikations-Formulierungen"));
    auto* haupt = new QVBoxLayout(this);
    TabbedNotebook1 = benannt(new QTabWidget, QStringLiteral("TabbedNotebook1"));
    for (int n = 0; n < kFloskelListen; ++n) {
        const QString d = QString::number(n);
        auto* seite = new QWidget;
        auto* g = new QGridLayout(seite);
        Liste[size_t(n)] = benannt(new QListWidget, QStringLiteral("Liste") + d);
        Edit[size_t(n)] = benannt(new QLineEdit, QStringLiteral("Edit") + d);
        Edit[size_t(n)]->setMaxLength(250);
        ui::deklariereFeld(Edit[size_t(n)], ui::Textart::Text);
        hinzufuegen[size_t(n)] = benannt(new QPushButton(QStringLiteral("hinzufügen")), QStringLiteral("hinzufuegen") + d);
        aendern[size_t(n)] = benannt(new QPushButton(QStringLiteral("ändern")), QStringLiteral("aendern") + d);
        loeschen[size_t(n)] = benannt(new QPushButton(QStringLiteral("löschen")), QStringLiteral("loeschen") + d);
        g->addWidget(Liste[size_t(n)], 0, 0, 1, 3);
        g->addWidget(Edit[size_t(n)], 1, 0, 1, 3);
        g->addWidget(hinzufuegen[size_t(n)], 2, 0);
        g->addWidget(aendern[size_t(n)], 2, 1);
        g->addWidget(loeschen[size_t(n)], 2, 2);
        TabbedNotebook1->addTab(seite, floskelSeite(n));
        connect(Edit[size_t(n)], &QLineEdit::textChanged, this, [this, n] { EditClick(n); });
        connect(Liste[size_t(n)], &QListWidget::itemClicked, this, [this, n] { ListeClick(n); });
        connect(Liste[size_t(n)], &QListWidget::currentRowChanged, this, [this] { SetzeSchalterOK(); });
        connect(hinzufuegen[size_t(n)], &QPushButton::clicked, this, [this, n] { hinzufuegenClick(n); });
        connect(aendern[size_t(n)], &QPushButton::clicked, this, [this, n] { aendernClick(n); });
        connect(loeschen[size_t(n)], &QPushButton::clicked, this, [this, n] { loeschenClick(n); });
    }
    haupt->addWidget(TabbedNotebook1);
    auto* unten = new QHBoxLayout;
    SchalterOK = benannt(new QPushButton(QStringLiteral("&wählen")), QStringLiteral("SchalterOK"));
    SchalterAbbruch = benannt(new QPushButton(QStringLiteral("&Ende")), QStringLiteral("SchalterAbbruch"));
    HelpBtn = benannt(new QPushButton(QStringLiteral("&Hilfe")), QStringLiteral("HelpBtn"));
    ui::setzeSchalterKind(HelpBtn, skHilfe);
    SchalterAusdruck = benannt(new QPushButton(QStringLiteral("&drucken")), QStringLiteral("SchalterAusdruck"));
    SchalterAusdruckPKF = benannt(new QPushButton(QStringLiteral("drucken\n&PKF")), QStringLiteral("SchalterAusdruckPKF"));
    for (QPushButton* b : {SchalterOK, SchalterAbbruch, HelpBtn, SchalterAusdruck, SchalterAusdruckPKF}) {
        b->setAutoDefault(false);
        unten->addWidget(b);
    }
    haupt->addLayout(unten);
    connect(TabbedNotebook1, &QTabWidget::currentChanged, this, [this] { SetzeSchalterOK(); });
    connect(SchalterOK, &QPushButton::clicked, this, &TFormulierungen::SchalterOKClick);
    connect(SchalterAbbruch, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpPage(QStringLiteral("Disqualifikations_Formulierungen")); });
    connect(SchalterAusdruck, &QPushButton::clicked, this, [this] { SchalterAusdruckClick(false); });
    connect(SchalterAusdruckPKF, &QPushButton::clicked, this, [this] { SchalterAusdruckClick(true); });
}

void TFormulierungen::Scalieren() {
    ui::Scalieren(this);
    TabbedNotebook1->tabBar()->setFont(font());
    for (QPushButton* b : {SchalterAusdruck, SchalterAusdruckPKF}) ui::ladeSchalterBild(b, ui::viewSizeDatei(QStringLiteral("printer.bmp")));
    ui::LoadButtonGlyph(HelpBtn);
}

void TFormulierungen::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) FormActivate();
}

void TFormulierungen::FormActivate() {
    Uebergabe.clear();
    geladen_ = false;
    FloskelListen l;
    try {
        FloskelDatei = floskelDatei(ctx_);
        l = leseFloskeln(FloskelDatei);
        gelesen_ = l;
        geladen_ = true;
    } catch (const MeetIoError& f) {
        zeigeFehler(f.meldung());
    }
    for (int n = 0; n < kFloskelListen; ++n) {
        setzeListe(n, l[size_t(n)], -1);
        Edit[size_t(n)]->blockSignals(true);
        Edit[size_t(n)]->clear();
        Edit[size_t(n)]->blockSignals(false);
        for (QPushButton* b : {hinzufuegen[size_t(n)], aendern[size_t(n)], loeschen[size_t(n)]}) b->setEnabled(false);
    }
    if (!druck_ && formulierungsDruck()) druck_ = formulierungsDruck()();
    const bool sammeln = druck_ && druck_->sammeln && druck_->sammeln();
    SchalterAusdruck->setEnabled(druck_ && geladen_ && !sammeln);
    SchalterAusdruckPKF->setEnabled(druck_ && geladen_);
    SetzeSchalterOK();
}

void TFormulierungen::setzeListe(int n, const QStringList& l, int auswahl) {
    QListWidget* liste = Liste[size_t(n)];
    liste->blockSignals(true);
    liste->clear();
    liste->addItems(l);
    liste->setCurrentRow(auswahl);
    if (auswahl < 0) liste->clearSelection();
    liste->blockSignals(false);
}

FloskelListen TFormulierungen::listen() const {
    FloskelListen l;
    for (int n = 0; n < kFloskelListen; ++n)
        for (int i = 0; i < Liste[size_t(n)]->count(); ++i) l[size_t(n)] << Liste[size_t(n)]->item(i)->text();
    return l;
}

void TFormulierungen::SetzeSchalterOK() {
    const int n = TabbedNotebook1->currentIndex();
    SchalterOK->setEnabled(n >= 0 && Liste[size_t(n)]->currentRow() >= 0 && !Liste[size_t(n)]->selectedItems().isEmpty());
}

void TFormulierungen::EditClick(int n) {
    for (QPushButton* b : {hinzufuegen[size_t(n)], aendern[size_t(n)], loeschen[size_t(n)]}) b->setEnabled(false);
    const QString text = TrimBlanks(Edit[size_t(n)]->text());
    const bool gewaehlt = Liste[size_t(n)]->currentRow() >= 0;
    if (findeFloskel(listen()[size_t(n)], text) < 0) {
        hinzufuegen[size_t(n)]->setEnabled(true);
        aendern[size_t(n)]->setEnabled(gewaehlt);
    } else {
        loeschen[size_t(n)]->setEnabled(gewaehlt);
    }
}

void TFormulierungen::ListeClick(int n) {
    if (QListWidgetItem* i = Liste[size_t(n)]->currentItem()) Edit[size_t(n)]->setText(i->text());
    SetzeSchalterOK();
}

void TFormulierungen::hinzufuegenClick(int n) {
    const QString text = TrimBlanks(Edit[size_t(n)]->text());
    Edit[size_t(n)]->setText(text);
    if (!Pruefung(text)) return;
    QStringList l = listen()[size_t(n)];
    if (findeFloskel(l, text) < 0) l << text;
    sortiereFloskeln(l);
    setzeListe(n, l, findeFloskel(l, text));
    Edit[size_t(n)]->clear();
    ListeClick(n);
}

void TFormulierungen::aendernClick(int n) {
    const QString text = TrimBlanks(Edit[size_t(n)]->text());
    Edit[size_t(n)]->setText(text);
    if (!Pruefung(text)) return;
    const int zeile = Liste[size_t(n)]->currentRow();
    if (zeile < 0) return;
    Liste[size_t(n)]->item(zeile)->setText(text);
    Liste[size_t(n)]->setCurrentRow(zeile);
    Edit[size_t(n)]->clear();
    ListeClick(n);
}

void TFormulierungen::loeschenClick(int n) {
    const int zeile = Liste[size_t(n)]->currentRow();
    if (zeile >= 0) delete Liste[size_t(n)]->takeItem(zeile);
    Liste[size_t(n)]->setCurrentRow(-1);
    Liste[size_t(n)]->clearSelection();
    Edit[size_t(n)]->clear();
    SetzeSchalterOK();
}

void TFormulierungen::SchalterOKClick() {
    const int n = TabbedNotebook1->currentIndex();
    QListWidgetItem* i = n >= 0 ? Liste[size_t(n)]->currentItem() : nullptr;
    Uebergabe = i ? QString::number(n) + u'#' + i->text() : QString();
    done(QDialog::Accepted);
}

bool TFormulierungen::FormulierungenSpeichern() {
    if (!geladen_) return true;
    try {
        const FloskelListen l = listen();
        speichereFloskelAenderungen(FloskelDatei, gelesen_, l);
        gelesen_ = l;
        return true;
    } catch (const MeetIoError& f) {
        return ZeigeMeldung(f.meldung() + QStringLiteral("\n\nDie Disqualifikations-Formulierungen wurden n i c h t "
                                                         "gespeichert.\n\nTrotzdem schließen ?"),
                            2, 2, skJa, skNein, 0, 0, 'E', 3, mrNein, true) == mrJa;
    }
}

void TFormulierungen::done(int r) {
    // The file always matches what the dialog showed last.
    if (!FormulierungenSpeichern()) return;
    QDialog::done(r);
}

void TFormulierungen::SchalterAusdruckClick(bool pkf) {
    if (!druck_) return;
    try {
        const FloskelListen l = listen();
        speichereFloskelAenderungen(FloskelDatei, gelesen_, l);
        gelesen_ = l;
    } catch (const MeetIoError& f) {
        zeigeFehler(f.meldung());
        return;
    }
    const QString drucker = aktuellerDrucker().printerName().left(70);
    if (ZeigeMeldung(QStringLiteral("Die aktuellen Disqualifikations-Formulierungen\nwerden auf\n\n") + drucker +
                         QStringLiteral("  (") + drucker + QStringLiteral(")\n\nausgedruckt."),
                     2, 1, skJa, skNein, 0, 0, 'I', 2, mrJa, false) != mrJa)
        return;
    DruckeFormulierungen(*druck_, listen(), pkf);
}

} // namespace wellar
