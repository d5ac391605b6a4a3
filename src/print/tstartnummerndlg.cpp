#include "tstartnummerndlg.h"

#include "benannt.h"
#include "dialoghelfer.h"
#include "feldart.h"
#include "hinweis.h"
#include "recordfile.h"
#include "scaling.h"
#include "tablistbox.h"
#include "texte.h"
#include "wktitel.h"
#include "wkbereich.h"
#include "people/vereinsauswahl.h"
#include "feldgrenzen.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace wellar {

// ---------------------------------------------------------------- TdoppelteStartnummer

TdoppelteStartnummer::TdoppelteStartnummer(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("doppelteStartnummer"));
    setWindowTitle(QStringLiteral("mehrere Startnummern"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* l = new QVBoxLayout(this);
    Name = benannt(new QLabel(this), "Name");
    Verein = benannt(new QLabel(this), "Verein");
    Ueberschrift = benannt(new QLabel(QStringLiteral("hat bereits mehrere Startnummern:"), this), "Ueberschrift");
    Startnummern = benannt(new QListWidget(this), "Startnummern");
    Text = benannt(new QLabel(QStringLiteral("Die markierte Start-Nr. wird übernommen."), this), "Text");
    SchalterOK = benannt(new QPushButton(QStringLiteral("&OK"), this), "SchalterOK");
    ui::setzeSchalterKind(SchalterOK, skOK);
    for (QWidget* w : std::initializer_list<QWidget*>{Name, Verein, Ueberschrift, Startnummern, Text, SchalterOK}) l->addWidget(w);
    connect(SchalterOK, &QPushButton::clicked, this, &QDialog::accept);
}

void TdoppelteStartnummer::Scalieren() { ui::Scalieren(this); }

// ---------------------------------------------------------------- TStartnummernDlg

namespace {

QCheckBox* kasten(const QString& text, QWidget* eltern, const char* name) {
    return benannt(new QCheckBox(text, eltern), name);
}

QPushButton* knopf(const QString& text, QWidget* eltern, const char* name) {
    return benannt(new QPushButton(text, eltern), name);
}

void waehleAlle(QListWidget* l, int art) {  // 0 all, 1 none, 2 invert
    for (int i = 0; i < l->count(); ++i)
        l->item(i)->setSelected(art == 0 ? true : art == 1 ? false : !l->item(i)->isSelected());
}

} // namespace

TStartnummernDlg::TStartnummernDlg(Druckauftraege& auftraege, QWidget* parent) : QDialog(parent), auftraege_(&auftraege) {
    setObjectName(QStringLiteral("StartnummernDlg"));
    setWindowTitle(QStringLiteral("Eingabe der Startnummern"));
    waehleNummer = [this](const QString& name, const QString& verein, const QStringList& nummern) {
        TdoppelteStartnummer d(this);
        d.Scalieren();
        d.Name->setText(name);
        d.Verein->setText(verein);
        d.Startnummern->addItems(nummern);
        d.Startnummern->setCurrentRow(0);
        d.exec();
        return d.Startnummern->currentItem() ? d.Startnummern->currentItem()->text() : nummern.value(0);
    };

    auto* haupt = new QHBoxLayout(this);
    auto* links = new QVBoxLayout;
    haupt->addLayout(links, 3);

    auto* bereich = benannt(new QGroupBox(QStringLiteral(" Wettkämpfe "), this), "GruppeWettkaempfe");
    auto* bg = new QGridLayout(bereich);
    SpeedVonWK = knopf(QStringLiteral("von WK"), bereich, "SpeedVonWK");
    SpeedBisWk = knopf(QStringLiteral("bis WK"), bereich, "SpeedBisWk");
    vonWK = benannt(new QComboBox(bereich), "vonWK");
    bisWK = benannt(new QComboBox(bereich), "bisWK");
    ComboWettkampfArt = benannt(new QComboBox(bereich), "ComboWettkampfArt");
    ComboWettkampfArt->addItems({QStringLiteral(" Einzel-WK"), QStringLiteral(" Staffel-WK")});
    CheckWeiblEinzel = kasten(QStringLiteral(" weibl. WK"), bereich, "CheckWeiblEinzel");
    CheckMaennlEinzel = kasten(QStringLiteral(" männl. WK"), bereich, "CheckMaennlEinzel");
    CheckMixedEinzel = kasten(QStringLiteral(" mixed WK"), bereich, "CheckMixedEinzel");
    CheckWeiblStaffel = kasten(QStringLiteral(" weibl. WK"), bereich, "CheckWeiblStaffel");
    CheckMaennlStaffel = kasten(QStringLiteral(" männl. WK"), bereich, "CheckMaennlStaffel");
    CheckMixedStaffel = kasten(QStringLiteral(" mixed WK"), bereich, "CheckMixedStaffel");
    LabelGeschlecht = new QLabel(QStringLiteral("gelistete Aktive aus\nmixed Einzel-WK:"), bereich);
    ComboGeschlecht = benannt(new QComboBox(bereich), "ComboGeschlecht");
    ComboGeschlecht->addItems({QStringLiteral(" alle"), QStringLiteral(" weiblich"), QStringLiteral(" männlich"),
                               QStringLiteral(" divers")});
    LabelStaffelPos = new QLabel(QStringLiteral("aufgelistete Staffelpositionen:"), bereich);
    Staffelpos_von = benannt(new QSpinBox(bereich), "Staffelpos_von");
    Staffelpos_bis = benannt(new QSpinBox(bereich), "Staffelpos_bis");
    for (QSpinBox* s : {Staffelpos_von, Staffelpos_bis}) {
        s->setRange(1, 1);
        if (auto* f = s->findChild<QLineEdit*>()) f->setReadOnly(true);
    }
    bg->addWidget(SpeedVonWK, 0, 0);
    bg->addWidget(vonWK, 0, 1);
    bg->addWidget(SpeedBisWk, 1, 0);
    bg->addWidget(bisWK, 1, 1);
    bg->addWidget(ComboWettkampfArt, 2, 0, 1, 2);
    int r = 3;
    for (QCheckBox* c : {CheckWeiblEinzel, CheckMaennlEinzel, CheckMixedEinzel}) bg->addWidget(c, r++, 0);
    r = 3;
    for (QCheckBox* c : {CheckWeiblStaffel, CheckMaennlStaffel, CheckMixedStaffel}) bg->addWidget(c, r++, 1);
    bg->addWidget(LabelGeschlecht, 6, 0);
    bg->addWidget(ComboGeschlecht, 6, 1);
    bg->addWidget(LabelStaffelPos, 7, 0);
    auto* pos = new QHBoxLayout;
    pos->addWidget(Staffelpos_von);
    pos->addWidget(new QLabel(QStringLiteral("bis"), bereich));
    pos->addWidget(Staffelpos_bis);
    bg->addLayout(pos, 7, 1);
    links->addWidget(bereich);

    GruppeVereine = benannt(new QGroupBox(QStringLiteral(" Vereine "), this), "GruppeVereine");
    auto* vg = new QVBoxLayout(GruppeVereine);
    Vereinsliste = benannt(new TTabListBox(GruppeVereine), "Vereinsliste");
    Vereinsliste->setSelectionMode(QAbstractItemView::MultiSelection);
    Vereinsliste->SetTabStops({300});
    AusgewaehltV = benannt(new QLabel(GruppeVereine), "AusgewaehltV");
    auto* vk = new QHBoxLayout;
    SchalterAlleV = knopf(QStringLiteral("alle"), GruppeVereine, "SchalterAlleV");
    SchalterKeineV = knopf(QStringLiteral("keine"), GruppeVereine, "SchalterKeineV");
    SchalterInvertierenV = knopf(QStringLiteral("invertieren"), GruppeVereine, "SchalterInvertierenV");
    for (QPushButton* b : {SchalterAlleV, SchalterKeineV, SchalterInvertierenV}) vk->addWidget(b);
    vg->addWidget(Vereinsliste);
    vg->addWidget(AusgewaehltV);
    vg->addLayout(vk);
    links->addWidget(GruppeVereine);

    auto* mitte = new QVBoxLayout;
    haupt->addLayout(mitte, 5);
    GruppeMeldungen = benannt(new QGroupBox(QStringLiteral(" Meldungen "), this), "GruppeMeldungen");
    auto* mg = new QVBoxLayout(GruppeMeldungen);
    auto* spalten = new QHBoxLayout;
    SchalterFamilienname = knopf(QStringLiteral("Familienname"), GruppeMeldungen, "SchalterFamilienname");
    SchalterVerein = knopf(QStringLiteral("Verein"), GruppeMeldungen, "SchalterVerein");
    SchalterWkNr = knopf(QStringLiteral("Wk-Nr."), GruppeMeldungen, "SchalterWkNr");
    SchalterStartNr = knopf(QStringLiteral("Start-Nr."), GruppeMeldungen, "SchalterStartNr");
    for (QPushButton* b : {SchalterFamilienname, SchalterVerein, SchalterWkNr, SchalterStartNr}) {
        spalten->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, b] { SchalterFamiliennameClick(b); });
    }
    Meldungsliste = benannt(new TTabListBox(GruppeMeldungen), "Meldungsliste");
    Meldungsliste->SetTabStops({81, 166, 260, 293, 318, 400});
    AusgewaehltM = benannt(new QLabel(GruppeMeldungen), "AusgewaehltM");
    auto* mk = new QHBoxLayout;
    SchalterAlleM = knopf(QStringLiteral("alle"), GruppeMeldungen, "SchalterAlleM");
    SchalterKeineM = knopf(QStringLiteral("keine"), GruppeMeldungen, "SchalterKeineM");
    SchalterInvertierenM = knopf(QStringLiteral("invertieren"), GruppeMeldungen, "SchalterInvertierenM");
    for (QPushButton* b : {SchalterAlleM, SchalterKeineM, SchalterInvertierenM}) mk->addWidget(b);
    auto* eingabe = new QHBoxLayout;
    LabelStartnummer = new QLabel(QStringLiteral("Startnummer dieser Meldung:"), GruppeMeldungen);
    EditStartnummer = benannt(new QLineEdit(GruppeMeldungen), "EditStartnummer");
    EditStartnummer->setMaxLength(6);
    // Start numbers may carry letters: typed in capitals.
    ui::deklariereFeld(EditStartnummer, ui::Textart::Text);
    SchalterZuweisen = knopf(QStringLiteral("zuweisen"), GruppeMeldungen, "SchalterZuweisen");
    eingabe->addWidget(LabelStartnummer);
    eingabe->addWidget(EditStartnummer);
    eingabe->addWidget(SchalterZuweisen);
    mg->addLayout(spalten);
    mg->addWidget(Meldungsliste);
    mg->addWidget(AusgewaehltM);
    mg->addLayout(mk);
    mg->addLayout(eingabe);
    mitte->addWidget(GruppeMeldungen);

    auto* knoepfe = benannt(new QGroupBox(this), "GruppeSchalter");
    auto* kg = new QHBoxLayout(knoepfe);
    SpeedButtonE = knopf(QStringLiteral("E"), knoepfe, "SpeedButtonE");
    SpeedButtonA = knopf(QStringLiteral("A"), knoepfe, "SpeedButtonA");
    SpeedButtonL = knopf(QStringLiteral("L"), knoepfe, "SpeedButtonL");
    SpeedButtonE->setToolTip(QStringLiteral("Eingabe-Modus"));
    SpeedButtonA->setToolTip(QStringLiteral("Assistent-Modus"));
    SpeedButtonL->setToolTip(QStringLiteral("Löschen-Modus"));
    for (QPushButton* b : {SpeedButtonE, SpeedButtonA, SpeedButtonL}) {
        b->setCheckable(true);
        kg->addWidget(b);
    }
    LabelModus = benannt(new QLabel(knoepfe), "LabelModus");
    LabelAssistent = benannt(new QLabel(knoepfe), "LabelAssistent");
    SchalterAssistent = knopf(QStringLiteral("zuweisen"), knoepfe, "SchalterAssistent");
    SchalterAusdruck = knopf(QStringLiteral("&drucken"), knoepfe, "SchalterAusdruck");
    HelpBtn = knopf(QStringLiteral("&Hilfe"), knoepfe, "HelpBtn");
    SchalterAbbruch = knopf(QStringLiteral("&Ende"), knoepfe, "SchalterAbbruch");
    ui::setzeSchalterKind(HelpBtn, skHilfe);
    for (QWidget* w : std::initializer_list<QWidget*>{LabelModus, LabelAssistent, SchalterAssistent, SchalterAusdruck,
                                                      HelpBtn, SchalterAbbruch})
        kg->addWidget(w);
    mitte->addWidget(knoepfe);

    GruppeMaske = benannt(new QGroupBox(QStringLiteral(" Maske "), this), "GruppeMaske");
    auto* ma = new QGridLayout(GruppeMaske);
    EditPraefix = benannt(new QLineEdit(GruppeMaske), "EditPraefix");
    EditPraefix->setMaxLength(4);
    AnzeigeZaehler = benannt(new QLabel(QStringLiteral("######"), GruppeMaske), "AnzeigeZaehler");
    EditSuffix = benannt(new QLineEdit(GruppeMaske), "EditSuffix");
    EditSuffix->setMaxLength(4);
    for (QLineEdit* e : {EditPraefix, EditSuffix}) ui::deklariereFeld(e, ui::Textart::Text);
    LabelLaenge = benannt(new QLabel(QStringLiteral("max. Länge"), GruppeMaske), "LabelLaenge");
    SpinLaenge = benannt(new QSpinBox(GruppeMaske), "SpinLaenge");
    SpinLaenge->setRange(2, 6);
    SpinLaenge->setValue(6);
    if (auto* f = SpinLaenge->findChild<QLineEdit*>()) f->setReadOnly(true);
    ComboVornullen = benannt(new QComboBox(GruppeMaske), "ComboVornullen");
    ComboVornullen->addItems({QStringLiteral(" nein"), QStringLiteral(" ja")});
    SpinStartwert = benannt(new QSpinBox(GruppeMaske), "SpinStartwert");
    SpinStartwert->setRange(1, 999999);
    SpinStartwert->setValue(1);
    SpinSchrittweite = benannt(new QSpinBox(GruppeMaske), "SpinSchrittweite");
    SpinSchrittweite->setRange(1, 100);
    SpinSchrittweite->setValue(1);
    StaffelteilnehmerSuffix = kasten(QStringLiteral("  Staffelposition\n  als Suffix"), GruppeMaske, "StaffelteilnehmerSuffix");
    LabelNrProPerson = new QLabel(QStringLiteral("  eine Start-Nr. pro"), GruppeMaske);
    ComboNrProPerson = benannt(new QComboBox(GruppeMaske), "ComboNrProPerson");
    ComboNrProPerson->addItems({QStringLiteral(" Person  (WK-Auswahl)"), QStringLiteral(" Person  (global)"),
                                QStringLiteral(" Meldung")});
    Panel1 = benannt(new QLabel(GruppeMaske), "Panel1");
    Panel1->setFrameShape(QFrame::Panel);
    ma->addWidget(new QLabel(QStringLiteral("Präfix"), GruppeMaske), 0, 0);
    ma->addWidget(new QLabel(QStringLiteral("Zähler"), GruppeMaske), 0, 1);
    ma->addWidget(new QLabel(QStringLiteral("Suffix"), GruppeMaske), 0, 2);
    ma->addWidget(EditPraefix, 1, 0);
    ma->addWidget(AnzeigeZaehler, 1, 1);
    ma->addWidget(EditSuffix, 1, 2);
    ma->addWidget(LabelLaenge, 2, 0);
    ma->addWidget(SpinLaenge, 2, 1);
    ma->addWidget(new QLabel(QStringLiteral("Vornullen"), GruppeMaske), 3, 0);
    ma->addWidget(ComboVornullen, 3, 1);
    ma->addWidget(new QLabel(QStringLiteral("Start bei"), GruppeMaske), 4, 0);
    ma->addWidget(SpinStartwert, 4, 1);
    ma->addWidget(new QLabel(QStringLiteral("Schrittweite"), GruppeMaske), 5, 0);
    ma->addWidget(SpinSchrittweite, 5, 1);
    ma->addWidget(StaffelteilnehmerSuffix, 6, 0, 1, 3);
    ma->addWidget(LabelNrProPerson, 7, 0);
    ma->addWidget(ComboNrProPerson, 7, 1, 1, 2);
    ma->addWidget(new QLabel(QStringLiteral("erlaubte Ziffern"), GruppeMaske), 8, 0, 1, 3);
    auto* ziffern = new QGridLayout;
    for (int i = 0; i < 10; ++i) {
        Ziffer[i] = benannt(new QCheckBox(QStringLiteral(" %1").arg(i), GruppeMaske), ("Ziffer_" + std::to_string(i)).c_str());
        Ziffer[i]->setChecked(true);
        ziffern->addWidget(Ziffer[i], i / 5, i % 5);
    }
    ma->addLayout(ziffern, 9, 0, 1, 3);
    ma->addWidget(Panel1, 10, 0, 1, 3);
    haupt->addWidget(GruppeMaske, 2);

    connect(vonWK, qOverload<int>(&QComboBox::activated), this, [this] { vonWKChange(); });
    connect(bisWK, qOverload<int>(&QComboBox::activated), this, [this] { bisWKChange(); });
    connect(SpeedVonWK, &QPushButton::clicked, this, [this] { SpeedVonWKClick(); });
    connect(SpeedBisWk, &QPushButton::clicked, this, [this] { SpeedBisWkClick(); });
    connect(ComboWettkampfArt, qOverload<int>(&QComboBox::activated), this, [this] { ComboWettkampfArtChange(); });
    for (QCheckBox* c : {CheckWeiblEinzel, CheckMaennlEinzel, CheckMixedEinzel, CheckWeiblStaffel, CheckMaennlStaffel,
                         CheckMixedStaffel})
        connect(c, &QCheckBox::clicked, this, [this] { SetzeSchwimmerliste(); });
    connect(ComboGeschlecht, qOverload<int>(&QComboBox::activated), this, [this] { SetzeSchwimmerliste(); });
    connect(Staffelpos_von, qOverload<int>(&QSpinBox::valueChanged), this, [this] { Staffelpos_vonChange(); });
    connect(Staffelpos_bis, qOverload<int>(&QSpinBox::valueChanged), this, [this] { Staffelpos_bisChange(); });
    connect(Vereinsliste, &QListWidget::itemClicked, this, [this] { SetzeAuswahlanzeigeV(); });
    connect(SchalterAlleV, &QPushButton::clicked, this, [this] { waehleAlle(Vereinsliste, 0), SetzeAuswahlanzeigeV(); });
    connect(SchalterKeineV, &QPushButton::clicked, this, [this] { waehleAlle(Vereinsliste, 1), SetzeAuswahlanzeigeV(); });
    connect(SchalterInvertierenV, &QPushButton::clicked, this, [this] { waehleAlle(Vereinsliste, 2), SetzeAuswahlanzeigeV(); });
    connect(SchalterAlleM, &QPushButton::clicked, this, [this] { waehleAlle(Meldungsliste, 0), SetzeAuswahlanzeigeM(); });
    connect(SchalterKeineM, &QPushButton::clicked, this, [this] { waehleAlle(Meldungsliste, 1), SetzeAuswahlanzeigeM(); });
    connect(SchalterInvertierenM, &QPushButton::clicked, this, [this] { waehleAlle(Meldungsliste, 2), SetzeAuswahlanzeigeM(); });
    connect(Meldungsliste, &QListWidget::itemClicked, this, [this] { MeldungslisteClick(); });
    connect(Meldungsliste, &QListWidget::itemDoubleClicked, this, [this] {
        if (Version == 'E') EditStartnummer->setFocus();
    });
    // Start numbers are kept in capitals.
    ui::inGrossbuchstaben(EditStartnummer);
    connect(EditStartnummer, &QLineEdit::editingFinished, this,
            [this] { EditStartnummer->setText(TrimBlanks(EditStartnummer->text())); });
    connect(SchalterZuweisen, &QPushButton::clicked, this, [this] { SchalterZuweisenClick(); });
    connect(SchalterAssistent, &QPushButton::clicked, this, [this] { SchalterAssistentClick(); });
    connect(SpeedButtonE, &QPushButton::clicked, this, [this] { SpeedButtonClick('E'); });
    connect(SpeedButtonA, &QPushButton::clicked, this, [this] { SpeedButtonClick('A'); });
    connect(SpeedButtonL, &QPushButton::clicked, this, [this] { SpeedButtonClick('L'); });
    connect(EditPraefix, &QLineEdit::textChanged, this, [this] { EditPraefixExit(EditPraefix); });
    connect(EditSuffix, &QLineEdit::textChanged, this, [this] { EditPraefixExit(EditSuffix); });
    connect(SpinLaenge, qOverload<int>(&QSpinBox::valueChanged), this, [this] { SpinLaengeChange(); });
    connect(ComboVornullen, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { ZeigeStartnummerMuster(); });
    connect(SpinStartwert, qOverload<int>(&QSpinBox::valueChanged), this, [this] { ZeigeStartnummerMuster(); });
    connect(StaffelteilnehmerSuffix, &QCheckBox::clicked, this, [this] { StaffelteilnehmerSuffixClick(); });
    connect(SchalterAusdruck, &QPushButton::clicked, this, [this] {
        if (listendruck) listendruck(*this);
        else zeigeHinweis(kNochNichtVerfuegbar);
    });
    connect(HelpBtn, &QPushButton::clicked, this, [this] { HelpBtnClick(); });
    connect(SchalterAbbruch, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
}

