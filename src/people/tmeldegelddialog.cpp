#include "tmeldegelddialog.h"
#include "weisserdialog.h"
#include "feldart.h"

#include "benannt.h"
#include "dateifehler.h"
#include "dialoghelfer.h"
#include "eingabefelder.h"
#include "hinweis.h"
#include "meet.h"
#include "meldegeldwerte.h"
#include "satzrueckschrieb.h"
#include "scaling.h"
#include "tablistbox.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QToolButton>

namespace wellar {

namespace {

// Digits of cents while the field is typed: at most 99,99 per event, 999,99 flat.
const QString kMaskeEuro = QStringLiteral("0009;1;_");
const QString kMaskePauschale = QStringLiteral("00099;1;_");
constexpr int kZiffernEuro = 4;
constexpr int kZiffernPauschale = 5;

QToolButton* werkzeug(QWidget* eltern, const char* name, const QString& hinweis, int x, int y) {
    auto* k = benannt(new QToolButton(eltern), name);
    k->setToolTip(hinweis);
    k->setText(hinweis.left(1));
    k->setGeometry(x, y, 25, 25);
    return k;
}

QPushButton* knopf(QWidget* eltern, const char* name, int kind, const QString& text, int x, int y) {
    auto* k = benannt(new QPushButton(eltern), name);
    ui::setzeSchalterKind(k, kind);
    if (!text.isEmpty()) k->setText(text);
    k->setGeometry(x, y, 73, 31);
    return k;
}

void beginneEingabe(QLineEdit* feld, const QString& maske, int ziffern) {
    ui::zeigeZiffern(feld, maske, MeldegeldZiffern(feld->text().left(8), ziffern));
    feld->setCursorPosition(0);
}

void beendeEingabe(QLineEdit* feld) {
    feld->setText(MeldegeldAusZiffern(ui::nimmZiffern(feld).trimmed()));
}

} // namespace

TMeldegeldDialog::TMeldegeldDialog(Meet& meet, QWidget* parent) : QDialog(parent), meet_(meet) {
    setObjectName(QStringLiteral("MeldegeldDialog"));
    setWindowTitle(QStringLiteral("Meldegeld"));
    gestalteWeissenDialog(this, 417, 345);

    GruppeWK = benannt(new QGroupBox(this), "GruppeWK");
    GruppeWK->setGeometry(8, 8, 281, 329);
    WkListe = benannt(new TTabListBox(GruppeWK), "WkListe");
    WkListe->setGeometry(8, 16, 233, 233);
    WkListe->setSelectionMode(QAbstractItemView::ExtendedSelection);
    SchalterNochmal = werkzeug(GruppeWK, "SchalterNochmal", QStringLiteral("rückgängig"), 248, 16);
    SchalterAlle = werkzeug(GruppeWK, "SchalterAlle", QStringLiteral("alle"), 248, 56);
    SchalterInvertieren = werkzeug(GruppeWK, "SchalterInvertieren", QStringLiteral("invertieren"), 248, 88);
    SchalterKeine = werkzeug(GruppeWK, "SchalterKeine", QStringLiteral("keine"), 248, 120);
    SchalterEinzel = werkzeug(GruppeWK, "SchalterEinzel", QStringLiteral("Einzel-WK"), 248, 160);
    SchalterStaffel = werkzeug(GruppeWK, "SchalterStaffel", QStringLiteral("Staffel-WK"), 248, 192);
    LabelWK = benannt(new QLabel(QStringLiteral("&Meldegeld:"), GruppeWK), "LabelWK");
    LabelWK->setGeometry(8, 264, 73, 16);
    EditEuro = benannt(new ui::Wertfeld(QStringLiteral("0,00"), GruppeWK), "EditEuro");
    EditEuro->setGeometry(88, 260, 65, 22);
    EditEuro->setAlignment(Qt::AlignRight);
    LabelWK->setBuddy(EditEuro);
    SchalterZuweisen = benannt(new QPushButton(QStringLiteral(" &zuweisen"), GruppeWK), "SchalterZuweisen");
    SchalterZuweisen->setGeometry(168, 258, 89, 25);
    Label2 = benannt(new QLabel(QStringLiteral("&Pauschale:"), this), "Label2");
    Label2->setGeometry(304, 24, 89, 16);
    EditPauschale = benannt(new ui::Wertfeld(QStringLiteral("0,00"), this), "EditPauschale");
    EditPauschale->setGeometry(304, 44, 81, 22);
    EditPauschale->setAlignment(Qt::AlignRight);
    Label2->setBuddy(EditPauschale);

    GruppeOK = benannt(new QGroupBox(QStringLiteral(" Meldegeld "), this), "GruppeOK");
    GruppeOK->setGeometry(304, 176, 105, 161);
    SchalterOK = knopf(GruppeOK, "SchalterOK", skOK, QStringLiteral("&OK"), 16, 20);
    SchalterAbbruch = knopf(GruppeOK, "SchalterAbbruch", skAbbruch, QStringLiteral("&Abbruch"), 16, 64);
    HelpBtn = knopf(GruppeOK, "HelpBtn", skHilfe, QString(), 16, 108);
    SchalterOK->setDefault(true);

    // Entered in any way, the amount becomes its digits under the mask, selected;
    // left in any way (OK and "zuweisen" included), the cents get their comma.
    // A field entered again before its leave step ran keeps its digits.
    ui::mitFeldschritten(
        EditEuro, [this] { if (EditEuro->inputMask().isEmpty()) EditEuroEnter(); },
        [this] {
            EditEuroExit();
            return true;
        });
    ui::mitFeldschritten(
        EditPauschale, [this] { if (EditPauschale->inputMask().isEmpty()) EditPauschaleEnter(); },
        [this] {
            EditPauschaleExit();
            return true;
        });
    ui::deklariereFeld(EditEuro, ui::Feldart::Betrag);
    ui::nichtBehalten(EditEuro, QStringLiteral("der Betrag geht mit \"zuweisen\" an die gewählten Wettkämpfe"));
    ui::deklariereFeld(EditPauschale, ui::Feldart::Betrag);
    connect(WkListe, &QListWidget::itemSelectionChanged, this, &TMeldegeldDialog::WkListeAltClick);
    connect(SchalterZuweisen, &QPushButton::clicked, this, &TMeldegeldDialog::SchalterZuweisenClick);
    connect(SchalterAlle, &QToolButton::clicked, this, &TMeldegeldDialog::SchalterAlleClick);
    connect(SchalterKeine, &QToolButton::clicked, this, &TMeldegeldDialog::SchalterKeineClick);
    connect(SchalterInvertieren, &QToolButton::clicked, this, &TMeldegeldDialog::SchalterInvertierenClick);
    connect(SchalterEinzel, &QToolButton::clicked, this, &TMeldegeldDialog::SchalterEinzelClick);
    connect(SchalterStaffel, &QToolButton::clicked, this, &TMeldegeldDialog::SchalterStaffelClick);
    connect(SchalterNochmal, &QToolButton::clicked, this, &TMeldegeldDialog::SchalterNochmalClick);
    connect(SchalterOK, &QPushButton::clicked, this, &TMeldegeldDialog::SchalterOKClick);
    connect(SchalterAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, &TMeldegeldDialog::HelpBtnClick);
}

void TMeldegeldDialog::Scalieren() {
    ui::Scalieren(this);
    const std::pair<QToolButton*, const char*> bilder[] = {
        {SchalterNochmal, "retry.bmp"}, {SchalterAlle, "all.bmp"},           {SchalterInvertieren, "swap.bmp"},
        {SchalterKeine, "no.bmp"},      {SchalterEinzel, "einzel-k.bmp"}, {SchalterStaffel, "staffel-k.bmp"},
    };
    for (const auto& [k, datei] : bilder) {
        const QString pfad = ui::viewSizeDatei(QString::fromLatin1(datei));
        if (!pfad.isEmpty() && ui::ladeSchalterBild(k, pfad)) k->setText(QString());
    }
    WkListe->SetTabStops({30, 60});
}

void TMeldegeldDialog::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) FormActivate();
}

