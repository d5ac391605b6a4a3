#include "tauswahlpunktetabelle.h"

#include "beschriftung.h"
#include "dialoghelfer.h"
#include "hinweis.h"
#include "punkte.h"
#include "punktetabellen.h"
#include "scaling.h"
#include "tablistbox.h"
#include "taltersbezogenepunkte.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace wellar {

namespace {

QString zweistellig(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

template <typename F>
void mitMeldung(F&& f) {
    try {
        f();
    } catch (const MeetIoError& e) {
        zeigeFehler(e.meldung());
    }
}

// A team championship of the federation.
bool istDms(const Meet& meet) {
    const auto datei = meet.titelDatei();
    return datei.exists() && datei.count() > 0 && bool(meet.titelSatz().DMSVeranstaltung);
}

} // namespace

TAuswahlPunktetabelle::TAuswahlPunktetabelle(Meet& meet, TaltersbezogenePunkte& editor, QWidget* parent)
    : QDialog(parent), meet_(meet), editor_(editor) {
    setObjectName(QStringLiteral("AuswahlPunktetabelle"));
    setWindowTitle(QStringLiteral("altersbezogene Punktetabelle"));
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    auto* haupt = new QVBoxLayout(this);
    GruppeTabelle = new QGroupBox(this);
    auto* gt = new QHBoxLayout(GruppeTabelle);
    Tabelle = new QComboBox(GruppeTabelle);
    gt->addWidget(beschriftung(QStringLiteral("altersbezogene &Tabelle:"), Tabelle, GruppeTabelle));
    Tabelle->setObjectName(QStringLiteral("Tabelle"));
    for (int n = 1; n <= 5; ++n) Tabelle->addItem(QString::number(n));
    gt->addWidget(Tabelle);
    wieMasters25 = new QPushButton(QStringLiteral("wie Masters &25 m"), GruppeTabelle);
    wieMasters50 = new QPushButton(QStringLiteral("wie Masters &50 m"), GruppeTabelle);
    gt->addWidget(wieMasters25);
    gt->addWidget(wieMasters50);
    haupt->addWidget(GruppeTabelle);
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    haupt->addWidget(Label2);
    GruppeAltersklasse = new QGroupBox(QStringLiteral(" Altersklasse "), this);
    auto* ga = new QHBoxLayout(GruppeAltersklasse);
    Auswahlliste = new TTabListBox(GruppeAltersklasse);
    Auswahlliste->setObjectName(QStringLiteral("Auswahlliste"));
    Auswahlliste->setSortingEnabled(true);
    ga->addWidget(Auswahlliste, 1);
    auto* kn = new QVBoxLayout;
    SchalterNeu = new QPushButton(QStringLiteral(" &neu"), GruppeAltersklasse);
    SchalterBearbeiten = new QPushButton(QStringLiteral(" &bearbeiten"), GruppeAltersklasse);
    SchalterLoeschen = new QPushButton(QStringLiteral(" &löschen"), GruppeAltersklasse);
    for (QPushButton* b : {SchalterNeu, SchalterBearbeiten, SchalterLoeschen}) kn->addWidget(b);
    ga->addLayout(kn);
    haupt->addWidget(GruppeAltersklasse, 1);
    auto* unten = new QHBoxLayout;
    auto* ende = new QPushButton(QStringLiteral("&Ende"), this);
    auto* hilfe = new QPushButton(QStringLiteral("&Hilfe"), this);
    unten->addWidget(ende);
    unten->addWidget(hilfe);
    haupt->addLayout(unten);

    connect(Tabelle, &QComboBox::activated, this, [this](int) { mitMeldung([this] { TabelleChange(); }); });
    connect(Auswahlliste, &QListWidget::itemSelectionChanged, this, [this] {
        const bool gewaehlt = gewaehlterSatz() > 0;
        SchalterBearbeiten->setEnabled(gewaehlt);
        SchalterLoeschen->setEnabled(gewaehlt);
    });
    connect(SchalterNeu, &QPushButton::clicked, this, [this] { zeigeBand(0); });
    connect(SchalterBearbeiten, &QPushButton::clicked, this, [this] {
        if (gewaehlterSatz() > 0) zeigeBand(gewaehlterSatz());
    });
    connect(SchalterLoeschen, &QPushButton::clicked, this, [this] { mitMeldung([this] { SchalterLoeschenClick(); }); });
    connect(wieMasters25, &QPushButton::clicked, this, [this] { mitMeldung([this] { wieMastersClick(false); }); });
    connect(wieMasters50, &QPushButton::clicked, this, [this] { mitMeldung([this] { wieMastersClick(true); }); });
    connect(ende, &QPushButton::clicked, this, &QDialog::accept);
    connect(hilfe, &QPushButton::clicked, this, [this] {
        ShowHelpPage(Masters25 || Masters50 ? QStringLiteral("Masters_Punktetabelle")
                                            : QStringLiteral("altersbezogene_Punktetabellen"));
    });
}

void TAuswahlPunktetabelle::Scalieren() { ui::Scalieren(this); }

void TAuswahlPunktetabelle::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    mitMeldung([this] { FormShow(); });
}

