#include "takteilnehmer.h"
#include "feldart.h"

#include "akauswahl.h"
#include "benannt.h"
#include "dialoghelfer.h"
#include "hinweis.h"
#include "meet.h"
#include "meldungsbestand.h"
#include "paths.h"
#include "satzzugriff.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>

namespace wellar {

namespace {

void alle(QListWidget* l) {
    const int pos = l->verticalScrollBar()->value();
    ui::waehleAlleZeilen(l);
    l->verticalScrollBar()->setValue(pos);
}

void invertieren(QListWidget* l) {
    const int pos = l->verticalScrollBar()->value();
    for (int i = 0; i < l->count(); ++i) l->item(i)->setSelected(!l->item(i)->isSelected());
    l->verticalScrollBar()->setValue(pos);
}

} // namespace

TAKTeilnehmer::TAKTeilnehmer(Meet& meet, Modus modus, QWidget* parent) : QWidget(parent), meet_(meet), modus_(modus) {
    setObjectName(QStringLiteral("AKTeilnehmer"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    CheckAKTeilnehmer = benannt(new QCheckBox(QStringLiteral(" AK-Teilnehmer "), this), "CheckAKTeilnehmer");
    l->addWidget(CheckAKTeilnehmer);
    PanelRadios = benannt(new QGroupBox(this), "PanelRadios");
    auto* g = new QGridLayout(PanelRadios);
    RadioAKProtokoll = benannt(new QRadioButton(QStringLiteral(" laut Protokoll "), PanelRadios), "RadioAKProtokoll");
    RadioAKmanuell = benannt(new QRadioButton(QStringLiteral(" manuell "), PanelRadios), "RadioAKmanuell");
    g->addWidget(RadioAKProtokoll, 0, 0, 1, 2);
    g->addWidget(RadioAKmanuell, 0, 2, 1, 2);
    ListBoxWertungen = benannt(new QListWidget(PanelRadios), "ListBoxWertungen");
    ListBoxWertungen->setSelectionMode(QAbstractItemView::MultiSelection);
    g->addWidget(ListBoxWertungen, 1, 0, 1, 4);
    SchalterAKAlle = benannt(new QPushButton(QStringLiteral("alle"), PanelRadios), "SchalterAKAlle");
    SchalterAKKeine = benannt(new QPushButton(QStringLiteral("keine"), PanelRadios), "SchalterAKKeine");
    SchalterAKInvertieren = benannt(new QPushButton(QStringLiteral("invertieren"), PanelRadios), "SchalterAKInvertieren");
    g->addWidget(SchalterAKAlle, 2, 0);
    g->addWidget(SchalterAKKeine, 2, 1);
    g->addWidget(SchalterAKInvertieren, 2, 2);
    LabelAeltester = new QLabel(QStringLiteral("ältester Jg."), PanelRadios);
    LabelJuengster = new QLabel(QStringLiteral("jüngster Jg."), PanelRadios);
    FeldAeltester = benannt(new QLineEdit(QStringLiteral("u.ä."), PanelRadios), "FeldAeltester");
    FeldJuengster = benannt(new QLineEdit(QStringLiteral("u.j."), PanelRadios), "FeldJuengster");
    FeldAeltester->setMaxLength(4);
    FeldJuengster->setMaxLength(4);
    g->addWidget(LabelAeltester, 3, 0);
    g->addWidget(FeldAeltester, 3, 1);
    g->addWidget(LabelJuengster, 3, 2);
    g->addWidget(FeldJuengster, 3, 3);
    TAnzahl = benannt(new QLabel(QStringLiteral(" Anzahl:"), PanelRadios), "TAnzahl");
    FeldAnzahl = benannt(new QSpinBox(PanelRadios), "FeldAnzahl");
    FeldAnzahl->setRange(1, 99);
    SchalterAKauswaehlen = benannt(new QPushButton(QStringLiteral("auswählen"), PanelRadios), "SchalterAKauswaehlen");
    g->addWidget(FeldAnzahl, 4, 0);
    g->addWidget(TAnzahl, 4, 1);
    g->addWidget(SchalterAKauswaehlen, 4, 2, 1, 2);
    l->addWidget(PanelRadios);

    LabelAuswahl = benannt(new QLabel(QStringLiteral("Jahrgangs-Auswahl "), this), "LabelAuswahl");
    CheckHandicap = benannt(new QCheckBox(QStringLiteral(" nur mit Handicap "), this), "CheckHandicap");
    SpinHandicap = benannt(new QSpinBox(this), "SpinHandicap");
    SpinHandicap->setRange(1, 16);
    auto* h = new QHBoxLayout;
    h->addWidget(LabelAuswahl);
    h->addWidget(CheckHandicap);
    h->addWidget(SpinHandicap);
    l->addLayout(h);
    ListBoxHandicaps = benannt(new QListWidget(this), "ListBoxHandicaps");
    ListBoxHandicaps->setSelectionMode(QAbstractItemView::MultiSelection);
    l->addWidget(ListBoxHandicaps);
    auto* hk = new QHBoxLayout;
    SchalterHandicapsAlle = benannt(new QPushButton(QStringLiteral("alle"), this), "SchalterHandicapsAlle");
    SchalterHandicapsKeine = benannt(new QPushButton(QStringLiteral("keine"), this), "SchalterHandicapsKeine");
    SchalterHandicapsInvertieren =
        benannt(new QPushButton(QStringLiteral("invertieren"), this), "SchalterHandicapsInvertieren");
    hk->addWidget(SchalterHandicapsAlle);
    hk->addWidget(SchalterHandicapsKeine);
    hk->addWidget(SchalterHandicapsInvertieren);
    l->addLayout(hk);
    CheckDoppelte = benannt(new QCheckBox(QStringLiteral(" keine Duplikate"), this), "CheckDoppelte");
    l->addWidget(CheckDoppelte);
    for (QPushButton* b : {SchalterAKAlle, SchalterHandicapsAlle}) b->setToolTip(QStringLiteral("alle"));
    for (QPushButton* b : {SchalterAKKeine, SchalterHandicapsKeine}) b->setToolTip(QStringLiteral("keine"));
    for (QPushButton* b : {SchalterAKInvertieren, SchalterHandicapsInvertieren}) b->setToolTip(QStringLiteral("invertieren"));

    if (modus_ == Modus::Endlauf) {
        FeldAnzahl->setValue(standardAnzahl);
        LabelAuswahl->hide();
    } else {
        CheckDoppelte->hide();
        FeldAnzahl->setValue(50);
    }
    FeldAnzahlChange();

    connect(CheckAKTeilnehmer, &QCheckBox::clicked, this, [this] { CheckAKTeilnehmerClick(); });
    connect(RadioAKProtokoll, &QRadioButton::clicked, this, [this] { RadioAKClick(); });
    connect(RadioAKmanuell, &QRadioButton::clicked, this, [this] { RadioAKClick(); });
    connect(CheckHandicap, &QCheckBox::clicked, this, [this] { CheckHandicapClick(); });
    connect(FeldAeltester, &QLineEdit::editingFinished, this, [this] { FeldAeltesterExit(); });
    connect(FeldJuengster, &QLineEdit::editingFinished, this, [this] { FeldJuengsterExit(); });
    connect(FeldAnzahl, &QSpinBox::valueChanged, this, [this] { FeldAnzahlChange(); });
    connect(SchalterAKauswaehlen, &QPushButton::clicked, this, [this] { SchalterAKauswaehlenClick(); });
    connect(SchalterAKAlle, &QPushButton::clicked, this, [this] { alle(ListBoxWertungen); });
    connect(SchalterAKKeine, &QPushButton::clicked, this, [this] { ListBoxWertungen->clearSelection(); });
    connect(SchalterAKInvertieren, &QPushButton::clicked, this, [this] { invertieren(ListBoxWertungen); });
    connect(SchalterHandicapsAlle, &QPushButton::clicked, this, [this] { alle(ListBoxHandicaps); });
    connect(SchalterHandicapsKeine, &QPushButton::clicked, this, [this] { ListBoxHandicaps->clearSelection(); });
    connect(SchalterHandicapsInvertieren, &QPushButton::clicked, this, [this] { invertieren(ListBoxHandicaps); });
    CheckAKTeilnehmerClick();
}

void TAKTeilnehmer::FeldAnzahlChange() {
    if (modus_ == Modus::Freiwasser)
        TAnzahl->setText(FeldAnzahl->value() == 1 ? QStringLiteral(" Meldung") : QStringLiteral(" Meldungen"));
}

void TAKTeilnehmer::SetzeListBoxWertungen() {
    ListBoxWertungen->clear();
    QStringList zeilen;
    if (ListeVon)
        for (int i = 0; i < ListeVon->count(); ++i) zeilen << ListeVon->item(i)->text();
    std::vector<std::optional<Wertungskonservensatz>> konserven;
    const auto datei = meet_.wertungDatei();
    const Satzliste<Wertungskonservensatz> alleKonserven =
        datei.exists() ? Satzliste<Wertungskonservensatz>(datei) : Satzliste<Wertungskonservensatz>({}, datei.path());
    bool gemeldet = false;
    WkTitelSatz wk{};
    const int q = quellWk ? quellWk() : 0;
    if (!rangliste && q >= 1) wk = meet_.wkTitelDatei().read(q);
    for (int i = 1; i <= kMaxWertungen; ++i) {
        int nr = -1;
        if (rangliste)
            nr = i - 1 < RanglistWertungen.size() ? RanglistWertungen[i - 1].trimmed().toInt() : -1;
        else if (q >= 1)
            nr = int16_t(wk.wertung(i).KonservenNr);
        std::optional<Wertungskonservensatz> k;
        // A category whose template lies beyond Wertung.Dat (or is damaged) cannot be
        // offered: the file's error says so once, the others stay to choose from.
        if (nr >= 0) {
            try {
                k = alleKonserven.satz(nr);
            } catch (const MeetIoError& f) {
                if (!gemeldet) zeigeFehler(f.meldung());
                gemeldet = true;
            }
        }
        konserven.emplace_back(k);
    }
    ListBoxWertungen->addItems(kategorieZeilen(zeilen, konserven));
}

void TAKTeilnehmer::SetzeListeHandicaps() {
    ListBoxHandicaps->clear();
    const auto datei = meet_.schadenDatei();
    if (!datei.exists()) return;
    const auto alle = datei.readAll();
    for (size_t i = 0; i < alle.size() && i <= 75; ++i) ListBoxHandicaps->addItem(alle[i].text());
}

void TAKTeilnehmer::CheckAKTeilnehmerClick() {
    const bool an = CheckAKTeilnehmer->isChecked();
    if (modus_ == Modus::Endlauf) {
        PanelRadios->setVisible(an);
        CheckHandicap->setVisible(an);
        CheckDoppelte->setVisible(an);
        if (an) {
            RadioAKProtokoll->setChecked(true);
            CheckHandicap->setChecked(false);
            CheckDoppelte->setChecked(true);
        } else {
            RadioAKProtokoll->setAutoExclusive(false);
            RadioAKmanuell->setAutoExclusive(false);
            RadioAKProtokoll->setChecked(false);
            RadioAKmanuell->setChecked(false);
            RadioAKProtokoll->setAutoExclusive(true);
            RadioAKmanuell->setAutoExclusive(true);
            CheckHandicap->setChecked(false);
            CheckDoppelte->setChecked(false);
        }
    } else {
        if (an) {
            RadioAKProtokoll->setChecked(true);
        } else {
            RadioAKProtokoll->setAutoExclusive(false);
            RadioAKmanuell->setAutoExclusive(false);
            RadioAKProtokoll->setChecked(false);
            RadioAKmanuell->setChecked(false);
            RadioAKProtokoll->setAutoExclusive(true);
            RadioAKmanuell->setAutoExclusive(true);
        }
        CheckHandicap->setChecked(false);
        for (QWidget* w : std::initializer_list<QWidget*>{PanelRadios, CheckHandicap, SpinHandicap, ListBoxHandicaps,
                                                          SchalterHandicapsAlle, SchalterHandicapsKeine,
                                                          SchalterHandicapsInvertieren, LabelAuswahl})
            w->setVisible(an);
    }
    RadioAKClick();
    CheckHandicapClick();
}

void TAKTeilnehmer::RadioAKClick() {
    const bool protokoll = RadioAKProtokoll->isChecked();
    const bool manuell = RadioAKmanuell->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{ListBoxWertungen, SchalterAKAlle, SchalterAKKeine, SchalterAKInvertieren})
        w->setVisible(protokoll);
    for (QWidget* w : std::initializer_list<QWidget*>{FeldAeltester, FeldJuengster, LabelAeltester, LabelJuengster})
        w->setVisible(manuell);
    for (QWidget* w : std::initializer_list<QWidget*>{FeldAnzahl, TAnzahl, SchalterAKauswaehlen})
        w->setVisible(protokoll || manuell);
}

void TAKTeilnehmer::CheckHandicapClick() {
    const bool an = CheckHandicap->isChecked();
    SpinHandicap->setValue(1);
    const std::initializer_list<QWidget*> teile{SpinHandicap, ListBoxHandicaps, SchalterHandicapsAlle, SchalterHandicapsKeine,
                                                SchalterHandicapsInvertieren};
    for (QWidget* w : teile) {
        if (modus_ == Modus::Endlauf)
            w->setVisible(an);
        else
            w->setEnabled(an);
    }
    ListBoxHandicaps->clearSelection();
}

bool TAKTeilnehmer::FeldAeltesterExit() {
    FeldAeltester->setStyleSheet(QString());
    const QString fehler = pruefeAeltester(FeldAeltester->text(), FeldJuengster->text());
    if (fehler.isEmpty()) return true;
    ZeigeMeldung(fehler, 1, 1, skOK, 0, 0, 0, 'E', 1, mrOK, true);
    FeldAeltester->setStyleSheet(QStringLiteral("background: %1").arg(GetHintColor(1).name()));
    FeldAeltester->setFocus();
    return false;
}

bool TAKTeilnehmer::FeldJuengsterExit() {
    FeldJuengster->setStyleSheet(QString());
    const QString fehler = pruefeJuengster(FeldAeltester->text(), FeldJuengster->text());
    if (fehler.isEmpty()) return true;
    ZeigeMeldung(fehler, 1, 1, skOK, 0, 0, 0, 'E', 1, mrOK, false);
    FeldJuengster->setStyleSheet(QStringLiteral("background: %1").arg(GetHintColor(1).name()));
    FeldJuengster->setFocus();
    return false;
}

int TAKTeilnehmer::nameDerZeile(const QString& zeile, bool& ok) const {
    const int nr = zeile.section(QLatin1Char('\t'), -1).trimmed().toInt(&ok);
    if (!ok) return 0;
    if (rangliste) return nr;
    const int q = quellWk ? quellWk() : 0;
    if (q < 1) return 0;
    // An entry the list names beyond Meldung.NNN is the file's error (shown by the
    // caller), never a row left unmarked.
    return meet_.eventFile<Meldesatz>(wkdateien::Meldung, q).read(nr).Name;
}

bool TAKTeilnehmer::zusatzpruefung(int i, std::optional<std::set<int>>& imZiel) {
    const QString zeile = ListeVon->item(i)->text();
    bool ok = true;
    if (CheckHandicap->isChecked()) {
        const int name = nameDerZeile(zeile, ok);
        if (!ok) {
            zeigeFehler(QStringLiteral("Der ausgesuchte Eintrag kann nicht ausgewertet werden !\nPrüfung wird abgebrochen !"));
            return false;
        }
        if (name < 1) return false;
        const int klasse = uint8_t(meet_.namenDatei().read(name).Handicap[size_t(SpinHandicap->value())]);
        if (klasse >= ListBoxHandicaps->count() || !ListBoxHandicaps->item(klasse)->isSelected()) return false;
    }
    if (modus_ == Modus::Endlauf && CheckDoppelte->isChecked()) {
        const int name = nameDerZeile(zeile, ok);
        if (!ok) {
            zeigeFehler(QStringLiteral("Der ausgesuchte Eintrag kann nicht ausgewertet werden !\nPrüfung wird abgebrochen !"));
            return false;
        }
        // Any entry of the target event, a swim-off entry too, makes a double.
        if (!imZiel) {
            imZiel.emplace();
            const int z = zielWk ? zielWk() : 0;
            if (z >= 1)
                for (const Meldungseintrag& m : meldungenDesWettkampfs(meet_, z)) imZiel->insert(int(m.daten.Name));
        }
        if (imZiel->count(name)) return false;
    }
    return true;
}

void TAKTeilnehmer::SchalterAKauswaehlenClick() {
    if (!ListeVon) return;
    QStringList zeilen;
    for (int i = 0; i < ListeVon->count(); ++i) zeilen << ListeVon->item(i)->text();
    struct Lauf {
        QString alt, jung, kategorie;
    };
    std::vector<Lauf> laeufe;
    if (RadioAKmanuell->isChecked()) {
        if (!FeldAeltesterExit() || !FeldJuengsterExit()) return;
        laeufe.push_back({FeldAeltester->text(), FeldJuengster->text(),
                          manuelleKategorie(FeldAeltester->text(), FeldJuengster->text())});
    } else {
        for (int i = 0; i < ListBoxWertungen->count(); ++i) {
            const QListWidgetItem* k = ListBoxWertungen->item(i);
            if (!k->isSelected()) continue;
            const QString jahre = k->text().section(QLatin1Char('\t'), 1);
            laeufe.push_back({jahre.mid(0, 4), jahre.mid(4, 4), k->text().section(QLatin1Char('\t'), 0, 0)});
        }
    }
    for (const Lauf& l : laeufe) {
        FeldAeltester->setText(l.alt);
        FeldJuengster->setText(l.jung);
        std::vector<bool> markiert(size_t(zeilen.size()), false);
        AKLauf lauf;
        lauf.aeltester = l.alt;
        lauf.juengster = l.jung;
        lauf.anzahl = FeldAnzahl->value();
        lauf.wertSpalte = modus_ == Modus::Endlauf ? 5 : 6;
        lauf.rangliste = rangliste;
        // The target event's entries, read once for the rows of this pass.
        std::optional<std::set<int>> imZiel;
        lauf.zusatz = [this, &imZiel](int i) { return zusatzpruefung(i, imZiel); };
        AKErgebnis erg;
        try {
            erg = fuehreAuswahlAus(zeilen, markiert, lauf);
        } catch (const MeetIoError& f) {
            zeigeFehler(f.meldung());
            return;
        }
        for (int i = 0; i < zeilen.size(); ++i)
            if (markiert[size_t(i)]) ListeVon->item(i)->setSelected(true);
        if (listeKlick) listeKlick();
        if (erg.gleichstand)
            ZeigeMeldung(gleichstandText(l.kategorie, erg.punkte), 1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, false);
    }
    FeldAeltester->setText(QStringLiteral("u.ä."));
    FeldJuengster->setText(QStringLiteral("u.j."));
    if (modus_ == Modus::Endlauf) {
        CheckAKTeilnehmer->setChecked(false);
        FeldAnzahl->setValue(standardAnzahl);
        CheckAKTeilnehmerClick();
    } else {
        CheckAKTeilnehmer->setChecked(true);
    }
}

} // namespace wellar