void TStartnummernDlg::Scalieren() {
    ui::Scalieren(this);
    SpeedButtonClick('E');
    ListeSortiertNach = 'F';
}

void TStartnummernDlg::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!gezeigt_) {
        gezeigt_ = true;
        FormActivate();
    }
}

void TStartnummernDlg::FormActivate() {
    Frage_Deaktivieren = true;
    GruppeMeldungen->hide();
    listeAktiv_ = false;
    // The file exists with its template record from now on.
    Startnummerntabelle t(meet());
    QStringList wks;
    for (const QString& w : meet().listeWkFolge) wks << w.rightJustified(4, QLatin1Char(' '));
    if (wks.isEmpty())
        for (int i = 1; i <= meet().anzahlWettkaempfe(); ++i)
            wks << GetEventNumberText(meet(), i).rightJustified(4, QLatin1Char(' '));
    vonWK->clear();
    bisWK->clear();
    vonWK->addItems(wks);
    bisWK->addItems(wks);
    vonWK->setCurrentIndex(0);
    bisWK->setCurrentIndex(bisWK->count() - 1);
    Vereinsliste->clear();
    Vereinsliste->addItems(Vereinszeilen(meet()));
    waehleAlle(Vereinsliste, 0);
    AusgewaehltV->setText(vereineAusgewaehlt(Vereinsliste->count()));
    GruppeMeldungen->show();
    listeAktiv_ = true;
    WKBereichChange();
    vonWK->setFocus();
}

