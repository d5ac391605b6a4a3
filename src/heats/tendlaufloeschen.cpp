#include "tendlaufloeschen.h"

#include "benannt.h"
#include "dialoghelfer.h"
#include "endlaufloeschen.h"
#include "hinweis.h"
#include "meet.h"
#include "paths.h"
#include "people/dateifehler.h"
#include "satzrueckschrieb.h"
#include "scaling.h"
#include "tablistbox.h"
#include "wktitel.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace wellar {

namespace {

QString eintragNr(const QString& zeile) { return zeile.section(QLatin1Char('\t'), -1).left(10); }

// The button of the active key shows the direction, the list's other two none.
void sortierBilder(std::initializer_list<std::pair<QPushButton*, char>> knoepfe, char aktiv, bool leer) {
    for (const auto& [knopf, steigend] : knoepfe) {
        QString bild = QStringLiteral("sort_blind.bmp");
        if (!leer && aktiv == steigend) bild = QStringLiteral("sort_down.bmp");
        if (!leer && aktiv == char(std::toupper(static_cast<unsigned char>(steigend)))) bild = QStringLiteral("sort_up.bmp");
        ui::ladeSchalterBild(knopf, ui::viewSizeDatei(bild));
    }
}

} // namespace

TEndlaufLoeschen::TEndlaufLoeschen(Meet& meet, QWidget* parent) : QDialog(parent), meet_(meet) {
    setObjectName(QStringLiteral("TEndlaufLoeschen"));
    setWindowTitle(QStringLiteral("Endlauf-Teilnehmer löschen / abmelden"));
    auto* haupt = new QHBoxLayout(this);
    auto* links = new QVBoxLayout;
    vonWK = benannt(new QComboBox(this), "vonWK");
    links->addWidget(new QLabel(QStringLiteral(" Wk-Nr."), this));
    links->addWidget(vonWK);
    LabelKeinVorlauf = benannt(new QLabel(QStringLiteral(" Diese WK-Nr. ist kein Zwischen- oder Endlauf ! "), this),
                               "LabelKeinVorlauf");
    LabelKeinVorlauf->setStyleSheet(QStringLiteral("color: red"));
    LabelKeinVorlauf->hide();
    links->addWidget(LabelKeinVorlauf);
    GruppeListen = benannt(new QGroupBox(this), "GruppeListen");
    auto* gl = new QGridLayout(GruppeListen);
    const auto knopf = [this](const char* name, const QString& text) {
        return benannt(new QPushButton(text, GruppeListen), name);
    };
    SchalterTeilnehmerAbmelden = knopf("SchalterTeilnehmerAbmelden", QStringLiteral("Name"));
    SchalterJgAbmelden = knopf("SchalterJgAbmelden", QStringLiteral("Jahrgang"));
    SchalterMeldezeitAbmelden = knopf("SchalterMeldezeitAbmelden", QStringLiteral("Meldezeit"));
    SchalterTeilnehmerLoeschen = knopf("SchalterTeilnehmerLoeschen", QStringLiteral("Name"));
    SchalterJgLoeschen = knopf("SchalterJgLoeschen", QStringLiteral("Jahrgang"));
    SchalterMeldezeitLoeschen = knopf("SchalterMeldezeitLoeschen", QStringLiteral("Meldezeit"));
    ListeVonAbmelden = benannt(new TTabListBox(GruppeListen), "ListeVonAbmelden");
    ListeVonLoeschen = benannt(new TTabListBox(GruppeListen), "ListeVonLoeschen");
    for (TTabListBox* l : {ListeVonAbmelden, ListeVonLoeschen}) {
        l->setSelectionMode(QAbstractItemView::MultiSelection);
        l->SetTabStops({75, 158, 191, 285, 390, 900});
    }
    gl->addWidget(new QLabel(QStringLiteral("Teilnehmer abmelden"), GruppeListen), 0, 0, 1, 3);
    gl->addWidget(SchalterTeilnehmerAbmelden, 1, 0);
    gl->addWidget(SchalterJgAbmelden, 1, 1);
    gl->addWidget(SchalterMeldezeitAbmelden, 1, 2);
    gl->addWidget(ListeVonAbmelden, 2, 0, 1, 3);
    gl->addWidget(new QLabel(QStringLiteral("Teilnehmer löschen"), GruppeListen), 3, 0, 1, 3);
    gl->addWidget(SchalterTeilnehmerLoeschen, 4, 0);
    gl->addWidget(SchalterJgLoeschen, 4, 1);
    gl->addWidget(SchalterMeldezeitLoeschen, 4, 2);
    gl->addWidget(ListeVonLoeschen, 5, 0, 1, 3);
    KeineTeilnehmer = benannt(new QLabel(QStringLiteral("Keine\nnoch nicht angetretenen Teilnehmer\ngefunden !"), GruppeListen),
                              "KeineTeilnehmer");
    KeineTeilnehmer->hide();
    gl->addWidget(KeineTeilnehmer, 6, 0, 1, 3);
    links->addWidget(GruppeListen);
    haupt->addLayout(links);

    auto* rechts = new QVBoxLayout;
    LabelOK = benannt(new QLabel(QStringLiteral("ausgewählte\nTeilnehmer\nabmelden\nbzw. löschen"), this), "LabelOK");
    BeiOKRest = benannt(new QLabel(this), "BeiOKRest");
    BeiOKRest->hide();
    SchalterOK = benannt(new QPushButton(this), "SchalterOK");
    SchalterAbbruch = benannt(new QPushButton(this), "SchalterAbbruch");
    HelpBtn = benannt(new QPushButton(this), "HelpBtn");
    ui::setzeSchalterKind(SchalterOK, skOK);
    ui::setzeSchalterKind(SchalterAbbruch, skAbbruch);
    ui::setzeSchalterKind(HelpBtn, skHilfe);
    rechts->addWidget(LabelOK);
    rechts->addWidget(SchalterOK);
    rechts->addWidget(BeiOKRest);
    rechts->addWidget(SchalterAbbruch);
    rechts->addWidget(HelpBtn);
    rechts->addStretch();
    haupt->addLayout(rechts);

    connect(vonWK, &QComboBox::activated, this, [this] { ohneDateifehler([this] { vonWKChange(); }); });
    connect(ListeVonAbmelden, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* z) { listeGeklickt(ListeVonAbmelden, ListeVonLoeschen, z); });
    connect(ListeVonLoeschen, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* z) { listeGeklickt(ListeVonLoeschen, ListeVonAbmelden, z); });
    connect(SchalterTeilnehmerAbmelden, &QPushButton::clicked, this, [this] { sortierKlick('A', 'a'); });
    connect(SchalterJgAbmelden, &QPushButton::clicked, this, [this] { sortierKlick('A', 'j'); });
    connect(SchalterMeldezeitAbmelden, &QPushButton::clicked, this, [this] { sortierKlick('A', 'm'); });
    connect(SchalterTeilnehmerLoeschen, &QPushButton::clicked, this, [this] { sortierKlick('L', 'a'); });
    connect(SchalterJgLoeschen, &QPushButton::clicked, this, [this] { sortierKlick('L', 'j'); });
    connect(SchalterMeldezeitLoeschen, &QPushButton::clicked, this, [this] { sortierKlick('L', 'm'); });
    connect(SchalterOK, &QPushButton::clicked, this, [this] { ohneDateifehler([this] { SchalterOKClick(); }); });
    connect(SchalterAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpPage(QStringLiteral("Endlauf_Teilnehmer_loeschen")); });
}

