#include "tfreiwasser_laufsetzung.h"
#include "feldart.h"

#include "benannt.h"
#include "dialoghelfer.h"
#include "freiwasserlaeufe.h"
#include "hinweis.h"
#include "meet.h"
#include "people/dateifehler.h"
#include "scaling.h"
#include "tablistbox.h"
#include "takteilnehmer.h"
#include "wettkampftitel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>

namespace wellar {

namespace {

QPushButton* knopf(QWidget* p, const char* name, const QString& text) { return benannt(new QPushButton(text, p), name); }

void markiereAlle(TTabListBox* l) {
    const int pos = l->verticalScrollBar()->value();
    ui::waehleAlleZeilen(l);
    l->verticalScrollBar()->setValue(pos);
}

void invertiere(TTabListBox* l) {
    for (int i = 0; i < l->count(); ++i) l->item(i)->setSelected(!l->item(i)->isSelected());
}

} // namespace

TFreiwasser_Laufsetzung::TFreiwasser_Laufsetzung(Meet& meet, QWidget* parent) : QDialog(parent), meet_(meet) {
    setObjectName(QStringLiteral("Freiwasser_Laufsetzung"));
    setWindowTitle(QStringLiteral("Sortieren des Meldeergebnisses"));
    auto* haupt = new QGridLayout(this);
    vonWK = benannt(new QComboBox(this), "vonWK");
    TitelAnzeige = benannt(new QLabel(this), "TitelAnzeige");
    haupt->addWidget(new QLabel(QStringLiteral(" Wk-Nr."), this), 0, 0);
    haupt->addWidget(vonWK, 1, 0);
    haupt->addWidget(TitelAnzeige, 1, 1, 1, 3);

    // The entries without a heat.
    auto* ohne = new QVBoxLayout;
    AnzahlOhne = benannt(new QLabel(QStringLiteral(" 0 Teilnehmer ohne Laufeinteilung"), this), "AnzahlOhne");
    ohne->addWidget(AnzahlOhne);
    auto* ohneKnoepfe = new QHBoxLayout;
    SchalterJahrgang_ohne = knopf(this, "SchalterJahrgang_ohne", QStringLiteral(" Jg."));
    SchalterMeldezeit_ohne = knopf(this, "SchalterMeldezeit_ohne", QStringLiteral("Meldezeit"));
    Schalter_ohne_Abmeldungen = knopf(this, "Schalter_ohne_Abmeldungen", QStringLiteral("Abm."));
    Schalter_ohne_alle = knopf(this, "Schalter_ohne_alle", QStringLiteral("alle"));
    Schalter_ohne_keine = knopf(this, "Schalter_ohne_keine", QStringLiteral("keine"));
    Schalter_ohne_invertieren = knopf(this, "Schalter_ohne_invertieren", QStringLiteral("invertieren"));
    for (QPushButton* b : {SchalterJahrgang_ohne, SchalterMeldezeit_ohne, Schalter_ohne_Abmeldungen, Schalter_ohne_alle,
                           Schalter_ohne_keine, Schalter_ohne_invertieren})
        ohneKnoepfe->addWidget(b);
    ohne->addLayout(ohneKnoepfe);
    ListeVon = benannt(new TTabListBox(this), "ListeVon");
    ohne->addWidget(ListeVon);
    haupt->addLayout(ohne, 2, 0, 1, 2);

    // The action buttons between the lists.
    auto* mitte = new QVBoxLayout;
    Schalter_in_Lauf = knopf(this, "Schalter_in_Lauf", QString());
    Schalter_aus_Lauf = knopf(this, "Schalter_aus_Lauf", QString());
    Schalter_Lauf_einfuegen_v = knopf(this, "Schalter_Lauf_einfuegen_v", QString());
    Schalter_Lauf_einfuegen_h = knopf(this, "Schalter_Lauf_einfuegen_h", QString());
    Schalter_Lauf_loeschen = knopf(this, "Schalter_Lauf_loeschen", QString());
    for (QPushButton* b : {Schalter_in_Lauf, Schalter_aus_Lauf, Schalter_Lauf_einfuegen_v, Schalter_Lauf_einfuegen_h,
                           Schalter_Lauf_loeschen})
        mitte->addWidget(b);
    mitte->addStretch();
    haupt->addLayout(mitte, 2, 2);

    // The chosen heat.
    auto* lauf = new QVBoxLayout;
    auto* laufKopf = new QHBoxLayout;
    LaufNr = benannt(new QComboBox(this), "LaufNr");
    BisherigeTeilnehmer = benannt(new QLabel(QStringLiteral("( 0 Teilnehmer )"), this), "BisherigeTeilnehmer");
    laufKopf->addWidget(new QLabel(QStringLiteral(" Lauf"), this));
    laufKopf->addWidget(LaufNr);
    laufKopf->addWidget(BisherigeTeilnehmer);
    lauf->addLayout(laufKopf);
    auto* laufKnoepfe = new QHBoxLayout;
    SchalterJahrgang_Lauf = knopf(this, "SchalterJahrgang_Lauf", QStringLiteral(" Jg."));
    SchalterMeldezeit_Lauf = knopf(this, "SchalterMeldezeit_Lauf", QStringLiteral("Meldezeit"));
    Schalter_Lauf_Abmeldungen = knopf(this, "Schalter_Lauf_Abmeldungen", QStringLiteral("Abm."));
    Schalter_Lauf_Alle = knopf(this, "Schalter_Lauf_Alle", QStringLiteral("alle"));
    Schalter_Lauf_keine = knopf(this, "Schalter_Lauf_keine", QStringLiteral("keine"));
    Schalter_Lauf_Invertieren = knopf(this, "Schalter_Lauf_Invertieren", QStringLiteral("invertieren"));
    for (QPushButton* b : {SchalterJahrgang_Lauf, SchalterMeldezeit_Lauf, Schalter_Lauf_Abmeldungen, Schalter_Lauf_Alle,
                           Schalter_Lauf_keine, Schalter_Lauf_Invertieren})
        laufKnoepfe->addWidget(b);
    lauf->addLayout(laufKnoepfe);
    ListeNach = benannt(new TTabListBox(this), "ListeNach");
    lauf->addWidget(ListeNach);
    haupt->addLayout(lauf, 2, 3);

    for (TTabListBox* l : {ListeVon, ListeNach}) {
        l->setSelectionMode(QAbstractItemView::MultiSelection);
        l->SetTabStops({75, 150, 165, 190, 275, 380});
    }
    for (QPushButton* b : {Schalter_ohne_Abmeldungen, Schalter_Lauf_Abmeldungen}) {
        b->setCheckable(true);
        b->setToolTip(QStringLiteral("Abmeldungen aus-/einblenden"));
    }

    Panel = benannt(new TAKTeilnehmer(meet, TAKTeilnehmer::Modus::Freiwasser, this), "Panel");
    Panel->ListeVon = ListeVon;
    Panel->listeKlick = [this] { Setze_Arbeitsschalter(); };
    Panel->quellWk = [this] { return int(vonWkInt); };
    haupt->addWidget(Panel, 3, 0, 1, 2);

    auto* unten = new QHBoxLayout;
    SchalterEnde = knopf(this, "SchalterEnde", QStringLiteral("&Ende"));
    HelpBtn = knopf(this, "HelpBtn", QString());
    ui::setzeSchalterKind(HelpBtn, skHilfe);
    unten->addStretch();
    unten->addWidget(SchalterEnde);
    unten->addWidget(HelpBtn);
    haupt->addLayout(unten, 3, 3);

    const auto sicher = [this](auto f) { return [this, f] { ohneDateifehler([this, f] { (this->*f)(); }); }; };
    connect(vonWK, &QComboBox::activated, this, sicher(&TFreiwasser_Laufsetzung::vonWKChange));
    connect(LaufNr, &QComboBox::activated, this, sicher(&TFreiwasser_Laufsetzung::SetzeListeNach));
    connect(Schalter_Lauf_Abmeldungen, &QPushButton::clicked, this, sicher(&TFreiwasser_Laufsetzung::SetzeListeNach));
    connect(Schalter_ohne_Abmeldungen, &QPushButton::clicked, this, [this] {
        ohneDateifehler([this] {
            SetzeListeVon();
            ListeVon->setEnabled(true);
        });
    });
    connect(ListeVon, &QListWidget::itemSelectionChanged, this, [this] { Setze_Arbeitsschalter(); });
    connect(ListeNach, &QListWidget::itemSelectionChanged, this, [this] { Setze_Arbeitsschalter(); });
    connect(Schalter_in_Lauf, &QPushButton::clicked, this, sicher(&TFreiwasser_Laufsetzung::Schalter_in_LaufClick));
    connect(Schalter_aus_Lauf, &QPushButton::clicked, this, sicher(&TFreiwasser_Laufsetzung::Schalter_aus_LaufClick));
    connect(Schalter_Lauf_einfuegen_v, &QPushButton::clicked, this,
            [this] { ohneDateifehler([this] { Schalter_Lauf_einfuegen_hClick(true); }); });
    connect(Schalter_Lauf_einfuegen_h, &QPushButton::clicked, this,
            [this] { ohneDateifehler([this] { Schalter_Lauf_einfuegen_hClick(false); }); });
    connect(Schalter_Lauf_loeschen, &QPushButton::clicked, this, sicher(&TFreiwasser_Laufsetzung::Schalter_Lauf_loeschenClick));
    connect(SchalterJahrgang_ohne, &QPushButton::clicked, this, [this] { sortiereOhne('J'); });
    connect(SchalterMeldezeit_ohne, &QPushButton::clicked, this, [this] { sortiereOhne('M'); });
    connect(SchalterJahrgang_Lauf, &QPushButton::clicked, this, [this] { sortiereLauf('J'); });
    connect(SchalterMeldezeit_Lauf, &QPushButton::clicked, this, [this] { sortiereLauf('M'); });
    connect(Schalter_ohne_alle, &QPushButton::clicked, this, [this] { markiereAlle(ListeVon); });
    connect(Schalter_ohne_keine, &QPushButton::clicked, this, [this] { ListeVon->clearSelection(); });
    connect(Schalter_ohne_invertieren, &QPushButton::clicked, this, [this] { invertiere(ListeVon); });
    connect(Schalter_Lauf_Alle, &QPushButton::clicked, this, [this] { markiereAlle(ListeNach); });
    connect(Schalter_Lauf_keine, &QPushButton::clicked, this, [this] { ListeNach->clearSelection(); });
    connect(Schalter_Lauf_Invertieren, &QPushButton::clicked, this, [this] { invertiere(ListeNach); });
    connect(SchalterEnde, &QPushButton::clicked, this, &QDialog::accept);
    connect(HelpBtn, &QPushButton::clicked, this,
            [] { ShowHelpPage(QStringLiteral("Sortieren_des_Meldeergebnisses_Freiwasser")); });
}

void TFreiwasser_Laufsetzung::Scalieren() { ui::Scalieren(this); }

void TFreiwasser_Laufsetzung::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!aktiviert_) {
        aktiviert_ = true;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ohneDateifehler([this] { FormActivate(); });
        QApplication::restoreOverrideCursor();
    }
}