bool TStartnummernDlg::irgendeineStaffel() const {
    return CheckWeiblStaffel->isChecked() || CheckMaennlStaffel->isChecked() || CheckMixedStaffel->isChecked();
}

void TStartnummernDlg::setzeZeilen(const QStringList& zeilen) {
    Meldungsliste->clear();
    Meldungsliste->addItems(zeilen);
}

QStringList TStartnummernDlg::zeilen() const {
    QStringList z;
    for (int i = 0; i < Meldungsliste->count(); ++i) z << Meldungsliste->item(i)->text();
    return z;
}

std::vector<bool> TStartnummernDlg::auswahl() const {
    std::vector<bool> a;
    for (int i = 0; i < Meldungsliste->count(); ++i) a.push_back(Meldungsliste->item(i)->isSelected());
    return a;
}

void TStartnummernDlg::SetzeSchwimmerliste() {
    if (!listeAktiv_ || GruppeMeldungen->isHidden()) return;
    LabelStartnummer->hide();
    EditStartnummer->hide();
    SchalterZuweisen->hide();
    const bool mixed = CheckMixedEinzel->isChecked() && ComboWettkampfArt->currentIndex() == 0;
    LabelGeschlecht->setVisible(mixed);
    ComboGeschlecht->setVisible(mixed);
    const bool staffel = irgendeineStaffel() && ComboWettkampfArt->currentIndex() == 1;
    LabelStaffelPos->setVisible(staffel);
    Staffelpos_von->setVisible(staffel);
    Staffelpos_bis->setVisible(staffel);

    Startnummernauswahl a;
    a.vonWk = vonWK->currentIndex() + 1;
    a.bisWk = bisWK->currentIndex() + 1;
    const bool einzel = ComboWettkampfArt->currentIndex() == 0;
    a.art[0] = {einzel && CheckWeiblEinzel->isChecked(), einzel && CheckMaennlEinzel->isChecked(),
                einzel && CheckMixedEinzel->isChecked()};
    a.art[1] = {!einzel && CheckWeiblStaffel->isChecked(), !einzel && CheckMaennlStaffel->isChecked(),
                !einzel && CheckMixedStaffel->isChecked()};
    static const char geschlechter[] = {0, 'W', 'M', 'D'};
    a.geschlecht = geschlechter[std::clamp(ComboGeschlecht->currentIndex(), 0, 3)];
    a.posVon = Staffelpos_von->value();
    a.posBis = Staffelpos_bis->value();
    for (QListWidgetItem* i : Vereinsliste->selectedItems()) a.vereine.insert(TTabListBox::schluessel(i->text()).toInt());
    a.sortiert = ListeSortiertNach;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QStringList z;
    try {
        z = wellar::SetzeSchwimmerliste(meet(), a);
    } catch (const MeetIoError& e) {
        QApplication::restoreOverrideCursor();
        ZeigeMeldung(e.meldung(), 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
        return;
    }
    setzeZeilen(z);
    QApplication::restoreOverrideCursor();
    const bool mehr = Version != 'E';
    for (QWidget* w : std::initializer_list<QWidget*>{AusgewaehltM, SchalterAlleM, SchalterKeineM, SchalterInvertierenM})
        w->setVisible(mehr && Meldungsliste->count() > 0);
    waehleAlle(Meldungsliste, 1);
    SetzeAuswahlanzeigeM();
    if (Version == 'A' && irgendeineStaffel() && ComboWettkampfArt->currentIndex() == 1) StaffelteilnehmerSuffixClick();
    Meldungsliste->setCurrentRow(-1);
}

void TStartnummernDlg::SchalterFamiliennameClick(QPushButton* sender) {
    const char buchstabe = sender == SchalterVerein ? 'V' : sender == SchalterWkNr ? 'W' : sender == SchalterStartNr ? 'S' : 'F';
    const QString gemerkt = Meldungsliste->currentItem() ? Meldungsliste->currentItem()->text() : QString();
    ListeSortiertNach = ListeSortiertNach == buchstabe ? char(buchstabe + 32) : buchstabe;
    SetzeSchwimmerliste();
    if (!gemerkt.isEmpty()) {
        const auto treffer = Meldungsliste->findItems(gemerkt, Qt::MatchExactly);
        if (!treffer.isEmpty()) Meldungsliste->setCurrentItem(treffer.first(), QItemSelectionModel::NoUpdate);
    }
    if (Meldungsliste->count() > 0) Meldungsliste->setFocus();
    else SchalterAbbruch->setFocus();
}

void TStartnummernDlg::MeldungslisteClick() {
    if (Version != 'E') {
        SetzeAuswahlanzeigeM();
        return;
    }
    QListWidgetItem* i = Meldungsliste->currentItem();
    if (!i) return;
    const auto k = schluesselAusZeile(i->text());
    if (!k) return;
    try {
        Startnummerntabelle t(meet());
        t.suche(*k);
        // Saved where the file really ends: found again by its key.
        t.speichereNeue();
        EditStartnummer->setText(t.satz(t.finde(*k)).Nr.text());
    } catch (const MeetIoError& e) {
        ZeigeMeldung(e.meldung(), 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
        return;
    }
    LabelStartnummer->show();
    EditStartnummer->show();
    SchalterZuweisen->show();
    SchalterZuweisen->setDefault(true);
}

void TStartnummernDlg::SchalterZuweisenClick() {
    EditStartnummer->setText(TrimBlanks(EditStartnummer->text()));
    QListWidgetItem* i = Meldungsliste->currentItem();
    if (!i) return;
    try {
        const std::optional<QString> neu = SchreibeEingabe(meet(), i->text(), EditStartnummer->text());
        if (!neu) {
            EditStartnummer->setFocus();
            return;
        }
        i->setText(*neu);
    } catch (const MeetIoError& e) {
        ZeigeMeldung(e.meldung(), 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
        return;
    }
    Meldungsliste->setFocus();
}

void TStartnummernDlg::SchalterAssistentClick() {
    QStringList z = zeilen();
    std::vector<bool> a = auswahl();
    try {
        if (Version == 'A') WeiseStartnummernZu(meet(), z, a, maske(), waehleNummer);
        else if (Version == 'L') LoescheStartnummern(meet(), z, a);
    } catch (const MeetIoError& e) {
        ZeigeMeldung(e.meldung(), 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
    }
    for (int i = 0; i < Meldungsliste->count() && i < z.size(); ++i) {
        Meldungsliste->item(i)->setText(z[i]);
        if (Version == 'A') Meldungsliste->item(i)->setSelected(a[size_t(i)]);
    }
    SetzeAuswahlanzeigeM();
}

void TStartnummernDlg::SpeedButtonClick(char modus) {
    Version = modus;
    const std::pair<QPushButton*, char> knoepfe[] = {{SpeedButtonE, 'E'}, {SpeedButtonA, 'A'}, {SpeedButtonL, 'L'}};
    for (const auto& [b, m] : knoepfe) {
        b->setChecked(m == modus);
        QFont f = font();
        if (m == modus) {
            f.setBold(true);
            f.setPointSize(12);
        }
        b->setFont(f);
        b->setStyleSheet(m == modus ? QStringLiteral("color: red") : QString());
    }
    for (QWidget* w : std::initializer_list<QWidget*>{LabelStartnummer, EditStartnummer, SchalterZuweisen, LabelAssistent,
                                                      SchalterAssistent})
        w->hide();
    Meldungsliste->setSelectionMode(modus == 'E' ? QAbstractItemView::SingleSelection : QAbstractItemView::MultiSelection);
    GruppeMaske->setVisible(modus == 'A');
    const bool mehr = modus != 'E';
    for (QWidget* w : std::initializer_list<QWidget*>{AusgewaehltM, SchalterAlleM, SchalterKeineM, SchalterInvertierenM})
        w->setVisible(mehr && Meldungsliste->count() > 0);
    if (modus == 'E') {
        setWindowTitle(QStringLiteral("Eingabe der Startnummern"));
        LabelModus->setText(QStringLiteral("Eingabe-Modus"));
    } else if (modus == 'A') {
        setWindowTitle(QStringLiteral("Eingabe der Startnummern  (Assistent)"));
        LabelModus->setText(QStringLiteral("Assistent-Modus"));
        LabelAssistent->setText(QStringLiteral(" Startnummern den ausgewählten Meldungen "));
        SchalterAssistent->setText(QStringLiteral("zuweisen"));
        Zeige_StaffelteilnehmerSuffix();
        ZeigeStartnummerMuster();
    } else {
        setWindowTitle(QStringLiteral("Löschen der Startnummern"));
        LabelModus->setText(QStringLiteral("Löschen-Modus"));
        LabelAssistent->setText(QStringLiteral("ausgewählte Startnummern "));
        SchalterAssistent->setText(QStringLiteral("löschen"));
    }
    waehleAlle(Meldungsliste, 1);
    SetzeAuswahlanzeigeM();
}

void TStartnummernDlg::WKBereichChange() {
    const bool liste = listeAktiv_;
    listeAktiv_ = false;
    QCheckBox* einzel[3] = {CheckWeiblEinzel, CheckMaennlEinzel, CheckMixedEinzel};
    QCheckBox* staffel[3] = {CheckWeiblStaffel, CheckMaennlStaffel, CheckMixedStaffel};
    for (int i = 0; i < 3; ++i) {
        einzel[i]->setChecked(false);
        staffel[i]->setChecked(false);
    }
    {
        const QSignalBlocker s1(Staffelpos_von), s2(Staffelpos_bis);
        Staffelpos_von->setRange(1, 1);
        Staffelpos_von->setValue(1);
        Staffelpos_bis->setRange(1, 1);
        Staffelpos_bis->setValue(1);
        const bool relay = ComboWettkampfArt->currentIndex() == 1;
        try {
            const std::vector<WkTitelSatz> wks = meet().wkTitelDatei().readAll();
            for (int w = vonWK->currentIndex() + 1; w <= bisWK->currentIndex() + 1 && w < int(wks.size()); ++w) {
                const int t = int(wks[size_t(w)].Staffelteilnehmer);
                if ((t > 0) != relay) continue;
                const char g = char(wks[size_t(w)].Geschlecht);
                const int gi = g == 'W' ? 0 : g == 'M' ? 1 : g == 'X' ? 2 : -1;
                if (gi >= 0) (relay ? staffel : einzel)[gi]->setChecked(true);
                if (t > Staffelpos_bis->maximum()) {
                    Staffelpos_von->setMaximum(t);
                    Staffelpos_bis->setMaximum(t);
                    Staffelpos_bis->setValue(t);
                }
            }
        } catch (const MeetIoError& e) {
            ZeigeMeldung(e.meldung(), 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
        }
    }
    const bool relay = ComboWettkampfArt->currentIndex() == 1;
    for (int i = 0; i < 3; ++i) {
        einzel[i]->setVisible(!relay);
        staffel[i]->setVisible(relay);
        einzel[i]->setEnabled(!relay && einzel[i]->isChecked());
        staffel[i]->setEnabled(relay && staffel[i]->isChecked());
    }
    listeAktiv_ = liste;
    SetzeSchwimmerliste();
    Zeige_StaffelteilnehmerSuffix();
}

void TStartnummernDlg::vonWKChange() {
    if (bisWK->currentIndex() < vonWK->currentIndex()) bisWK->setCurrentIndex(vonWK->currentIndex());
    WKBereichChange();
}

void TStartnummernDlg::bisWKChange() {
    if (bisWK->currentIndex() < vonWK->currentIndex()) vonWK->setCurrentIndex(bisWK->currentIndex());
    WKBereichChange();
}

void TStartnummernDlg::SpeedVonWKClick() {
    ui::springeVonWk(vonWK, bisWK);
    WKBereichChange();
}

void TStartnummernDlg::SpeedBisWkClick() {
    ui::springeBisWk(vonWK, bisWK);
    WKBereichChange();
}

void TStartnummernDlg::ComboWettkampfArtChange() {
    Frage_Deaktivieren = false;
    WKBereichChange();
    Frage_Deaktivieren = true;
}

void TStartnummernDlg::Staffelpos_vonChange() {
    if (Staffelpos_bis->value() < Staffelpos_von->value()) {
        const QSignalBlocker s(Staffelpos_bis);
        Staffelpos_bis->setValue(Staffelpos_von->value());
    }
    SetzeSchwimmerliste();
}

void TStartnummernDlg::Staffelpos_bisChange() {
    if (Staffelpos_von->value() > Staffelpos_bis->value()) {
        const QSignalBlocker s(Staffelpos_von);
        Staffelpos_von->setValue(Staffelpos_bis->value());
    }
    SetzeSchwimmerliste();
}

void TStartnummernDlg::SetzeAuswahlanzeigeM() {
    const int n = int(Meldungsliste->selectedItems().size());
    AusgewaehltM->setText(QString::number(n) +
                          (n == 1 ? QStringLiteral(" Eintrag ausgewählt") : QStringLiteral(" Einträge ausgewählt")));
    const bool zeigen = Version != 'E' && n > 0;
    LabelAssistent->setVisible(zeigen);
    SchalterAssistent->setVisible(zeigen);
}

void TStartnummernDlg::SetzeAuswahlanzeigeV() {
    const int n = int(Vereinsliste->selectedItems().size());
    AusgewaehltV->setText(vereineAusgewaehlt(n));
    SetzeSchwimmerliste();
}

void TStartnummernDlg::HelpBtnClick() {
    ShowHelpPage(Version == 'A'   ? QStringLiteral("Startnummern_Assistent")
                 : Version == 'L' ? QStringLiteral("Loeschen_der_Startnummern")
                                  : QStringLiteral("Eingabe_der_Startnummern"));
}

// ---------------------------------------------------------------- the mask

void TStartnummernDlg::EditPraefixExit(QLineEdit* geaendert) {
    const QString p = TrimBlanks(EditPraefix->text()), s = TrimBlanks(EditSuffix->text());
    if (p != EditPraefix->text()) {
        const QSignalBlocker b(EditPraefix);
        EditPraefix->setText(p);
    }
    if (s != EditSuffix->text()) {
        const QSignalBlocker b(EditSuffix);
        EditSuffix->setText(s);
    }
    const std::optional<int> r = zaehlerLaengeFuer(p, s);
    if (r) {
        SpinLaenge->setMaximum(*r);
        SpinLaenge->setValue(*r);
    } else if (geaendert && geaendert->isVisible() && geaendert->isEnabled()) {
        geaendert->setFocus();
    }
    ZeigeStartnummerMuster();
}

void TStartnummernDlg::SpinLaengeChange() {
    const int n = SpinLaenge->value();
    AnzeigeZaehler->setText(QString(n, QLatin1Char('#')));
    int hoch = 1;
    for (int i = 0; i < n; ++i) hoch *= 10;
    if (SpinStartwert->value() > hoch - 1) SpinStartwert->setValue(hoch / 10);
    SpinStartwert->setMaximum(hoch - 1);
    ZeigeStartnummerMuster();
}

void TStartnummernDlg::ZeigeStartnummerMuster() {
    LabelLaenge->setText(ComboVornullen->currentIndex() == 1 ? QStringLiteral("Länge") : QStringLiteral("max. Länge"));
    Panel1->setText(BildeStartnummer(maske(), SpinStartwert->value(), StaffelteilnehmerSuffix->isChecked() ? 1 : 0));
}

void TStartnummernDlg::Zeige_StaffelteilnehmerSuffix() {
    const bool staffel = ComboWettkampfArt->currentIndex() == 1;
    StaffelteilnehmerSuffix->setVisible(staffel);
    if (StaffelteilnehmerSuffix->isChecked() != staffel) {
        StaffelteilnehmerSuffix->setChecked(staffel);
        const bool frage = Frage_Deaktivieren;
        Frage_Deaktivieren = false;
        StaffelteilnehmerSuffixClick();
        Frage_Deaktivieren = frage;
    }
}

void TStartnummernDlg::StaffelteilnehmerSuffixClick() {
    if (!StaffelteilnehmerSuffix->isChecked() && Frage_Deaktivieren && irgendeineStaffel() &&
        ComboWettkampfArt->currentIndex() == 1) {
        const int r = ZeigeMeldung(QStringLiteral("Deaktivieren der Option\n\"Staffelposition als Suffix\"\nkann zu Problemen beim "
                                                  "Einlesen\nvon Staffel-Endzeiten führen.\n\nMöchten Sie wirklich deaktivieren ?"),
                                   2, 2, skJa, skNein, 0, 0, 'W', 3, mrNein, false);
        if (r != mrJa) StaffelteilnehmerSuffix->setChecked(true);
    }
    const bool an = StaffelteilnehmerSuffix->isChecked();
    {
        const QSignalBlocker b(EditSuffix);
        EditSuffix->setText(an ? QStringLiteral("-#") : QString());
    }
    EditSuffix->setEnabled(!an);
    if (an) ComboNrProPerson->setCurrentIndex(0);
    ComboNrProPerson->setEnabled(!an);
    LabelNrProPerson->setEnabled(!an);
    EditPraefixExit(EditSuffix);
}

Startnummernmaske TStartnummernDlg::maske() const {
    Startnummernmaske m;
    m.praefix = TrimBlanks(EditPraefix->text());
    m.staffelSuffix = StaffelteilnehmerSuffix->isChecked();
    m.suffix = m.staffelSuffix ? QString() : TrimBlanks(EditSuffix->text());
    m.laenge = SpinLaenge->value();
    m.vornullen = ComboVornullen->currentIndex() == 1;
    m.startwert = SpinStartwert->value();
    m.schritt = SpinSchrittweite->value();
    m.pro = Startnummernmaske::Pro(std::clamp(ComboNrProPerson->currentIndex(), 0, 2));
    for (int i = 0; i < 10; ++i) m.ziffern[size_t(i)] = Ziffer[i]->isChecked();
    return m;
}

} // namespace wellar
