#include "ttauschenvonmeldungen.h"

#include "benannt.h"
#include "dateifehler.h"
#include "dialoghelfer.h"
#include "hinweis.h"
#include "laufzahl.h"
#include "meet.h"
#include "scaling.h"
#include "tablistbox.h"
#include "tauschzeilen.h"
#include "wktitel.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace wellar {

namespace {

const QString kLeereZeitmaske = QStringLiteral("  :  ,  ");

const char* const kAnsKlemmbrett = "zum\n&Klemmbrett";
const char* const kAufBahn = "auf\n&Bahn";

QString u(const char* s) { return QString::fromUtf8(s); }

// Loads a button picture of the view-size folder when it is there.
void bild(QAbstractButton* b, const char* datei) {
    const QString pfad = ui::viewSizeDatei(QString::fromLatin1(datei));
    if (!pfad.isEmpty()) ui::ladeSchalterBild(b, pfad);
}

} // namespace

TTauschenVonMeldungen::TTauschenVonMeldungen(Meet& meet, const Schreibrecht& recht, QWidget* parent)
    : QDialog(parent), meet_(meet), kopien_(meet, recht) {
    setObjectName(QStringLiteral("TTauschenVonMeldungen"));
    setWindowTitle(QStringLiteral("Meldungen verschieben"));
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
    auto* haupt = new QVBoxLayout(this);

    auto* kopf = new QHBoxLayout;
    const auto pfeil = [this](const char* name, const char* hinweis) {
        auto* b = benannt(new QToolButton(this), name);
        b->setToolTip(u(hinweis));
        b->setText(QString::fromUtf8(name).endsWith(QStringLiteral("hoch")) ? QStringLiteral("<") : QStringLiteral(">"));
        return b;
    };
    auto* wkSpalte = new QVBoxLayout;
    wkSpalte->addWidget(new QLabel(QStringLiteral(" Wk-Nr."), this));
    WkNr = benannt(new QComboBox(this), "WkNr");
    wkSpalte->addWidget(WkNr);
    auto* wkPfeile = new QHBoxLayout;
    W_hoch = pfeil("W_hoch", "zurück");
    W_runter = pfeil("W_runter", "weiter");
    wkPfeile->addWidget(W_hoch);
    wkPfeile->addWidget(W_runter);
    wkSpalte->addLayout(wkPfeile);
    kopf->addLayout(wkSpalte);
    auto* laufSpalte = new QVBoxLayout;
    laufSpalte->addWidget(new QLabel(QStringLiteral(" Lauf"), this));
    LaufNr = benannt(new QComboBox(this), "LaufNr");
    laufSpalte->addWidget(LaufNr);
    auto* laufPfeile = new QHBoxLayout;
    L_hoch = pfeil("L_hoch", "zurück");
    L_runter = pfeil("L_runter", "weiter");
    laufPfeile->addWidget(L_hoch);
    laufPfeile->addWidget(L_runter);
    laufSpalte->addLayout(laufPfeile);
    kopf->addLayout(laufSpalte);
    kopf->addStretch();
    haupt->addLayout(kopf);

    auto* mitte = new QHBoxLayout;
    LaufUeberblick = benannt(new TTabListBox(this), "LaufUeberblick");
    LaufUeberblick->setMinimumSize(480, 200);
    mitte->addWidget(LaufUeberblick, 1);
    auto* laufKnoepfe = new QVBoxLayout;
    const auto knopf = [this](const char* name, const char* text) {
        auto* b = benannt(new QPushButton(u(text), this), name);
        b->setAutoDefault(false);
        return b;
    };
    SchalterEinfuegen = knopf("SchalterEinfuegen", "leeren Lauf\na&nhängen");
    SchalterLoeschen = knopf("SchalterLoeschen", "diesen Lauf\nlös&chen");
    SchalterSortieren = knopf("SchalterSortieren", "diesen Lauf\n&sortieren");
    SchalterRueckgaengig = knopf("SchalterRueckgaengig", "diesen Lauf\n&rückgängig");
    for (auto* b : {SchalterEinfuegen, SchalterLoeschen, SchalterSortieren, SchalterRueckgaengig}) laufKnoepfe->addWidget(b);
    laufKnoepfe->addStretch();
    mitte->addLayout(laufKnoepfe);
    haupt->addLayout(mitte, 1);

    auto* tausch = new QHBoxLayout;
    SchalterAnsKlemmbrett = knopf("SchalterAnsKlemmbrett", kAnsKlemmbrett);
    SchalterAlleAnsKlemmbrett = knopf("SchalterAlleAnsKlemmbrett", "alle zum\nKle&mmbrett");
    SchalterAufBahn = knopf("SchalterAufBahn", kAufBahn);
    SchalterAuswahlAufBahn = knopf("SchalterAuswahlAufBahn", "A&uswahl auf\nleere Bahnen");
    SchalterAlleAufBahn = knopf("SchalterAlleAufBahn", "all&e auf\nleere Bahnen");
    for (auto* b : {SchalterAnsKlemmbrett, SchalterAlleAnsKlemmbrett, SchalterAufBahn, SchalterAuswahlAufBahn,
                    SchalterAlleAufBahn})
        tausch->addWidget(b);
    haupt->addLayout(tausch);

    auto* unten = new QHBoxLayout;
    GruppeKlemmbrett = benannt(new QGroupBox(QStringLiteral(" Klemmbrett "), this), "GruppeKlemmbrett");
    auto* kl = new QHBoxLayout(GruppeKlemmbrett);
    Klemmbrett = benannt(new TTabListBox(GruppeKlemmbrett), "Klemmbrett");
    Klemmbrett->setSelectionMode(QAbstractItemView::MultiSelection);
    Klemmbrett->setMinimumSize(480, 120);
    QPalette gruen = Klemmbrett->palette();
    gruen.setColor(QPalette::Base, QColor(0x00, 0xFF, 0x80));  // 8454016
    Klemmbrett->setPalette(gruen);
    kl->addWidget(Klemmbrett, 1);
    auto* sortierKnoepfe = new QVBoxLayout;
    SchalterMeldezeit = benannt(new QPushButton(QStringLiteral("Meldezeit"), GruppeKlemmbrett), "SchalterMeldezeit");
    SchalterJg = benannt(new QPushButton(QStringLiteral("Jahrgang"), GruppeKlemmbrett), "SchalterJg");
    sortierKnoepfe->addWidget(SchalterMeldezeit);
    sortierKnoepfe->addWidget(SchalterJg);
    sortierKnoepfe->addStretch();
    kl->addLayout(sortierKnoepfe);
    unten->addWidget(GruppeKlemmbrett, 1);

    GruppeSpeichern = benannt(new QGroupBox(QStringLiteral(" speichern "), this), "GruppeSpeichern");
    auto* sl = new QVBoxLayout(GruppeSpeichern);
    SchalterOK = benannt(new QPushButton(GruppeSpeichern), "SchalterOK");
    SchalterAbbruch = benannt(new QPushButton(GruppeSpeichern), "SchalterAbbruch");
    HelpBtn = benannt(new QPushButton(GruppeSpeichern), "HelpBtn");
    ui::setzeSchalterKind(SchalterOK, skOK);
    ui::setzeSchalterKind(SchalterAbbruch, skAbbruch);
    ui::setzeSchalterKind(HelpBtn, skHilfe);
    sl->addWidget(SchalterOK);
    sl->addWidget(SchalterAbbruch);
    sl->addWidget(HelpBtn);
    unten->addWidget(GruppeSpeichern);
    haupt->addLayout(unten);

    connect(WkNr, &QComboBox::activated, this, [this] { ohneDateifehler([this] { WkNrChange(); }); });
    connect(LaufNr, &QComboBox::activated, this, [this] { ohneDateifehler([this] { LaufNrChange(); }); });
    connect(W_hoch, &QToolButton::clicked, this, [this] { ohneDateifehler([this] { W_hochClick(); }); });
    connect(W_runter, &QToolButton::clicked, this, [this] { ohneDateifehler([this] { W_runterClick(); }); });
    connect(L_hoch, &QToolButton::clicked, this, [this] { ohneDateifehler([this] { L_hochClick(); }); });
    connect(L_runter, &QToolButton::clicked, this, [this] { ohneDateifehler([this] { L_runterClick(); }); });
    connect(LaufUeberblick, &QListWidget::itemSelectionChanged, this, [this] { ohneDateifehler([this] { LaufUeberblickClick(); }); });
    connect(LaufUeberblick, &QListWidget::itemDoubleClicked, this, [this] { ohneDateifehler([this] { LaufUeberblickDblClick(); }); });
    connect(Klemmbrett, &QListWidget::itemSelectionChanged, this, [this] { ohneDateifehler([this] { KlemmbrettClick(); }); });
    connect(Klemmbrett, &QListWidget::itemDoubleClicked, this, [this] { ohneDateifehler([this] { KlemmbrettDblClick(); }); });
    connect(SchalterAnsKlemmbrett, &QPushButton::clicked, this, [this] { ohneDateifehler([this] { SchalterAnsKlemmbrettClick(true); }); });
    connect(SchalterAlleAnsKlemmbrett, &QPushButton::clicked, this, [this] { ohneDateifehler([this] { SchalterAlleAnsKlemmbrettClick(); }); });
    connect(SchalterAufBahn, &QPushButton::clicked, this, [this] { ohneDateifehler([this] { SchalterAufBahnClick(); }); });
    connect(SchalterAlleAufBahn, &QPushButton::clicked, this, [this] { ohneDateifehler([this] { SchalterAlleAufBahnClick(); }); });
    connect(SchalterAuswahlAufBahn, &QPushButton::clicked, this, [this] { ohneDateifehler([this] { SchalterAuswahlAufBahnClick(); }); });
    connect(SchalterSortieren, &QPushButton::clicked, this, [this] { ohneDateifehler([this] { SchalterSortierenClick(); }); });
    connect(SchalterMeldezeit, &QPushButton::clicked, this, [this] { ohneDateifehler([this] { SchalterMeldezeitClick(); }); });
    connect(SchalterJg, &QPushButton::clicked, this, [this] { ohneDateifehler([this] { SchalterJgClick(); }); });
    connect(SchalterRueckgaengig, &QPushButton::clicked, this, [this] { ohneDateifehler([this] { SchalterRueckgaengigClick(); }); });
    connect(SchalterEinfuegen, &QPushButton::clicked, this, [this] { ohneDateifehler([this] { SchalterEinfuegenClick(); }); });
    connect(SchalterLoeschen, &QPushButton::clicked, this, [this] { ohneDateifehler([this] { SchalterLoeschenClick(); }); });
    connect(SchalterOK, &QPushButton::clicked, this, [this] { ohneDateifehler([this] { SchalterOKClick(); }); });
    connect(SchalterAbbruch, &QPushButton::clicked, this, [this] { ohneDateifehler([this] { SchalterAbbruchClick(); }); });
    connect(HelpBtn, &QPushButton::clicked, this, [this] { ohneDateifehler([this] { HelpBtnClick(); }); });
}

