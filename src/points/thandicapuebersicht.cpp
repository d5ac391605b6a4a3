#include "thandicapuebersicht.h"
#include "feldart.h"

#include "benannt.h"
#include "beschriftung.h"
#include "dialoghelfer.h"
#include "hinweis.h"
#include "people/tvereinsfilter.h"
#include "scaling.h"
#include "tablistbox.h"
#include "feldgrenzen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace wellar {

namespace {

QString hilfeThema(char v) {
    switch (v) {
    case 'H': return QStringLiteral("Handicap_Uebersicht");
    case 'L': return QStringLiteral("Handicap_Uebersicht_WK");
    case 'M': return QStringLiteral("Handicap_Uebersicht_Meldungsliste");
    case 'R': return QStringLiteral("Ranglisten_Schluessel_Uebersicht");
    case 'W': return QStringLiteral("Ranglisten_Schluessel_Uebersicht_WK");
    case 'A': return QStringLiteral("anonym_Uebersicht");
    default: return QStringLiteral("Trainer_Uebersicht");
    }
}

QString titel(char v) {
    switch (v) {
    case 'A': return QStringLiteral("Anonym-Übersicht");
    case 'R':
    case 'W': return QStringLiteral("Ranglisten-Schlüssel-Übersicht");
    case 'T': return QStringLiteral("Trainer-Übersicht");
    default: return QStringLiteral("Handicap-Übersicht");
    }
}

} // namespace