void TMeldegeldDialog::FormActivate() {
    GruppeWK->hide();
    SetzeMeldegeldListe();
}

void TMeldegeldDialog::SetzeMeldegeldListe() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    WkListe->clear();
    staffel_.clear();
    MeldegeldListe liste;
    const bool ok = ohneDateifehler([&] { liste = LiesMeldegeldListe(meet_); });
    QApplication::restoreOverrideCursor();
    if (!ok) return;
    ui::brichFeldAb(EditPauschale);
    EditPauschale->setText(liste.pauschale.text());
    gezeigt_ = liste;
    WkListe->addItems(liste.zeilen);
    staffel_ = liste.staffel;
    GruppeWK->setVisible(WkListe->count() > 0);
    if (WkListe->count() > 0) {
        WkListe->setCurrentRow(0, QItemSelectionModel::NoUpdate);
        WkListe->clearSelection();
        LiesMeldegeld();
        WkListe->setFocus();
    }
    SchalterZuweisen->setEnabled(!WkListe->selectedItems().isEmpty());
}

void TMeldegeldDialog::LiesMeldegeld() {
    const QListWidgetItem* zeile = WkListe->currentItem();
    if (!zeile) return;
    ui::brichFeldAb(EditEuro);
    EditEuro->setText(MeldegeldZeilenBetrag(zeile->text()));
}

void TMeldegeldDialog::WkListeAltClick() { nachAuswahl(); }

void TMeldegeldDialog::nachAuswahl() {
    LiesMeldegeld();
    SchalterZuweisen->setEnabled(!WkListe->selectedItems().isEmpty());
}