void TEndlaufLoeschen::Scalieren() {
    SchalterAbbruch->setText(QStringLiteral("Ende"));
    ui::Scalieren(this);
}

void TEndlaufLoeschen::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!aktiviert_) {
        aktiviert_ = true;
        ohneDateifehler([this] { FormActivate(); });
    }
}

void TEndlaufLoeschen::FormActivate() {
    vonWK->clear();
    vonWK->addItems(meet_.listeWkFolge);
    vonWK->setCurrentIndex(-1);
    ListeVonAbmeldenClick();
    vonWK->setFocus();
}

void TEndlaufLoeschen::vonWKChange() {
    LabelKeinVorlauf->hide();
    SortierungAbmelden = 'a';
    SortierungLoeschen = 'a';
    const int wk = vonWK->currentIndex() + 1;
    if (wk < 1) return;
    GruppeListen->setStyleSheet(QString());
    if (!IstEndlauf(meet_, wk)) {
        GruppeListen->setStyleSheet(QStringLiteral("QGroupBox#GruppeListen { background: yellow }"));
        LabelKeinVorlauf->show();
    }
    SetzeListeVon('A');
    SetzeListeVon('L');
}

void TEndlaufLoeschen::SetzeListeVon(char Liste) {
    TTabListBox* liste = Liste == 'A' ? ListeVonAbmelden : ListeVonLoeschen;
    liste->clear();
    liste->setEnabled(false);
    if (Liste == 'A') KeineTeilnehmer->hide();
    const int wk = vonWK->currentIndex() + 1;
    if (wk >= 1) {
        meet_.AssignEventFiles(wk);
        std::vector<OffeneMeldung>& gelesen = Liste == 'A' ? gelesenAbmelden_ : gelesenLoeschen_;
        gelesen = leseOffeneMeldungen(meet_, wk);
        liste->addItems(sortiereOffeneMeldungen(gelesen, Liste == 'A' ? SortierungAbmelden : SortierungLoeschen));
    }
    const bool zeilen = liste->count() > 0;
    liste->setEnabled(zeilen);
    if (Liste == 'A') {
        for (QPushButton* b : {SchalterTeilnehmerAbmelden, SchalterJgAbmelden, SchalterMeldezeitAbmelden}) b->setEnabled(zeilen);
        KeineTeilnehmer->setVisible(!zeilen && wk >= 1);
    } else {
        for (QPushButton* b : {SchalterTeilnehmerLoeschen, SchalterJgLoeschen, SchalterMeldezeitLoeschen}) b->setEnabled(zeilen);
    }
    const bool alleLeer = ListeVonAbmelden->count() == 0;
    sortierBilder({{SchalterTeilnehmerAbmelden, 'a'}, {SchalterJgAbmelden, 'j'}, {SchalterMeldezeitAbmelden, 'm'}},
                  SortierungAbmelden, alleLeer);
    sortierBilder({{SchalterTeilnehmerLoeschen, 'a'}, {SchalterJgLoeschen, 'j'}, {SchalterMeldezeitLoeschen, 'm'}},
                  SortierungLoeschen, alleLeer);
    Liste == 'A' ? ListeVonAbmeldenClick() : ListeVonLoeschenClick();
}