void TFreiwasser_Laufsetzung::hideEvent(QHideEvent* e) {
    ListeVon->clear();
    ListeNach->clear();
    QDialog::hideEvent(e);
}

void TFreiwasser_Laufsetzung::FormActivate() {
    viaSchalterOK = false;
    vonWK->clear();
    vonWK->addItems(meet_.listeWkFolge);
    vonWK->setCurrentIndex(vonWK->count() ? 0 : -1);
    vonWkInt = 1;
    ohne_SortiertNach = 'M';
    Lauf_SortiertNach = 'M';
    Setze_Arbeitsschalter();
    if (vonWK->count() == 0) return;
    vonWKChange();
    Panel->FeldAnzahl->setValue(50);
    Panel->SetzeListeHandicaps();
    vonWK->setFocus();
}

void TFreiwasser_Laufsetzung::vonWKChange() {
    const int wk = vonWK->currentIndex() + 1;
    if (wk < 1) return;
    vonWkInt = int16_t(wk);
    SetzeListeVon();
    const WkTitelSatz t = meet_.wkTitelDatei().read(wk);
    QString titel = t.Name.trimmed() + ausuebungsZusatz(uint8_t(t.Ausuebung));
    const char g = char(t.Geschlecht);
    if (g == 'M') titel += QStringLiteral(", männlich");
    if (g == 'W') titel += QStringLiteral(", weiblich");
    if (g == 'X') titel += QStringLiteral(", mixed");
    TitelAnzeige->setText(titel);
    LaufNr->clear();
    const int max = hoechsterFreiwasserLauf(meet_, wk);
    for (int h = 1; h <= max; ++h) LaufNr->addItem(QString::number(h).rightJustified(3, QLatin1Char(' ')));
    LaufNr->setCurrentIndex(0);
    SetzeListeNach();
}