void TAuswahlPunktetabelle::hideEvent(QHideEvent* e) {
    GruppeTabelle->setVisible(true);
    setWindowTitle(QStringLiteral("altersbezogene Punktetabelle"));
    editor_.setWindowTitle(QStringLiteral("altersbezogene Punktetabelle"));
    Tabelle->setEnabled(true);
    QDialog::hideEvent(e);
}

QString TAuswahlPunktetabelle::tabellenPfad() const {
    if (Masters25 || Masters50) return mastersTabellenPfad(meet_.ctx(), Masters50);
    return altersTabellenPfad(meet_, Tabelle->currentIndex() + 1);
}

void TAuswahlPunktetabelle::FormShow() {
    GruppeAltersklasse->setVisible(false);
    Tabelle->setCurrentIndex(-1);
    wieMasters25->setEnabled(false);
    wieMasters50->setEnabled(false);
    Auswahlliste->SetTabStops({1, int(172 * ui::viewWidth() / 640.0 + 0.5) + 1});
    Label2->setVisible(false);
    if (Masters25 || Masters50) {
        Label2->setText(Masters50 ? QStringLiteral("Masters 50-m-Bahn") : QStringLiteral("Masters 25-m-Bahn"));
        Label2->setVisible(true);
        GruppeTabelle->setVisible(false);
        const QString titel = Masters50 ? QStringLiteral("Masters-Punktetabelle  (50-m-Bahn)")
                                        : QStringLiteral("Masters-Punktetabelle  (25-m-Bahn)");
        setWindowTitle(titel);
        editor_.setWindowTitle(titel);
        TabelleChange();
    } else if (istDms(meet_)) {
        // A team championship scores with table 1 only.
        Tabelle->setCurrentIndex(0);
        Tabelle->setEnabled(false);
        TabelleChange();
    }
}

void TAuswahlPunktetabelle::TabelleChange() {
    GruppeAltersklasse->setVisible(true);
    SchalterBearbeiten->setEnabled(false);
    SchalterLoeschen->setEnabled(false);
    const bool kopieren = !(Masters25 || Masters50) && !istDms(meet_);
    wieMasters25->setEnabled(kopieren);
    wieMasters50->setEnabled(kopieren);
    SetzeAuswahlListe();
}

void TAuswahlPunktetabelle::SetzeAuswahlListe() {
    Auswahlliste->clear();
    const std::vector<Pkt_Alter_Satz> saetze = leseAltersTabelle(tabellenPfad());
    gelistet_ = saetze;
    for (size_t i = 1; i < saetze.size(); ++i)
        Auswahlliste->addItem((QStringLiteral("  ") + zweistellig(saetze[i].Jung) + QStringLiteral(" - ") +
                               zweistellig(saetze[i].Alt) + QStringLiteral(" Jahre\t") + QString::number(saetze[i].SatzNr))
                                  .left(40));
    Auswahlliste->clearSelection();
    Auswahlliste->setCurrentRow(-1);
    SchalterBearbeiten->setEnabled(false);
    SchalterLoeschen->setEnabled(false);
}