THandicapUebersicht::THandicapUebersicht(Meet& meet, char version, QWidget* parent)
    : QDialog(parent), meet_(meet), daten_(meet, version) {
    setObjectName(QStringLiteral("THandicapUebersicht"));
    setWindowTitle(titel(version));
    auto* haupt = new QVBoxLayout(this);

    auto* auswahl = new QGroupBox(this);
    auto* al = new QGridLayout(auswahl);
    Vereine = benannt(new QComboBox(auswahl), "Vereine");
    VereineFiltern = benannt(new QPushButton(QStringLiteral("Filter"), auswahl), "VereineFiltern");
    VereineFiltern->setToolTip(QStringLiteral("Vereine filtern"));
    SpinHandicap = benannt(new QComboBox(auswahl), "SpinHandicap");
    WKNr = benannt(new QComboBox(auswahl), "WKNr");
    vonLaufNr = benannt(new QComboBox(auswahl), "vonLaufNr");
    bisLaufNr = benannt(new QComboBox(auswahl), "bisLaufNr");
    al->addWidget(Vereine, 0, 0);
    al->addWidget(VereineFiltern, 0, 1);
    al->addWidget(beschriftung(QStringLiteral(" &Wk-Nr."), WKNr, auswahl), 1, 0);
    al->addWidget(WKNr, 1, 1);
    al->addWidget(beschriftung(QStringLiteral(" &von Lauf"), vonLaufNr, auswahl), 2, 0);
    al->addWidget(vonLaufNr, 2, 1);
    al->addWidget(beschriftung(QStringLiteral(" &bis Lauf"), bisLaufNr, auswahl), 3, 0);
    al->addWidget(bisLaufNr, 3, 1);
    al->addWidget(SpinHandicap, 0, 2);
    gruppeGeschlecht_ = new QGroupBox(QStringLiteral(" Geschlecht "), auswahl);
    auto* gl = new QHBoxLayout(gruppeGeschlecht_);
    Check_M = benannt(new QCheckBox(QStringLiteral("  männlich "), gruppeGeschlecht_), "Check_M");
    Check_W = benannt(new QCheckBox(QStringLiteral("  weiblich "), gruppeGeschlecht_), "Check_W");
    Check_D = benannt(new QCheckBox(QStringLiteral("  divers "), gruppeGeschlecht_), "Check_D");
    Check_S = benannt(new QCheckBox(QStringLiteral("  Staffel "), gruppeGeschlecht_), "Check_S");
    for (QCheckBox* c : {Check_M, Check_W, Check_D, Check_S}) {
        c->setChecked(true);
        gl->addWidget(c);
        connect(c, &QCheckBox::clicked, this, [this] { neuAufbauen(); });
    }
    al->addWidget(gruppeGeschlecht_, 4, 0, 1, 3);
    haupt->addWidget(auswahl);

    gruppeListe_ = new QGroupBox(QStringLiteral(" Aktive "), this);
    auto* ll = new QVBoxLayout(gruppeListe_);
    auto* sortZeile = new QHBoxLayout;
    sort_[0] = benannt(new QPushButton(gruppeListe_), "sort_normal");
    sort_[1] = benannt(new QPushButton(QStringLiteral("Jahrgang"), gruppeListe_), "sort_Jahrgang");
    sort_[2] = benannt(new QPushButton(gruppeListe_), "sort_Handicap");
    for (int i = 0; i < 3; ++i) {
        sortZeile->addWidget(sort_[i]);
        connect(sort_[i], &QPushButton::clicked, this, [this, i] { sort_Click(i); });
    }
    ll->addLayout(sortZeile);
    UeberschriftName = benannt(new TTabListBox(gruppeListe_), "UeberschriftName");
    UeberschriftName->setMaximumHeight(24);
    ListeAktive = benannt(new TTabListBox(gruppeListe_), "ListeAktive");
    ListeAktive->setSelectionMode(QAbstractItemView::MultiSelection);
    ll->addWidget(UeberschriftName);
    ll->addWidget(ListeAktive);
    auto* wahl = new QHBoxLayout;
    auto* alle = benannt(new QPushButton(QStringLiteral("alle"), gruppeListe_), "SchalterAlle");
    auto* inv = benannt(new QPushButton(QStringLiteral("invertieren"), gruppeListe_), "SchalterInvertieren");
    auto* keine = benannt(new QPushButton(QStringLiteral("keine"), gruppeListe_), "SchalterKeine");
    wahl->addWidget(alle);
    wahl->addWidget(inv);
    wahl->addWidget(keine);
    ll->addLayout(wahl);
    haupt->addWidget(gruppeListe_);

    GruppeHandicapSetzen = benannt(new QGroupBox(this), "GruppeHandicapSetzen");
    auto* hl = new QHBoxLayout(GruppeHandicapSetzen);
    Label2 = benannt(new QLabel(GruppeHandicapSetzen), "Label2");
    Label3 = benannt(new QLabel(QStringLiteral("besetzt mit:"), GruppeHandicapSetzen), "Label3");
    ComboHandicap = benannt(new QComboBox(GruppeHandicapSetzen), "ComboHandicap");
    SchalterZuweisen = benannt(new QPushButton(QStringLiteral("&zuweisen"), GruppeHandicapSetzen), "SchalterZuweisen");
    hl->addWidget(Label2);
    hl->addWidget(Label3);
    hl->addWidget(ComboHandicap, 1);
    hl->addWidget(SchalterZuweisen);
    haupt->addWidget(GruppeHandicapSetzen);
    PanelEditierbar = benannt(new QLabel(QStringLiteral("Die Trainerbezeichnungen sind editierbar."), this), "PanelEditierbar");
    PanelEditierbar->hide();
    haupt->addWidget(PanelEditierbar);
    auto* unten = new QHBoxLayout;
    auto* ende = benannt(new QPushButton(QStringLiteral("&Ende"), this), "SchalterAbbruch");
    auto* hilfe = benannt(new QPushButton(QStringLiteral("&Hilfe"), this), "HelpBtn");
    unten->addStretch();
    unten->addWidget(ende);
    unten->addWidget(hilfe);
    haupt->addLayout(unten);

    connect(ende, &QPushButton::clicked, this, &QDialog::accept);
    connect(hilfe, &QPushButton::clicked, this, [version] { ShowHelpPage(hilfeThema(version)); });
    connect(VereineFiltern, &QPushButton::clicked, this, [this] {
        if (filter) filter->exec();
        SetzeVereinsliste();
    });
    connect(Vereine, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
        if (!fuellen_) VereineChange();
    });
    connect(SpinHandicap, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
        if (!fuellen_) neuAufbauen();
    });
    connect(WKNr, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
        if (!fuellen_) WKNrChange();
    });
    for (QComboBox* c : {vonLaufNr, bisLaufNr})
        connect(c, qOverload<int>(&QComboBox::activated), this, [this, c] {
            if (vonLaufNr->currentIndex() > bisLaufNr->currentIndex())
                (c == vonLaufNr ? bisLaufNr : vonLaufNr)->setCurrentIndex(c->currentIndex());
            bisLaufNrChange();
        });
    connect(ListeAktive, &QListWidget::itemSelectionChanged, this, [this] { ListeAktiveClick(); });
    connect(alle, &QPushButton::clicked, this, [this] { ui::waehleAlleZeilen(ListeAktive); });
    connect(inv, &QPushButton::clicked, this, [this] {
        for (int i = 0; i < ListeAktive->count(); ++i) ListeAktive->item(i)->setSelected(!ListeAktive->item(i)->isSelected());
    });
    connect(keine, &QPushButton::clicked, this, [this] {
        ListeAktive->clearSelection();
        if (daten_.version() == 'T') ComboHandicap->setEditText(QString());
    });
    connect(ComboHandicap, qOverload<int>(&QComboBox::activated), this, [this] { SchalterZuweisen->setEnabled(true); });
    connect(ComboHandicap, &QComboBox::editTextChanged, this, [this] {
        if (daten_.version() == 'T') SchalterZuweisen->setEnabled(GruppeHandicapSetzen->isEnabled());
    });
    connect(SchalterZuweisen, &QPushButton::clicked, this, &THandicapUebersicht::SchalterZuweisenClick);

    // Layout by mode.
    const bool wk = daten_.wkModus();
    Vereine->setVisible(!wk);
    VereineFiltern->setVisible(!wk);
    WKNr->setVisible(wk);
    vonLaufNr->setVisible(daten_.laufModus() && !meet_.puffer().titel.Freiwasser);
    bisLaufNr->setVisible(daten_.laufModus() && !meet_.puffer().titel.Freiwasser);
    sort_[0]->setText(daten_.laufModus() ? QStringLiteral("Lauf / Bahn")
                      : version == 'M'   ? QStringLiteral("Meldezeit")
                                         : QStringLiteral("Familienname"));
    sort_[2]->setText(daten_.wertKnopf());
    if (wk) UeberschriftName->SetTabStops({10, 50, 130, 210, 260, 650});
    else UeberschriftName->SetTabStops({10, 90, 170, 220, 650});
    ListeAktive->SetTabStops(UeberschriftName->tabStops());
}