void TFreiwasser_Laufsetzung::SetzeListeVon() {
    const int wk = vonWkInt;
    meet_.AssignEventFiles(wk);
    ListeVon->clear();
    ListeVon->addItems(
        sortiereFreiwasserZeilen(freiwasserZeilen(meet_, wk, 0, Schalter_ohne_Abmeldungen->isChecked(), &gelesenVon_),
                                 ohne_SortiertNach));
    Panel->SetzeListBoxWertungen();
    ListeVon->setEnabled(false);
    Panel->CheckAKTeilnehmer->setEnabled(false);
    AnzahlOhne->setText(QStringLiteral("%1 Teilnehmer ohne Laufeinteilung").arg(ListeVon->count()));
    Setze_Arbeitsschalter();
    const bool zeilen = ListeVon->count() > 0;
    Panel->CheckAKTeilnehmer->setChecked(zeilen);
    Panel->CheckAKTeilnehmerClick();
    for (QPushButton* b : {Schalter_ohne_alle, Schalter_ohne_keine, Schalter_ohne_invertieren, SchalterJahrgang_ohne,
                           SchalterMeldezeit_ohne})
        b->setEnabled(zeilen);
}

void TFreiwasser_Laufsetzung::SetzeListeNach() {
    ListeNach->clear();
    gelesenNach_.clear();
    ListeNach->setEnabled(false);
    const int h = LaufNr->currentIndex() + 1;
    if (h >= 1)
        ListeNach->addItems(sortiereFreiwasserZeilen(
            freiwasserZeilen(meet_, vonWkInt, h, Schalter_Lauf_Abmeldungen->isChecked(), &gelesenNach_), Lauf_SortiertNach));
    BisherigeTeilnehmer->setText(QStringLiteral("( %1 Teilnehmer )").arg(ListeNach->count()));
    ListeVon->setEnabled(ListeVon->count() > 0);
    Panel->CheckAKTeilnehmer->setEnabled(ListeVon->isEnabled());
    ListeNach->setEnabled(true);
    Setze_Arbeitsschalter();
    const bool zeilen = ListeNach->count() > 0;
    for (QPushButton* b : {Schalter_Lauf_Alle, Schalter_Lauf_keine, Schalter_Lauf_Invertieren, SchalterJahrgang_Lauf,
                           SchalterMeldezeit_Lauf})
        b->setEnabled(zeilen);
}