void TTauschenVonMeldungen::Scalieren() {
    ui::Scalieren(this);
    bild(SchalterRueckgaengig, "retry.bmp");
    bild(SchalterAnsKlemmbrett, "klemmbr.bmp");
    bild(SchalterAlleAnsKlemmbrett, "klemmbr_all.bmp");
    bild(SchalterAufBahn, "st_block.bmp");
    bild(SchalterSortieren, "st_block_rot.bmp");
    bild(SchalterAuswahlAufBahn, "st_block_gelb.bmp");
    bild(SchalterAlleAufBahn, "st_block_all.bmp");
    for (auto* b : {W_runter, L_runter}) bild(b, "hand_ri.bmp");
    for (auto* b : {W_hoch, L_hoch}) bild(b, "hand_le.bmp");
    bild(SchalterEinfuegen, "Lauf_einfuegen.bmp");
    bild(SchalterLoeschen, "Lauf_loeschen.bmp");
    for (auto* b : {SchalterMeldezeit, SchalterJg}) bild(b, "sort_blind.bmp");
    viaSchalterOK = OKEin = DlgIsChanged = false;
    SortierungKlemmbrett = 0;
}

void TTauschenVonMeldungen::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!aktiviert_) {
        aktiviert_ = true;
        ohneDateifehler([this] { FormActivate(); });
    }
}

