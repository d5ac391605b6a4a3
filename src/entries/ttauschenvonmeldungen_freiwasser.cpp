#include "ttauschenvonmeldungen_freiwasser.h"
#include "feldart.h"

#include "freiwasserverschieben.h"

#include "benannt.h"
#include "dialoghelfer.h"
#include "hinweis.h"
#include "scaling.h"
#include "tablistbox.h"
#include "wktitel.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace wellar {

namespace {

struct Warteanzeige {
    Warteanzeige() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Warteanzeige() { QApplication::restoreOverrideCursor(); }
};

} // namespace

TTauschenVonMeldungen_Freiwasser::TTauschenVonMeldungen_Freiwasser(Meet& meet, QWidget* parent) : QDialog(parent), meet_(&meet) {
    setObjectName(QStringLiteral("TauschenVonMeldungen_Freiwasser"));
    setWindowTitle(QStringLiteral("Meldungen verschieben"));
    auto* haupt = new QGridLayout(this);
    Wk_Quelle = benannt(new QComboBox(this), "Wk_Quelle");
    WK_Ziel = benannt(new QComboBox(this), "WK_Ziel");
    TitelAnzeige_Q = benannt(new QLabel(this), "TitelAnzeige_Q");
    Titelanzeige_Z = benannt(new QLabel(this), "Titelanzeige_Z");
    haupt->addWidget(new QLabel(QStringLiteral("von WK"), this), 0, 0);
    haupt->addWidget(Wk_Quelle, 0, 1);
    haupt->addWidget(TitelAnzeige_Q, 1, 0, 1, 2);
    haupt->addWidget(new QLabel(QStringLiteral("nach WK"), this), 0, 3);
    haupt->addWidget(WK_Ziel, 0, 4);
    haupt->addWidget(Titelanzeige_Z, 1, 3, 1, 2);

    Meldungsliste = benannt(new TTabListBox(this), "Meldungsliste");
    Meldungsliste->setSelectionMode(QAbstractItemView::MultiSelection);
    Meldungsliste->setMinimumSize(520, 300);
    haupt->addWidget(Meldungsliste, 3, 0, 1, 3);
    auto* sortierung = new QHBoxLayout;
    SchalterFamilienname = benannt(new QPushButton(QStringLiteral("Familienname"), this), "SchalterFamilienname");
    SchalterVerein = benannt(new QPushButton(QStringLiteral("Verein"), this), "SchalterVerein");
    SchalterStartNr = benannt(new QPushButton(QStringLiteral("Start-Nr."), this), "SchalterStartNr");
    for (QPushButton* b : {SchalterFamilienname, SchalterVerein, SchalterStartNr}) sortierung->addWidget(b);
    haupt->addLayout(sortierung, 2, 0, 1, 3);

    auto* auswahl = new QHBoxLayout;
    SchalterAlleM = benannt(new QPushButton(QStringLiteral("alle"), this), "SchalterAlleM");
    SchalterInvertierenM = benannt(new QPushButton(QStringLiteral("invertieren"), this), "SchalterInvertierenM");
    SchalterKeineM = benannt(new QPushButton(QStringLiteral("keine"), this), "SchalterKeineM");
    AusgewaehltM = benannt(new QLabel(this), "AusgewaehltM");
    for (QPushButton* b : {SchalterAlleM, SchalterInvertierenM, SchalterKeineM}) auswahl->addWidget(b);
    auswahl->addWidget(AusgewaehltM, 1);
    haupt->addLayout(auswahl, 4, 0, 1, 3);

    Fehler = benannt(new QFrame(this), "Fehler");
    Fehler->setStyleSheet(QStringLiteral("background: red; color: white; font-weight: bold"));
    auto* fl = new QVBoxLayout(Fehler);
    Fehlerlabel = benannt(new QLabel(QStringLiteral("Es existiert bereits mind. 1 Meldung mit gleichem Namen !"), Fehler), "Fehlerlabel");
    Fehlerlabel->setWordWrap(true);
    fl->addWidget(Fehlerlabel);
    Fehler->hide();
    verschieben = benannt(new QPushButton(QStringLiteral("verschieben  >>"), this), "verschieben");
    auto* mitte = new QVBoxLayout;
    mitte->addStretch();
    mitte->addWidget(verschieben);
    mitte->addWidget(Fehler);
    mitte->addStretch();
    haupt->addLayout(mitte, 3, 3, 1, 2);

    auto* knoepfe = new QHBoxLayout;
    SchalterAbbruch = benannt(new QPushButton(QStringLiteral("&Ende"), this), "SchalterAbbruch");
    HelpBtn = benannt(new QPushButton(QStringLiteral("&Hilfe"), this), "HelpBtn");
    ui::setzeSchalterKind(SchalterAbbruch, skEnde);
    ui::setzeSchalterKind(HelpBtn, skHilfe);
    knoepfe->addStretch();
    knoepfe->addWidget(SchalterAbbruch);
    knoepfe->addWidget(HelpBtn);
    haupt->addLayout(knoepfe, 5, 0, 1, 5);

    connect(Wk_Quelle, &QComboBox::currentIndexChanged, this, [this] {
        if (fuellen_) return;
        SetzeSchwimmerliste();
        SetzeWkTitelAnzeige(Wk_Quelle);
    });
    connect(WK_Ziel, &QComboBox::currentIndexChanged, this, [this] {
        if (fuellen_) return;
        SetzeSchalterVerschieben();
        SetzeWkTitelAnzeige(WK_Ziel);
    });
    connect(SchalterAlleM, &QPushButton::clicked, this, [this] {
        ui::waehleAlleZeilen(Meldungsliste);
        SetzeAuswahlanzeige();
    });
    connect(SchalterKeineM, &QPushButton::clicked, this, [this] {
        Meldungsliste->clearSelection();
        SetzeAuswahlanzeige();
    });
    connect(SchalterInvertierenM, &QPushButton::clicked, this, [this] {
        for (int i = 0; i < Meldungsliste->count(); ++i) Meldungsliste->item(i)->setSelected(!Meldungsliste->item(i)->isSelected());
        SetzeAuswahlanzeige();
    });
    connect(Meldungsliste, &QListWidget::itemSelectionChanged, this, [this] {
        if (!fuellen_) SetzeAuswahlanzeige();
    });
    for (QPushButton* b : {SchalterFamilienname, SchalterVerein, SchalterStartNr})
        connect(b, &QPushButton::clicked, this, [this, b] { SchalterSortClick(b); });
    connect(verschieben, &QPushButton::clicked, this, [this] { verschiebenClick(); });
    connect(SchalterAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpPage(QStringLiteral("Meldungen_verschieben_Freiwasser")); });
}