void TFreiwasser_Laufsetzung::Setze_Arbeitsschalter() {
    const int h = LaufNr->currentIndex() + 1;
    const auto nOhne = ListeVon->selectedItems().size();
    const auto nLauf = ListeNach->selectedItems().size();
    if (nOhne == 0)
        Schalter_in_Lauf->setText(QStringLiteral("Teilnehmer\nin Lauf %1 setzen").arg(h));
    else
        Schalter_in_Lauf->setText(QStringLiteral("%1 Teilnehmer\nin Lauf %2 setzen").arg(nOhne).arg(h));
    Schalter_in_Lauf->setEnabled(nOhne > 0 && h >= 1);
    if (nLauf == 0)
        Schalter_aus_Lauf->setText(QStringLiteral("Teilnehmer\naus Lauf %1 nehmen").arg(h));
    else
        Schalter_aus_Lauf->setText(QStringLiteral("%1 Teilnehmer\naus Lauf %2 nehmen").arg(nLauf).arg(h));
    Schalter_aus_Lauf->setEnabled(nLauf > 0);
    Schalter_Lauf_einfuegen_v->setText(QStringLiteral("neuen Lauf vor\nLauf %1 einfügen").arg(h));
    Schalter_Lauf_einfuegen_h->setText(QStringLiteral("neuen Lauf hinter\nLauf %1 einfügen").arg(h));
    Schalter_Lauf_loeschen->setText(QStringLiteral("Lauf %1\nlöschen").arg(h));
    Schalter_Lauf_loeschen->setEnabled(ListeNach->count() == 0 && !Schalter_Lauf_Abmeldungen->isChecked() &&
                                       LaufNr->count() > 1);
}