void TTauschenVonMeldungen::FormActivate() {
    LaufUeberblick->SetTabStops({5, 20, 93, 168, 217, 295, 350});
    Klemmbrett->SetTabStops({5, 45, 118, 193, 242, 360});
    LaufUeberblick->clear();
    Klemmbrett->clear();
    LaufUeberblickDefault.clear();
    KlemmbrettDefault.clear();
    for (auto* b : {SchalterAnsKlemmbrett, SchalterAufBahn, SchalterAlleAufBahn, SchalterRueckgaengig, SchalterOK})
        b->setEnabled(false);
    SchalterAbbruch->setDefault(true);
    {
        const QSignalBlocker sperre(WkNr);
        WkNr->clear();
        WkNr->addItems(meet_.listeWkFolge);
        WkNr->setCurrentIndex(WkNr->count() > 0 ? 0 : -1);
    }
    LiesWkNr();
    OKEin = DlgIsChanged = viaSchalterOK = false;
    WkNr->setFocus();
}

void TTauschenVonMeldungen::ladeNamen() {
    namen_ = Satzliste<Namensatz>(meet_.namenDatei());
    vereine_ = Satzliste<Vereinssatz>(meet_.vereineDatei());
}

void TTauschenVonMeldungen::LiesWkNr() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int wk = WkNr->currentIndex() + 1;
    LaufUeberblick->clear();
    {
        const QSignalBlocker sperre(LaufNr);
        LaufNr->clear();
    }
    if (wk < 1) {
        QApplication::restoreOverrideCursor();
        return;
    }
    kopien_.SetzeTauschWK(wk);
    kopien_.TempDateienAnlegen();
    gezeigterWk_ = WkNr->currentIndex();
    ladeNamen();
    const int l = kopien_.EffektiveBahnenT();
    // The station's copy of the start list, made from the meet's file whole: a last heat
    // cut short there shows the meet file's error, and the event no heat to change, so
    // nothing is written over it.
    const auto seeding = meet_.meldeergDatei();
    const std::vector<IndexSatz> werte = seeding.exists() ? seeding.readAll() : std::vector<IndexSatz>{};
    const uint16_t modus = werte.empty() ? 0 : uint16_t(werte[0]);
    int laeufe = 0;
    try {
        laeufe = ganzeLaeufe(werte, l, meet_.path(Meet::eventFileName(wkdateien::Meldeerg, wk)));
    } catch (const MeetIoError& e) {
        zeigeFehler(e.meldung());
    }
    {
        const QSignalBlocker sperre(LaufNr);
        for (int h = 1; h <= laeufe; ++h) LaufNr->addItem(laufName(modus, h, laeufe));
    }
    W_hoch->setEnabled(WkNr->currentIndex() > 0);
    W_runter->setEnabled(WkNr->currentIndex() < WkNr->count() - 1);
    if (laeufe > 0) {
        SchalterEinfuegen->setEnabled(true);
        SchalterLoeschen->setEnabled(false);
        LaufUeberblick->setVisible(true);
        {
            const QSignalBlocker sperre(LaufNr);
            LaufNr->setCurrentIndex(0);
        }
        LiesLaufNr();
    } else {
        gezeigterLauf_ = -1;
        LaufNr->setCurrentIndex(-1);
        LaufUeberblick->setVisible(false);
        for (auto* b : {static_cast<QWidget*>(SchalterEinfuegen), static_cast<QWidget*>(SchalterLoeschen),
                        static_cast<QWidget*>(L_hoch), static_cast<QWidget*>(L_runter)})
            b->setEnabled(false);
        SetzeSchalterAlleAufBahn();
        SetzeSchalterAuswahlAufBahn();
    }
    DlgIsChanged = false;
    QApplication::restoreOverrideCursor();
}