void TTauschenVonMeldungen_Freiwasser::Scalieren() {
    ui::Scalieren(this);
    ListeSortiertNach = 'F';
}

int TTauschenVonMeldungen_Freiwasser::quelle() const { return Wk_Quelle->currentIndex() + 1; }
int TTauschenVonMeldungen_Freiwasser::ziel() const { return WK_Ziel->currentIndex() + 1; }

void TTauschenVonMeldungen_Freiwasser::FormActivate() {
    QVector<int> stops;
    for (int s : {81, 166, 260, 400}) stops << int(qRound(s * double(ui::viewWidth()) / ui::DesignBreite)) + 1;
    Meldungsliste->SetTabStops(stops);
    QStringList wks = meet_->listeWkFolge;
    if (wks.isEmpty())
        for (int i = 1; i <= meet_->anzahlWettkaempfe(); ++i) wks << GetEventNumberText(*meet_, i);
    fuellen_ = true;
    Wk_Quelle->clear();
    WK_Ziel->clear();
    Wk_Quelle->addItems(wks);
    WK_Ziel->addItems(wks);
    Wk_Quelle->setCurrentIndex(0);
    WK_Ziel->setCurrentIndex(0);
    fuellen_ = false;
    if (Wk_Quelle->count() > 0) {
        SetzeWkTitelAnzeige(Wk_Quelle);
        SetzeWkTitelAnzeige(WK_Ziel);
    }
    SetzeSchwimmerliste();
}

void TTauschenVonMeldungen_Freiwasser::SetzeWkTitelAnzeige(QComboBox* sender) {
    const int wk = sender->currentIndex() + 1;
    const QString t = wk >= 1 ? FreiwasserWkTitel(meet_->wkTitelDatei().read(wk)) : QString();
    (sender == Wk_Quelle ? TitelAnzeige_Q : Titelanzeige_Z)->setText(t);
}