void THandicapUebersicht::Scalieren() { ui::Scalieren(this); }

void THandicapUebersicht::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!gefuellt_) FormActivate();
}

void THandicapUebersicht::FormActivate() {
    if (gefuellt_) return;
    gefuellt_ = true;
    fuellen_ = true;
    const char v = daten_.version();
    SpinHandicap->clear();
    if (v == 'H' || v == 'L' || v == 'M')
        for (int i = 1; i <= 16; ++i) SpinHandicap->addItem(QStringLiteral("Handicap %1").arg(i));
    else if (v == 'R' || v == 'W')
        for (int i = 1; i <= 5; ++i) SpinHandicap->addItem(QStringLiteral("Schlüssel %1").arg(i));
    SpinHandicap->setVisible(v != 'A' && v != 'T');
    SpinHandicap->setCurrentIndex(0);
    try {
        const QStringList werte = daten_.werte();
        ComboHandicap->clear();
        if (v == 'T') {
            ComboHandicap->setEditable(true);
            ComboHandicap->setInsertPolicy(QComboBox::NoInsert);
            ui::deklariereFeld(ComboHandicap, ui::Textart::Text);
            // Trainer names are kept in capitals as they are typed, as long as Trainer.dat
            // keeps them (40 characters).
            ui::inGrossbuchstaben(ComboHandicap);
            ComboHandicap->lineEdit()->setMaxLength(40);
            PanelEditierbar->show();
        }
        ComboHandicap->addItems(werte);
        ComboHandicap->setCurrentIndex(-1);
    } catch (const MeetIoError& f) {
        fuellen_ = false;
        zeigeFehler(f.meldung());
        reject();
        return;
    }
    if (v == 'A') Label2->setText(QStringLiteral("ausgewählte Namen werden im Anonymisierungs-Wunsch"));
    else if (v == 'T') Label2->setText(QStringLiteral("ausgewählte Namen werden in  der Trainer-Verknüpfung"));
    fuellen_ = false;
    SetzeVereinsliste();
    if (daten_.wkModus()) {
        fuellen_ = true;
        WKNr->clear();
        QStringList wks = meet_.listeWkFolge;
        if (wks.isEmpty())
            for (int n = 1; n <= meet_.anzahlWettkaempfe(); ++n) wks << QString::number(n);
        WKNr->addItems(wks);
        WKNr->setCurrentIndex(0);
        fuellen_ = false;
        WKNrChange();
    } else {
        neuAufbauen();
    }
}

void THandicapUebersicht::SetzeVereinsliste() {
    gruppeListe_->hide();
    fuellen_ = true;
    Vereine->clear();
    try {
        vereine_ = daten_.vereine([](const QString& verband) { return TVereinsFilter::FilterPruefung(verband); });
    } catch (const MeetIoError& f) {
        zeigeFehler(f.meldung());
        vereine_.clear();
    }
    for (const auto& v : vereine_) Vereine->addItem(v.text);
    Vereine->setCurrentIndex(-1);
    fuellen_ = false;
}

void THandicapUebersicht::neuAufbauen() {
    if (daten_.version() == 'M' || daten_.laufModus()) WKNrChange();
    else VereineChange();
}

void THandicapUebersicht::zeigeListe(const QStringList& zeilen) {
    ListeAktive->clear();
    ListeAktive->addItems(zeilen);
    ListeAktive->clearSelection();
    ListeAktiveClick();
    gruppeListe_->show();
}