void TTauschenVonMeldungen::LiesLaufNr() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    {
        const QSignalBlocker sperre(LaufUeberblick);
        LaufUeberblick->clear();
    }
    SchalterAnsKlemmbrett->setText(u(kAnsKlemmbrett));
    SchalterAnsKlemmbrett->setEnabled(false);
    SchalterAufBahn->setEnabled(false);
    const int idx = LaufNr->currentIndex();
    gezeigterLauf_ = idx;
    const int l = kopien_.EffektiveBahnenT();
    const WkTitelSatz wk = meet_.puffer().wk;
    kopien_.LaufAnfang = idx * l + 1;
    QStringList zeilen;
    if (idx >= 0) {
        const auto seeding = meet_.meldeergDatei();
        const auto werte = seeding.readAll();
        const auto meldungen = meet_.meldungDatei();
        const bool doppelt = wk.Doppelbelegung;
        const QString datum = wk.Datum;
        for (int bahn = 1; bahn <= int(wk.Bahnen); ++bahn) {
            for (int teil = 0; teil < (doppelt ? 2 : 1); ++teil) {
                const int p = doppelt ? 2 * bahn - 1 + teil : bahn;
                const size_t slot = size_t(kopien_.LaufAnfang + p - 1);
                const int nr = slot < werte.size() ? int(werte[slot]) : 0;
                QString label = QString::number(ToDisplayedLane(meet_, bahn));
                if (doppelt) label += teil == 0 ? QLatin1Char('a') : QLatin1Char('b');
                const Meldesatz m = meldungen.read(nr);
                if (char(m.Status) == kStatusLeer) {
                    zeilen << leereZeile(label, tauschSchluessel(kopien_.TauschWK, 0));
                    continue;
                }
                // The swimmer and the club through the door: beyond their files the file's error.
                const Namensatz& person = namen_.satz(m.Name);
                const QString club = vereine_.satz(person.Verein).Bezeichnung.text();
                QString zeit = m.Meldezeit;
                if (zeit == kLeereZeitmaske) zeit = QStringLiteral(" 0:00,00");
                zeilen << belegteZeile(label, person.Familienname.text(), person.Vorname.text(),
                                       jahrgangMitAltersCode(person.Jahrgang.text(), datum), club,
                                       zeit, tauschSchluessel(kopien_.TauschWK, nr));
            }
        }
    }
    setzeLaufZeilen(zeilen);
    SchalterRueckgaengig->setEnabled(false);
    LaufUeberblickDefault = zeilen;
    KlemmbrettDefault = klemmbrettZeilen();
    SetzeSchalterAlleAufBahn();
    SetzeSchalterAuswahlAufBahn();
    L_hoch->setEnabled(idx > 0);
    L_runter->setEnabled(idx >= 0 && idx < LaufNr->count() - 1);
    DlgIsChanged = false;
    QApplication::restoreOverrideCursor();
}