bool TEndlaufLoeschen::DoppeltMarkiert(char ausListe, const QString& EintragNr) const {
    const TTabListBox* andere = ausListe == 'A' ? ListeVonLoeschen : ListeVonAbmelden;
    for (const QListWidgetItem* z : andere->selectedItems())
        if (eintragNr(z->text()) == EintragNr.left(10)) return true;
    return false;
}

void TEndlaufLoeschen::listeGeklickt(TTabListBox* liste, TTabListBox*, QListWidgetItem* zeile) {
    // One entry can be marked in one list only.
    if (zeile && zeile->isSelected() &&
        DoppeltMarkiert(liste == ListeVonAbmelden ? 'A' : 'L', eintragNr(zeile->text())))
        zeile->setSelected(false);
    ListeVonAbmeldenClick();
}

void TEndlaufLoeschen::ListeVonAbmeldenClick() {
    const int n = int(ListeVonAbmelden->selectedItems().size() + ListeVonLoeschen->selectedItems().size());
    if (n == 0) {
        BeiOKRest->hide();
        vonWK->setEnabled(true);
        SchalterOK->setEnabled(false);
        SchalterAbbruch->setDefault(true);
        return;
    }
    BeiOKRest->setText(beiOKRestText(ListeVonAbmelden->count(), n));
    BeiOKRest->show();
    vonWK->setEnabled(false);
    SchalterOK->setEnabled(true);
    SchalterOK->setDefault(true);
}