void TTauschenVonMeldungen_Freiwasser::SetzeSchwimmerliste() {
    Wk_Quelle->setEnabled(false);
    WK_Ziel->setEnabled(false);
    Fehler->hide();
    fuellen_ = true;
    Meldungsliste->clear();
    zeilen_.clear();
    if (Wk_Quelle->count() > 0) {
        Warteanzeige warten;
        zeilen_ = FreiwasserMeldungsliste(*meet_, quelle(), ListeSortiertNach);
        for (const FwListenEintrag& e : zeilen_) Meldungsliste->addItem(e.text);
    }
    fuellen_ = false;
    Wk_Quelle->setEnabled(true);
    WK_Ziel->setEnabled(true);
    verschieben->setVisible(Meldungsliste->count() > 0);
    SetzeAuswahlanzeige();
}

std::vector<FwListenEintrag> TTauschenVonMeldungen_Freiwasser::ausgewaehlteZeilen() const {
    std::vector<FwListenEintrag> z;
    for (int i = 0; i < Meldungsliste->count() && i < int(zeilen_.size()); ++i)
        if (Meldungsliste->item(i)->isSelected()) z.push_back(zeilen_[size_t(i)]);
    return z;
}

std::vector<int> TTauschenVonMeldungen_Freiwasser::ausgewaehlteSaetze() const {
    std::vector<int> s;
    for (const FwListenEintrag& z : ausgewaehlteZeilen()) s.push_back(z.satz);
    return s;
}

void TTauschenVonMeldungen_Freiwasser::SetzeAuswahlanzeige() {
    const int n = int(Meldungsliste->selectedItems().size());
    AusgewaehltM->setText(QString::number(n) + (n == 1 ? QStringLiteral(" Eintrag ausgewählt") : QStringLiteral(" Einträge ausgewählt")));
    SetzeSchalterVerschieben();
}

void TTauschenVonMeldungen_Freiwasser::SetzeSchalterVerschieben() {
    Fehler->hide();
    if (Wk_Quelle->count() == 0) {
        verschieben->setEnabled(false);
        return;
    }
    const int bq = meet_->wkTitelDatei().read(quelle()).Staffelteilnehmer;
    const int bz = meet_->wkTitelDatei().read(ziel()).Staffelteilnehmer;
    const std::vector<int> saetze = ausgewaehlteSaetze();
    bool frei = true;
    if (bq == bz && quelle() != ziel()) {
        frei = ohneFehler(*meet_, quelle(), ziel(), saetze);
        Fehler->setVisible(!frei);
        verschieben->setVisible(frei && Meldungsliste->count() > 0);
    }
    verschieben->setEnabled(!saetze.empty() && quelle() != ziel() && bq == bz && frei);
}

void TTauschenVonMeldungen_Freiwasser::SchalterSortClick(QPushButton* sender) {
    const QString aktuell = Meldungsliste->currentItem() ? Meldungsliste->currentItem()->text() : QString();
    const char basis = sender == SchalterVerein ? 'V' : sender == SchalterStartNr ? 'S' : 'F';
    ListeSortiertNach = ListeSortiertNach == basis ? char(basis + ('a' - 'A')) : basis;
    for (QPushButton* b : {SchalterFamilienname, SchalterVerein, SchalterStartNr}) {
        const QString text = b == SchalterFamilienname ? QStringLiteral("Familienname") : b == SchalterVerein ? QStringLiteral("Verein")
                                                                                                              : QStringLiteral("Start-Nr.");
        b->setText(b == sender ? text + (ListeSortiertNach == basis ? QStringLiteral("  ▼") : QStringLiteral("  ▲")) : text);
    }
    SetzeSchwimmerliste();
    if (!aktuell.isEmpty()) {
        const auto treffer = Meldungsliste->findItems(aktuell, Qt::MatchExactly);
        if (!treffer.isEmpty()) Meldungsliste->setCurrentItem(treffer.first(), QItemSelectionModel::NoUpdate);
    }
    if (Meldungsliste->count() > 0) Meldungsliste->setFocus();
    else SchalterAbbruch->setFocus();
}

void TTauschenVonMeldungen_Freiwasser::verschiebenClick() {
    const std::vector<FwListenEintrag> zeilen = ausgewaehlteZeilen();
    if (zeilen.empty() || quelle() == ziel()) return;
    try {
        Warteanzeige warten;
        verschiebeFreiwasserMeldungen(*meet_, quelle(), ziel(), zeilen);
    } catch (const MeetIoError& e) {
        // A damaged file ends the move before its first write: nothing moved.
        zeigeFehler(e.meldung());
    }
    SetzeSchwimmerliste();
}

} // namespace wellar