void TTauschenVonMeldungen::setzeLaufZeilen(const QStringList& zeilen) {
    const QSignalBlocker sperre(LaufUeberblick);
    LaufUeberblick->clear();
    for (const QString& z : zeilen) {
        auto* item = new QListWidgetItem(z, LaufUeberblick);
        // The key also travels beside the text, so no display ever cuts it.
        item->setData(Qt::UserRole, TTabListBox::schluessel(z));
    }
}

void TTauschenVonMeldungen::setzeKlemmbrett(const QStringList& zeilen) {
    const QSignalBlocker sperre(Klemmbrett);
    Klemmbrett->clear();
    for (const QString& z : zeilen) {
        auto* item = new QListWidgetItem(z, Klemmbrett);
        item->setData(Qt::UserRole, TTabListBox::schluessel(z));
    }
}

QStringList TTauschenVonMeldungen::laufZeilen() const {
    QStringList z;
    for (int i = 0; i < LaufUeberblick->count(); ++i) z << LaufUeberblick->item(i)->text();
    return z;
}

QStringList TTauschenVonMeldungen::klemmbrettZeilen() const {
    QStringList z;
    for (int i = 0; i < Klemmbrett->count(); ++i) z << Klemmbrett->item(i)->text();
    return z;
}

int TTauschenVonMeldungen::leerePlaetze() const {
    int n = 0;
    for (int i = 0; i < LaufUeberblick->count(); ++i)
        if (istLeererPlatz(LaufUeberblick->item(i)->text())) ++n;
    return n;
}

bool TTauschenVonMeldungen::LaufSpeichern() {
    if (LaufUeberblick->count() == 0) return true;
    QStringList schluessel;
    for (int i = 0; i < LaufUeberblick->count(); ++i) schluessel << LaufUeberblick->item(i)->data(Qt::UserRole).toString();
    const bool ok = kopien_.LaufDefinitivSpeichern(schluessel);
    // Moved entries now belong to the event shown: their lines carry the new key, so a
    // later save does not move them twice.
    for (int i = 0; i < LaufUeberblick->count() && i < schluessel.size(); ++i) {
        QListWidgetItem* item = LaufUeberblick->item(i);
        const QString alt = item->data(Qt::UserRole).toString();
        if (alt == schluessel[i]) continue;
        QString text = item->text();
        text.chop(alt.size());
        item->setText(text + schluessel[i]);
        item->setData(Qt::UserRole, schluessel[i]);
    }
    return ok;
}

namespace {

// Selects the neighbour `schritt` away without the change signal; false at the end.
bool waehleNachbar(QComboBox* liste, int schritt) {
    const int ziel = liste->currentIndex() + schritt;
    if (ziel < 0 || ziel >= liste->count()) return false;
    const QSignalBlocker sperre(liste);
    liste->setCurrentIndex(ziel);
    return true;
}

} // namespace

// Changing event or heat saves the heat shown first; when that fails, the heat
// stays and nothing new is shown.
void TTauschenVonMeldungen::WkNrChange() {
    if (DlgIsChanged && !LaufSpeichern()) {
        const QSignalBlocker sperre(WkNr);
        WkNr->setCurrentIndex(gezeigterWk_);
        return;
    }
    LiesWkNr();
}

void TTauschenVonMeldungen::W_hochClick() {
    if (waehleNachbar(WkNr, -1)) WkNrChange();
}

void TTauschenVonMeldungen::W_runterClick() {
    if (waehleNachbar(WkNr, 1)) WkNrChange();
}

void TTauschenVonMeldungen::LaufNrChange() {
    if (DlgIsChanged && !LaufSpeichern()) {
        const QSignalBlocker sperre(LaufNr);
        LaufNr->setCurrentIndex(gezeigterLauf_);
        return;
    }
    LiesLaufNr();
}

void TTauschenVonMeldungen::L_hochClick() {
    if (waehleNachbar(LaufNr, -1)) LaufNrChange();
}

void TTauschenVonMeldungen::L_runterClick() {
    if (waehleNachbar(LaufNr, 1)) LaufNrChange();
}