std::vector<int> TFreiwasser_Laufsetzung::markierteEintraege(TTabListBox* liste) const {
    std::vector<int> e;
    for (int i = 0; i < liste->count(); ++i)
        if (liste->item(i)->isSelected()) e.push_back(TTabListBox::schluessel(liste->item(i)->text()).toInt());
    return e;
}

void TFreiwasser_Laufsetzung::Schalter_in_LaufClick() {
    setzeFreiwasserLauf(meet_, vonWkInt, markierteEintraege(ListeVon), gelesenVon_, LaufNr->currentIndex() + 1);
    SetzeListeVon();
    SetzeListeNach();
}

void TFreiwasser_Laufsetzung::Schalter_aus_LaufClick() {
    setzeFreiwasserLauf(meet_, vonWkInt, markierteEintraege(ListeNach), gelesenNach_, 0);
    SetzeListeVon();
    SetzeListeNach();
}

void TFreiwasser_Laufsetzung::Schalter_Lauf_einfuegen_hClick(bool vor) {
    const int h = LaufNr->currentIndex() + 1;
    if (h < 1) return;
    // The heat number is one byte: beyond heat 255 nothing is inserted.
    if (LaufNr->count() >= 255 || !fuegeFreiwasserLaufEin(meet_, vonWkInt, vor ? h : h + 1)) {
        zeigeFehler(kZuVieleLaeufe);
        return;
    }
    LaufNr->addItem(QString::number(LaufNr->count() + 1).rightJustified(3, QLatin1Char(' ')));
    LaufNr->setCurrentIndex(vor ? h - 1 : h);
    SetzeListeNach();
}

void TFreiwasser_Laufsetzung::Schalter_Lauf_loeschenClick() {
    const int h = LaufNr->currentIndex() + 1;
    if (h < 1) return;
    loescheFreiwasserLauf(meet_, vonWkInt, h);
    vonWKChange();
}

namespace {

// The pressed sort button shows the new direction, the list's other one none.
void sortierBilder(QPushButton* gedrueckt, QPushButton* andere, char art) {
    const bool steigend = art == 'J' || art == 'M';
    ui::ladeSchalterBild(gedrueckt, ui::viewSizeDatei(steigend ? QStringLiteral("sort_down.bmp") : QStringLiteral("sort_up.bmp")));
    ui::ladeSchalterBild(andere, ui::viewSizeDatei(QStringLiteral("sort_blind.bmp")));
}

} // namespace

void TFreiwasser_Laufsetzung::sortiereOhne(char taste) {
    const char klein = char(taste + ('a' - 'A'));
    ohne_SortiertNach = ohne_SortiertNach == taste ? klein : taste;
    if (taste == 'J')
        sortierBilder(SchalterJahrgang_ohne, SchalterMeldezeit_ohne, ohne_SortiertNach);
    else
        sortierBilder(SchalterMeldezeit_ohne, SchalterJahrgang_ohne, ohne_SortiertNach);
    QStringList zeilen;
    for (int i = 0; i < ListeVon->count(); ++i) zeilen << ListeVon->item(i)->text();
    ListeVon->clear();
    ListeVon->addItems(sortiereFreiwasserZeilen(zeilen, ohne_SortiertNach));
    Setze_Arbeitsschalter();
}

void TFreiwasser_Laufsetzung::sortiereLauf(char taste) {
    const char klein = char(taste + ('a' - 'A'));
    Lauf_SortiertNach = Lauf_SortiertNach == taste ? klein : taste;
    if (taste == 'J')
        sortierBilder(SchalterJahrgang_Lauf, SchalterMeldezeit_Lauf, Lauf_SortiertNach);
    else
        sortierBilder(SchalterMeldezeit_Lauf, SchalterJahrgang_Lauf, Lauf_SortiertNach);
    QStringList zeilen;
    for (int i = 0; i < ListeNach->count(); ++i) zeilen << ListeNach->item(i)->text();
    ListeNach->clear();
    ListeNach->addItems(sortiereFreiwasserZeilen(zeilen, Lauf_SortiertNach));
    Setze_Arbeitsschalter();
}

} // namespace wellar