void THandicapUebersicht::VereineChange() {
    daten_.nummer = std::max(1, SpinHandicap->currentIndex() + 1);
    daten_.maennlich = Check_M->isChecked();
    daten_.weiblich = Check_W->isChecked();
    daten_.divers = Check_D->isChecked();
    daten_.staffel = Check_S->isChecked();
    UeberschriftName->clear();
    UeberschriftName->addItem(daten_.ueberschrift());
    sort_[2]->setText(daten_.wertKnopf());
    const char v = daten_.version();
    if (v == 'H' || v == 'L' || v == 'M')
        Label2->setText(QStringLiteral("ausgewählte Namen werden im Handicap %1").arg(daten_.nummer));
    else if (v == 'R' || v == 'W')
        Label2->setText(QStringLiteral("ausgewählte Namen werden im Ranglisten-Schlüssel %1").arg(daten_.nummer));
    if (daten_.wkModus()) return;
    const int i = Vereine->currentIndex();
    if (i < 0 || i >= int(vereine_.size())) {
        ListeAktive->clear();
        ListeAktiveClick();
        return;
    }
    try {
        zeigeListe(daten_.listeVerein(vereine_[size_t(i)].satz));
    } catch (const MeetIoError& f) {
        zeigeFehler(f.meldung());
    }
}

void THandicapUebersicht::WKNrChange() {
    VereineChange();
    const int wk = WKNr->currentIndex() + 1;
    if (wk < 1) return;
    try {
        if (daten_.version() == 'M') {
            zeigeListe(daten_.listeMeldungen(wk));
            return;
        }
        fuellen_ = true;
        const QStringList laeufe = daten_.laufEintraege(wk);
        vonLaufNr->clear();
        bisLaufNr->clear();
        vonLaufNr->addItems(laeufe);
        bisLaufNr->addItems(laeufe);
        vonLaufNr->setCurrentIndex(0);
        bisLaufNr->setCurrentIndex(bisLaufNr->count() - 1);
        fuellen_ = false;
    } catch (const MeetIoError& f) {
        fuellen_ = false;
        zeigeFehler(f.meldung());
        return;
    }
    bisLaufNrChange();
}

void THandicapUebersicht::bisLaufNrChange() {
    gruppeListe_->hide();
    ListeAktive->clear();
    const int wk = WKNr->currentIndex() + 1;
    const bool freiwasser = meet_.puffer().titel.Freiwasser;
    if (vonLaufNr->count() == 0 && !(freiwasser && daten_.version() == 'L')) {
        ListeAktiveClick();
        return;
    }
    try {
        zeigeListe(daten_.listeLaeufe(wk, vonLaufNr->currentIndex() + 1, bisLaufNr->currentIndex() + 1));
    } catch (const MeetIoError& f) {
        zeigeFehler(f.meldung());
    }
}

void THandicapUebersicht::sort_Click(int knopf) {
    const int basis = knopf * 2;
    daten_.sortierung = daten_.sortierung == basis ? basis + 1 : basis;
    neuAufbauen();
}

void THandicapUebersicht::ListeAktiveClick() {
    const bool an = !ListeAktive->selectedItems().isEmpty();
    GruppeHandicapSetzen->setEnabled(an);
    if (!an) {
        if (daten_.version() != 'T') ComboHandicap->setCurrentIndex(-1);
        SchalterZuweisen->setEnabled(false);
    }
    const QString farbe = an ? QStringLiteral("color: black") : QStringLiteral("color: gray");
    Label2->setStyleSheet(farbe);
    Label3->setStyleSheet(farbe);
}

void THandicapUebersicht::SchalterZuweisenClick() {
    std::vector<int> saetze;
    for (int i = 0; i < ListeAktive->count(); ++i)
        if (ListeAktive->item(i)->isSelected()) saetze.push_back(HandicapUebersicht::satzAusZeile(ListeAktive->item(i)->text()));
    setEnabled(false);
    try {
        daten_.zuweisen(saetze, ComboHandicap->currentText());
        if (daten_.version() == 'T') {
            QStringList namen;
            for (const QString& n : daten_.werte())
                if (!n.trimmed().isEmpty()) namen << n;
            const QString text = ComboHandicap->currentText();
            ComboHandicap->clear();
            ComboHandicap->addItems(namen);
            ComboHandicap->setEditText(text);
        }
    } catch (const MeetIoError& f) {
        setEnabled(true);
        zeigeFehler(f.meldung());
        return;
    }
    setEnabled(true);
    neuAufbauen();
}

} // namespace wellar