void TTauschenVonMeldungen::LaufUeberblickClick() {
    QListWidgetItem* item = LaufUeberblick->currentItem();
    if (!item || !item->isSelected()) return;
    const QString bahn = bahnVonZeile(item->text());
    if (istLeererPlatz(item->text())) {
        SchalterAnsKlemmbrett->setText(u(kAnsKlemmbrett));
        SchalterAnsKlemmbrett->setEnabled(false);
        if (Klemmbrett->selectedItems().size() == 1) {
            SchalterAufBahn->setText(u(kAufBahn) + QLatin1Char(' ') + bahn);
            SchalterAufBahn->setEnabled(true);
        } else {
            SchalterAufBahn->setText(u(kAufBahn));
            SchalterAufBahn->setEnabled(false);
        }
    } else {
        SchalterAufBahn->setText(u(kAufBahn));
        SchalterAufBahn->setEnabled(false);
        SchalterAnsKlemmbrett->setText(QStringLiteral("Bahn ") + bahn + QStringLiteral(" zum\n&Klemmbrett"));
        SchalterAnsKlemmbrett->setEnabled(true);
    }
}

void TTauschenVonMeldungen::LaufUeberblickDblClick() {
    LaufUeberblickClick();
    if (SchalterAnsKlemmbrett->isEnabled()) SchalterAnsKlemmbrettClick(false);
}

void TTauschenVonMeldungen::KlemmbrettClick() {
    QListWidgetItem* lauf = LaufUeberblick->currentItem();
    if (lauf && lauf->isSelected() && Klemmbrett->selectedItems().size() == 1) {
        SchalterAufBahn->setText(u(kAufBahn) + QLatin1Char(' ') + bahnVonZeile(lauf->text()));
        if (istLeererPlatz(lauf->text())) {
            SchalterAufBahn->setEnabled(true);
            SchalterAnsKlemmbrett->setText(u(kAnsKlemmbrett));
            SchalterAnsKlemmbrett->setEnabled(false);
        }
    } else {
        SchalterAufBahn->setText(u(kAufBahn));
        SchalterAufBahn->setEnabled(false);
    }
    SetzeSchalterAuswahlAufBahn();
}

void TTauschenVonMeldungen::KlemmbrettDblClick() {
    if (SchalterAufBahn->isEnabled()) SchalterAufBahnClick();
}

void TTauschenVonMeldungen::geaendert() {
    DlgIsChanged = true;
    OKEin = true;
    SchalterRueckgaengig->setEnabled(true);
}

void TTauschenVonMeldungen::SchalterAnsKlemmbrettClick(bool vomSchalter) {
    QListWidgetItem* item = LaufUeberblick->currentItem();
    if (!item || istLeererPlatz(item->text())) return;
    const QString alt = item->text();
    const QString bahn = bahnVonZeile(alt);
    const QString leer = leereZeile(bahn, tauschSchluessel(kopien_.TauschWK, 0));
    {
        const QSignalBlocker sperre(LaufUeberblick);
        item->setText(leer);
        item->setData(Qt::UserRole, TTabListBox::schluessel(leer));
    }
    {
        const QSignalBlocker sperre(Klemmbrett);
        const QString kz = klemmbrettZeile(alt);
        auto* neu = new QListWidgetItem(kz, Klemmbrett);
        neu->setData(Qt::UserRole, TTabListBox::schluessel(kz));
    }
    SchalterAnsKlemmbrett->setText(u(kAnsKlemmbrett));
    SchalterAnsKlemmbrett->setEnabled(false);
    geaendert();
    okRegel();
    if (vomSchalter) {
        SortierungKlemmbrett = 'M';
        SchalterMeldezeitClick();
        AktiviereSortierSchalter();
    }
    SetzeSchalterAlleAufBahn();
    SetzeSchalterAuswahlAufBahn();
    okRegel();
}

void TTauschenVonMeldungen::SchalterAlleAnsKlemmbrettClick() {
    for (int i = 0; i < LaufUeberblick->count(); ++i) {
        {
            const QSignalBlocker sperre(LaufUeberblick);
            LaufUeberblick->setCurrentRow(i);
        }
        LaufUeberblickClick();
        if (!istLeererPlatz(LaufUeberblick->item(i)->text())) SchalterAnsKlemmbrettClick(false);
    }
    {
        const QSignalBlocker sperre(LaufUeberblick);
        LaufUeberblick->clearSelection();
    }
    SchalterAufBahn->setText(u(kAufBahn));
    SchalterAufBahn->setEnabled(false);
    SortierungKlemmbrett = 'M';
    SchalterMeldezeitClick();
    AktiviereSortierSchalter();
}