void TEndlaufLoeschen::ListeVonLoeschenClick() { ListeVonAbmeldenClick(); }

void TEndlaufLoeschen::sortierKlick(char Liste, char steigend) {
    char& s = Liste == 'A' ? SortierungAbmelden : SortierungLoeschen;
    s = naechsteEndlaufSortierung(s, steigend);
    ohneDateifehler([this, Liste] { SetzeListeVon(Liste); });
}

void TEndlaufLoeschen::LoescheAusgewaehlteEintraege(int Option) {
    TTabListBox* liste = Option == 0 ? ListeVonLoeschen : ListeVonAbmelden;
    const int wk = vonWK->currentIndex() + 1;
    bool abgewiesen = false;
    for (int i = 0; i < liste->count(); ++i) {
        QListWidgetItem* z = liste->item(i);
        if (!z->isSelected()) continue;
        bool ok = false;
        const int entry = eintragNr(z->text()).trimmed().toInt(&ok);
        if (!ok || entry < 1) {
            zeigeFehler(Option == 0 ? QStringLiteral("Der ausgesuchte Eintrag kann nicht ausgewertet werden !\nLöschen wird abgebrochen !")
                                    : QStringLiteral("Der ausgesuchte Eintrag kann nicht ausgewertet werden !\nAbmelden wird abgebrochen !"),
                        false);
            return;
        }
        // The entry as the list showed it: another station may have saved a result
        // into it meanwhile, or deleted it and given its record to another entry.
        const std::vector<OffeneMeldung>& gelesen = Option == 0 ? gelesenLoeschen_ : gelesenAbmelden_;
        const auto o = std::find_if(gelesen.begin(), gelesen.end(), [&](const OffeneMeldung& g) { return g.entry == entry; });
        const bool getan = o != gelesen.end() &&
                           (Option == 0 ? loescheEndlaufteilnehmer(meet_, wk, *o) : meldeEndlaufteilnehmerAb(meet_, wk, *o));
        if (!getan) {
            abgewiesen = true;
            nichtGespeichert_ << z->text().section(QLatin1Char('\t'), 0, 1).replace(QLatin1Char('\t'), QLatin1Char(' ')).trimmed() +
                                     (Option == 0 ? QStringLiteral(" (nicht gelöscht)") : QStringLiteral(" (nicht abgemeldet)"));
        }
    }
    // A pass with a refusal is no success; the refusal is told once after OK.
    if (abgewiesen) return;
    ZeigeMeldung(Option == 0 ? QStringLiteral("Das Löschen der ausgewählten Teilnehmer wurde erfolgreich beendet !")
                             : QStringLiteral("Das Abmelden der ausgewählten Teilnehmer wurde erfolgreich beendet !"),
                 1, 1, skOK, 0, 0, 0, 'I', 2, mrOK, false);
}

void TEndlaufLoeschen::SchalterOKClick() {
    const int wk = vonWK->currentIndex() + 1;
    if (wk < 1) return;
    nichtGespeichert_.clear();
    LoescheAusgewaehlteEintraege(1);
    LoescheAusgewaehlteEintraege(0);
    if (!nichtGespeichert_.isEmpty())
        zeigeFehler(textSatzInzwischenGeaendert(QStringLiteral("Nicht gespeichert:\n") + nichtGespeichert_.join(QLatin1Char('\n'))));
    const auto meldlist = meet_.eventFile<IndexSatz>(wkdateien::Meldlist, wk);
    if (meldlist.exists() && meldlist.count() > 1)
        ZeigeMeldung(QStringLiteral("Nicht vergessen:\n\nDie Meldungsliste für WK ") + GetEventNumberText(meet_, wk) +
                         QStringLiteral(" muss\nnach Verlassen dieses Dialogs\nkomplett neu sortiert werden !"),
                     1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, false);
    leereMeldungsliste(meet_, wk);
    // The dialog stays open with the refilled lists of the same event.
    SetzeListeVon('A');
    SetzeListeVon('L');
    vonWK->setFocus();
}

} // namespace wellar