int TAuswahlPunktetabelle::gewaehlterSatz() const {
    const auto gewaehlt = Auswahlliste->selectedItems();
    if (gewaehlt.isEmpty()) return 0;
    return TTabListBox::schluessel(gewaehlt.first()->text()).toInt();
}

const Pkt_Alter_Satz* TAuswahlPunktetabelle::gelistet(int satz) const {
    for (const Pkt_Alter_Satz& b : gelistet_)
        if (int(b.SatzNr) == satz) return &b;
    return nullptr;
}

void TAuswahlPunktetabelle::zeigeBand(int satz) {
    mitMeldung([&] {
        editor_.tabellenPfad = tabellenPfad();
        if (satz < 1) {
            editor_.Satz = 0;
            editor_.FormActivate();
        } else {
            // The band the list showed, where it stands now: another station's deletion
            // may have moved it up, and its old number may name another band or none.
            const Pkt_Alter_Satz* band = gelistet(satz);
            const std::vector<Pkt_Alter_Satz> jetzt = leseAltersTabelle(editor_.tabellenPfad);
            const qint64 nr = band ? findeAltersband(jetzt, satz, *band) : -1;
            if (nr < 1) {
                zeigeFehler(band ? QStringLiteral("Die Altersklasse %1 - %2 Jahre wurde inzwischen an einem anderen "
                                                  "Arbeitsplatz geändert oder gelöscht.\n\nDie Liste wird neu geladen.")
                                       .arg(zweistellig(band->Jung), zweistellig(band->Alt))
                                 : QStringLiteral("Die Altersklasse wurde inzwischen an einem anderen Arbeitsplatz "
                                                  "geändert oder gelöscht.\n\nDie Liste wird neu geladen."));
                SetzeAuswahlListe();
                return;
            }
            editor_.zeigeGelesen(int(nr), jetzt[size_t(nr)]);
        }
        editor_.exec();
        SetzeAuswahlListe();
    });
}

void TAuswahlPunktetabelle::SchalterLoeschenClick() {
    const int satz = gewaehlterSatz();
    if (satz < 1) return;
    // The band as the list showed it: another station may have deleted one before it.
    const Pkt_Alter_Satz* band = gelistet(satz);
    if (!band || !loescheAltersband(tabellenPfad(), satz, *band))
        zeigeFehler(QStringLiteral("Die Altersklasse wurde inzwischen an einem anderen Arbeitsplatz geändert oder "
                                   "gelöscht.\n\nSie wird nicht gelöscht."));
    SetzeAuswahlListe();
}

void TAuswahlPunktetabelle::wieMastersClick(bool bahn50) {
    if (Masters25 || Masters50 || Tabelle->currentIndex() < 0) return;
    // Over the table as the list shows it: a band another station saved since then
    // is shown first, never overwritten unseen.
    if (!kopiereAltersTabelle(mastersTabellenPfad(meet_.ctx(), bahn50), tabellenPfad(), gelistet_))
        zeigeFehler(QStringLiteral("Die Tabelle wurde inzwischen an einem anderen Arbeitsplatz geändert.\n\n"
                                   "Sie wird nicht überschrieben."));
    SetzeAuswahlListe();
}

void OeffneAltersPunktetabellen(Meet& meet, QWidget* eltern, int masters) {
    TaltersbezogenePunkte editor(eltern);
    editor.Scalieren();
    TAuswahlPunktetabelle auswahl(meet, editor, eltern);
    auswahl.Scalieren();
    auswahl.Masters25 = masters == 25;
    auswahl.Masters50 = masters == 50;
    auswahl.exec();
}

} // namespace wellar