void TTauschenVonMeldungen::SchalterAufBahnClick() {
    QListWidgetItem* lauf = LaufUeberblick->currentItem();
    if (!lauf || !istLeererPlatz(lauf->text()) || Klemmbrett->count() == 0) return;
    // The last selected entry, else the clipboard's cursor.
    QListWidgetItem* quelle = letzteGewaehlte();
    if (!quelle) quelle = Klemmbrett->currentItem();
    if (!quelle) return;
    const QString zeile = laufZeileAusKlemmbrett(bahnVonZeile(lauf->text()), quelle->text());
    {
        const QSignalBlocker a(LaufUeberblick), b(Klemmbrett);
        lauf->setText(zeile);
        lauf->setData(Qt::UserRole, TTabListBox::schluessel(zeile));
        delete Klemmbrett->takeItem(Klemmbrett->row(quelle));
        LaufUeberblick->clearSelection();
    }
    SchalterAufBahn->setText(u(kAufBahn));
    SchalterAufBahn->setEnabled(false);
    SchalterAnsKlemmbrett->setText(u(kAnsKlemmbrett));
    SchalterAnsKlemmbrett->setEnabled(false);
    geaendert();
    SchalterOK->setEnabled(false);
    SetzeSchalterAlleAufBahn();
    SetzeSchalterAuswahlAufBahn();
    {
        const QSignalBlocker sperre(LaufUeberblick);
        for (int i = 0; i < LaufUeberblick->count(); ++i)
            if (istLeererPlatz(LaufUeberblick->item(i)->text())) {
                LaufUeberblick->setCurrentRow(i);
                break;
            }
    }
    okRegel();
    AktiviereSortierSchalter();
}

QListWidgetItem* TTauschenVonMeldungen::letzteGewaehlte() const {
    for (int r = Klemmbrett->count() - 1; r >= 0; --r)
        if (Klemmbrett->item(r)->isSelected()) return Klemmbrett->item(r);
    return nullptr;
}

void TTauschenVonMeldungen::SchalterAlleAufBahnClick() {
    for (int i = 0; i < LaufUeberblick->count() && Klemmbrett->count() > 0; ++i) {
        if (!istLeererPlatz(LaufUeberblick->item(i)->text())) continue;
        {
            const QSignalBlocker sperre(LaufUeberblick);
            LaufUeberblick->setCurrentRow(i);
        }
        LaufUeberblickClick();
        {
            const QSignalBlocker sperre(Klemmbrett);
            Klemmbrett->setCurrentRow(0, QItemSelectionModel::NoUpdate);
        }
        KlemmbrettClick();
        SchalterAufBahnClick();
    }
    AktiviereSortierSchalter();
}

void TTauschenVonMeldungen::SchalterAuswahlAufBahnClick() {
    for (int i = 0; i < LaufUeberblick->count() && !Klemmbrett->selectedItems().isEmpty(); ++i) {
        if (!istLeererPlatz(LaufUeberblick->item(i)->text())) continue;
        QListWidgetItem* unterste = letzteGewaehlte();
        {
            const QSignalBlocker sperre(LaufUeberblick);
            LaufUeberblick->setCurrentRow(i);
        }
        LaufUeberblickClick();
        {
            const QSignalBlocker sperre(Klemmbrett);
            Klemmbrett->setCurrentItem(unterste, QItemSelectionModel::NoUpdate);
        }
        KlemmbrettClick();
        SchalterAufBahnClick();
    }
    AktiviereSortierSchalter();
}

void TTauschenVonMeldungen::SchalterSortierenClick() {
    setzeLaufZeilen(sortiereLauf(laufZeilen()));
    geaendert();
    SchalterOK->setEnabled(false);
    SetzeSchalterAlleAufBahn();
    SetzeSchalterAuswahlAufBahn();
    okRegel();
}

void TTauschenVonMeldungen::zeigeSortierBilder() {
    const char* zeit = "sort_blind.bmp";
    const char* jg = "sort_blind.bmp";
    if (SortierungKlemmbrett == 'M') zeit = "sort_up.bmp";
    if (SortierungKlemmbrett == 'm') zeit = "sort_down.bmp";
    if (SortierungKlemmbrett == 'J') jg = "sort_up.bmp";
    if (SortierungKlemmbrett == 'j') jg = "sort_down.bmp";
    bild(SchalterMeldezeit, zeit);
    bild(SchalterJg, jg);
}

void TTauschenVonMeldungen::SchalterMeldezeitClick() {
    SortierungKlemmbrett = SortierungKlemmbrett == 'm' ? 'M' : 'm';
    zeigeSortierBilder();
    setzeKlemmbrett(sortiereNachMeldezeit(klemmbrettZeilen(), SortierungKlemmbrett == 'm'));
}

void TTauschenVonMeldungen::SchalterJgClick() {
    SortierungKlemmbrett = SortierungKlemmbrett == 'j' ? 'J' : 'j';
    zeigeSortierBilder();
    setzeKlemmbrett(sortiereNachJahrgang(klemmbrettZeilen(), SortierungKlemmbrett == 'j'));
}