void TMeldegeldDialog::setzeBeschriftungenOhneKuerzel() {
    LabelWK->setText(QStringLiteral("Meldegeld:"));
    SchalterZuweisen->setText(QStringLiteral(" zuweisen"));
    Label2->setText(QStringLiteral("Pauschale:"));
    SchalterOK->setText(QStringLiteral("OK"));
    SchalterAbbruch->setText(QStringLiteral("Abbruch"));
    HelpBtn->setText(QStringLiteral("Hilfe"));
}

void TMeldegeldDialog::EditEuroEnter() {
    setzeBeschriftungenOhneKuerzel();
    beginneEingabe(EditEuro, kMaskeEuro, kZiffernEuro);
}

void TMeldegeldDialog::EditEuroExit() {
    beendeEingabe(EditEuro);
    setzeBeschriftungenOhneKuerzel();
}

void TMeldegeldDialog::EditPauschaleEnter() {
    setzeBeschriftungenOhneKuerzel();
    beginneEingabe(EditPauschale, kMaskePauschale, kZiffernPauschale);
}

void TMeldegeldDialog::EditPauschaleExit() {
    beendeEingabe(EditPauschale);
    setzeBeschriftungenOhneKuerzel();
}

void TMeldegeldDialog::SchalterZuweisenClick() {
    // A field still being typed counts with what it shows.
    const auto wert = EditEuro->wert();
    if (!wert) return;
    const QString betrag = wert->trimmed();
    for (QListWidgetItem* zeile : WkListe->selectedItems()) zeile->setText(MeldegeldZeileMitBetrag(zeile->text(), betrag));
}

void TMeldegeldDialog::SchalterAlleClick() {
    const int oben = WkListe->verticalScrollBar() ? WkListe->verticalScrollBar()->value() : 0;
    ui::waehleAlleZeilen(WkListe);
    if (WkListe->verticalScrollBar()) WkListe->verticalScrollBar()->setValue(oben);
    nachAuswahl();
}

void TMeldegeldDialog::SchalterKeineClick() {
    WkListe->clearSelection();
    nachAuswahl();
}

void TMeldegeldDialog::SchalterInvertierenClick() {
    const QSignalBlocker block(WkListe);
    for (int i = 0; i < WkListe->count(); ++i) WkListe->item(i)->setSelected(!WkListe->item(i)->isSelected());
    nachAuswahl();
}

void TMeldegeldDialog::waehleArt(bool staffel) {
    // The event records as they are now (another workstation may have changed them).
    std::vector<bool> art = staffel_;
    ohneDateifehler([&] {
        const auto titel = meet_.wkTitelDatei().readAll();
        for (size_t n = 1; n < titel.size() && n - 1 < art.size(); ++n) art[n - 1] = titel[n].Staffelteilnehmer != 0;
    });
    const QSignalBlocker block(WkListe);
    for (int i = 0; i < WkListe->count(); ++i)
        WkListe->item(i)->setSelected(size_t(i) < art.size() && art[size_t(i)] == staffel);
    nachAuswahl();
}

void TMeldegeldDialog::SchalterEinzelClick() { waehleArt(false); }
void TMeldegeldDialog::SchalterStaffelClick() { waehleArt(true); }
void TMeldegeldDialog::SchalterNochmalClick() { SetzeMeldegeldListe(); }

void TMeldegeldDialog::SchalterOKClick() {
    // A field still being typed is taken as shown.
    const auto text = EditPauschale->wert();
    if (!text) return;
    const auto pauschale = Geldbetrag::ausText(*text);
    if (!pauschale) {
        zeigeFehler(QStringLiteral("Der Betrag \"%1\" ist ungültig !").arg(*text));
        EditPauschale->setFocus();
        return;
    }
    std::vector<Geldbetrag> je;
    for (int i = 0; i < WkListe->count(); ++i) {
        const QString text = MeldegeldZeilenBetrag(WkListe->item(i)->text());
        const auto b = Geldbetrag::ausText(text);
        if (!b) {
            zeigeFehler(QStringLiteral("Der Betrag \"%1\" ist ungültig !").arg(text));
            WkListe->setCurrentRow(i);
            return;
        }
        je.push_back(*b);
    }
    // A failed write is no OK: the caller must not go on with the old fees.
    QStringList nicht;
    if (!ohneDateifehler([&] { nicht = SchreibeMeldegeld(meet_, gezeigt_, *pauschale, je); })) {
        reject();
        return;
    }
    if (!nicht.isEmpty()) {
        // A fee another station changed too stays as it is now: shown again.
        zeigeFehler(textSatzInzwischenGeaendert(QStringLiteral("Nicht gespeichert:\n") + nicht.join(u'\n')));
        SetzeMeldegeldListe();
        return;
    }
    accept();
}

void TMeldegeldDialog::HelpBtnClick() { ShowHelpPage(QStringLiteral("Meldegeld")); }

bool ZeigeMeldegeldDialog(Meet& meet, QWidget* eltern, const QString& gruppenTitel) {
    TMeldegeldDialog dialog(meet, eltern);
    dialog.Scalieren();
    if (!gruppenTitel.isEmpty()) dialog.GruppeOK->setTitle(gruppenTitel);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace wellar