void TTauschenVonMeldungen::SchalterRueckgaengigClick() {
    setzeLaufZeilen(LaufUeberblickDefault);
    setzeKlemmbrett(KlemmbrettDefault);
    SchalterRueckgaengig->setEnabled(false);
    SchalterOK->setEnabled(false);
    SetzeSchalterAlleAufBahn();
    SetzeSchalterAuswahlAufBahn();
    okRegel();
    AktiviereSortierSchalter();
}

void TTauschenVonMeldungen::SchalterEinfuegenClick() {
    const int idx = LaufNr->currentIndex();
    if (idx < 0) return;
    kopien_.LaufEinfuegenNach(idx);
    // The new heat and every change so far reach the meet files at once.
    DlgIsChanged = true;
    if (LaufSpeichern()) {
        // Refused, the copies hold the meet files again, with every entry on its lane.
        if (!kopien_.TempDateienZurueckschreiben()) setzeKlemmbrett({});
        DlgIsChanged = false;
    }
    WkNrChange();
    DlgIsChanged = OKEin = true;
    SchalterOK->setEnabled(false);
    SetzeSchalterAlleAufBahn();
    SetzeSchalterAuswahlAufBahn();
    okRegel();
}

void TTauschenVonMeldungen::SchalterLoeschenClick() {
    const int idx = LaufNr->currentIndex();
    if (idx < 0) return;
    LiesLaufNr();
    if (leerePlaetze() != LaufUeberblick->count()) return;
    kopien_.LaufEntfernen(idx);
    {
        const QSignalBlocker sperre(LaufNr);
        LaufNr->removeItem(LaufNr->count() - 1);
        LaufNr->setCurrentIndex(std::min(idx, LaufNr->count() - 1));
    }
    LaufNrChange();
    DlgIsChanged = true;
    if (LaufSpeichern()) {
        // Refused, the copies hold the meet files again, with every entry on its lane.
        if (!kopien_.TempDateienZurueckschreiben()) setzeKlemmbrett({});
        DlgIsChanged = false;
    }
    WkNrChange();
    DlgIsChanged = OKEin = true;
    SchalterOK->setEnabled(false);
    SetzeSchalterAlleAufBahn();
    SetzeSchalterAuswahlAufBahn();
    okRegel();
}

void TTauschenVonMeldungen::SetzeSchalterAlleAufBahn() {
    SchalterAlleAufBahn->setEnabled(Klemmbrett->count() > 0 && leerePlaetze() >= Klemmbrett->count());
    SetzeSchalterAlleAnsKlemmbrett();
}

void TTauschenVonMeldungen::SetzeSchalterAlleAnsKlemmbrett() {
    const bool gezeigt = LaufUeberblick->isVisibleTo(this) && LaufUeberblick->count() > 0;
    bool belegt = false;
    for (int i = 0; i < LaufUeberblick->count() && !belegt; ++i) belegt = istBelegt(LaufUeberblick->item(i)->text());
    SchalterAlleAnsKlemmbrett->setEnabled(gezeigt && belegt);
    SchalterSortieren->setEnabled(gezeigt && belegt);
    SchalterLoeschen->setEnabled(gezeigt && !belegt);
}

void TTauschenVonMeldungen::SetzeSchalterAuswahlAufBahn() {
    const int n = int(Klemmbrett->selectedItems().size());
    SchalterAuswahlAufBahn->setEnabled(n > 0 && leerePlaetze() >= n);
}

void TTauschenVonMeldungen::AktiviereSortierSchalter() {
    SchalterMeldezeit->setEnabled(Klemmbrett->count() > 0);
    SchalterJg->setEnabled(Klemmbrett->count() > 0);
}

void TTauschenVonMeldungen::okRegel() {
    SchalterOK->setEnabled(false);
    SchalterOK->setDefault(false);
    SchalterAbbruch->setDefault(true);
    if (Klemmbrett->count() == 0 && OKEin) {
        SchalterOK->setEnabled(true);
        SchalterAbbruch->setDefault(false);
        SchalterOK->setDefault(true);
    }
}

void TTauschenVonMeldungen::kopienWeg() {
    kopien_.TempDateienLoeschen();
    {
        const QSignalBlocker a(WkNr), b(LaufNr);
        WkNr->clear();
        LaufNr->clear();
    }
}

void TTauschenVonMeldungen::SchalterOKClick() {
    viaSchalterOK = true;
    if (!LaufSpeichern()) return;  // the dialog stays open with the heat as it is
    kopien_.TempDateienZurueckschreiben();
    kopienWeg();
    accept();
}

void TTauschenVonMeldungen::SchalterAbbruchClick() { reject(); }

void TTauschenVonMeldungen::reject() {
    ohneDateifehler([this] { kopienWeg(); });
    QDialog::reject();
}

void TTauschenVonMeldungen::HelpBtnClick() { ShowHelpPage(QStringLiteral("Meldungen_verschieben")); }

} // namespace wellar
