#include "twettkampfeinrichten.h"
#include "dateiaenderungen.h"
#include "satzrueckschrieb.h"
#include "satzbenennung.h"
#include "satzvergabe.h"

#include "benannt.h"
#include "dialoghelfer.h"
#include "eingabefelder.h"
#include "feldart.h"
#include "einrichtungsregeln.h"
#include "hinweis.h"
#include "scaling.h"
#include "twertungeinstellungen.h"
#include "twertungsauswahl.h"
#include "twettkampfloeschen.h"
#include "umnummerierung.h"
#include "wertungseinstellungen.h"
#include "wertungskonserven.h"
#include "wettkampf.h"
#include "wettkampfdateien.h"
#include "wettkampfformular.h"
#include "wettkampfloeschen.h"
#include "standard.h"
#include "wktitel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <array>

namespace wellar {

namespace {

std::function<void(Meet&, QWidget*)>& meldegeldDialog() {
    static std::function<void(Meet&, QWidget*)> d;
    return d;
}

QPushButton* knopf(QWidget* eltern, const char* name, const QString& text) {
    return benannt(new QPushButton(text, eltern), name);
}

QString streckeText(int s) { return s < 0 ? QStringLiteral("?") : QString::number(s); }

int streckeWert(const QString& t) {
    const QString s = t.trimmed();
    if (s == QStringLiteral("?")) return -1;
    bool ok = false;
    const int v = s.toInt(&ok);
    return ok ? v : (s.isEmpty() ? 0 : -1);
}

} // namespace

void TWettkampfEinrichten::setzeMeldegeldDialog(std::function<void(Meet&, QWidget*)> dialog) {
    meldegeldDialog() = std::move(dialog);
}

namespace {
std::function<void(Meet&, QWidget*)>& abschnittsDialog() {
    static std::function<void(Meet&, QWidget*)> d;
    return d;
}
} // namespace

void TWettkampfEinrichten::setzeAbschnittsDialog(std::function<void(Meet&, QWidget*)> dialog) {
    abschnittsDialog() = std::move(dialog);
}

bool TWettkampfEinrichten::eventFilter(QObject* o, QEvent* e) {
    // A double click opens the sections; a single click enters the date like any field.
    if (o == datum_ && e->type() == QEvent::MouseButtonDblClick && abschnittsDialog()) {
        abschnittsDialog()(*meet_, this);
        // The sections may have moved the date of this event's section.
        const auto datei = meet_->abschnittDatei();
        if (datei.exists() && datei.count() > abschnitt_->value()) {
            const QString d = GetSectionDate(*meet_, abschnitt_->value());
            datum_->setText(isoDatum() ? DateToIsoText(d) : d);
        }
        // Typing replaces the date shown.
        if (ui::hatFensterfokus(datum_)) ui::betreteFeld(datum_);
        return true;
    }
    return QDialog::eventFilter(o, e);
}

TWettkampfEinrichten::TWettkampfEinrichten(Meet& meet, QWidget* parent) : QDialog(parent), meet_(&meet) {
    setObjectName(QStringLiteral("TWettkampfEinrichten"));
    setWindowTitle(QStringLiteral("Wettkampf einrichten"));
    baueOberflaeche();
}

void TWettkampfEinrichten::Scalieren() { ui::Scalieren(this); }

void TWettkampfEinrichten::baueOberflaeche() {
    auto* haupt = new QVBoxLayout(this);

    auto* nav = new QHBoxLayout;
    zurueck_ = knopf(this, "SchalterZurueck", QStringLiteral("<"));
    auswahlWk_ = benannt(new QComboBox(this), "AuswahlWk");
    vor_ = knopf(this, "SchalterVor", QStringLiteral(">"));
    lfdNr_ = benannt(new QLabel(this), "LabelLfdNr");
    nav->addWidget(zurueck_);
    nav->addWidget(auswahlWk_, 1);
    nav->addWidget(vor_);
    nav->addWidget(lfdNr_);
    haupt->addLayout(nav);
    connect(zurueck_, &QPushButton::clicked, this, [this] { zeigeWettkampf(aktuell_ - 1); });
    connect(vor_, &QPushButton::clicked, this, [this] { zeigeWettkampf(aktuell_ + 1); });
    connect(auswahlWk_, &QComboBox::activated, this, [this](int i) {
        if (!zeigeWettkampf(i + 1)) aktualisiereNavigation();
    });

    seiten_ = benannt(new QTabWidget(this), "Seiten");
    haupt->addWidget(seiten_);

    // ---- Wettkampf
    auto* wkSeite = benannt(new QWidget(seiten_), "SeiteWettkampf");
    auto* wl = new QFormLayout(wkSeite);
    wkNr_ = benannt(new QLineEdit(wkSeite), "FeldWkNr");
    wkNr_->setMaxLength(4);
    ui::deklariereFeld(wkNr_, ui::Textart::Text);
    wl->addRow(QStringLiteral("Wettkampf-Nr."), wkNr_);
    abschnitt_ = benannt(new QSpinBox(wkSeite), "SpinAbschnitt");
    abschnitt_->setRange(1, 99);
    ui::deklariereFeld(abschnitt_);
    wl->addRow(QStringLiteral("Abschnitt"), abschnitt_);
    titelAuswahl_ = benannt(new QComboBox(wkSeite), "AuswahlWkTitel");
    titelAuswahl_->setEditable(true);
    titelAuswahl_->addItems(standardWkTitel());
    ui::deklariereFeld(titelAuswahl_, ui::Textart::Text);
    wl->addRow(QStringLiteral("Bezeichnung"), titelAuswahl_);
    datum_ = benannt(new ui::Wertfeld(wkSeite), "FeldDatum");
    wl->addRow(QStringLiteral("Datum"), datum_);
    datum_->installEventFilter(this);
    ui::deklariereFeld(datum_, ui::Feldart::Datum);
    geschlecht_ = benannt(new QComboBox(wkSeite), "AuswahlGeschlecht");
    geschlecht_->addItems(geschlechtWorte());
    wl->addRow(QStringLiteral("Geschlecht"), geschlecht_);
    bahnen_ = benannt(new QComboBox(wkSeite), "AuswahlBahnen");
    bahnen_->addItems(bahnenListe());
    wl->addRow(QStringLiteral("Bahnen"), bahnen_);
    aeltester_ = benannt(new ui::Wertfeld(wkSeite), "FeldAeltester");
    juengster_ = benannt(new ui::Wertfeld(wkSeite), "FeldJuengster");
    aeltester_->setMaxLength(4);
    juengster_->setMaxLength(4);
    // A year, or "u.ä." / "u.j." for no limit: checked when the event is saved.
    ui::deklariereFeld(aeltester_, ui::Feldart::Jahr);
    ui::deklariereFeld(juengster_, ui::Feldart::Jahr);
    wl->addRow(QStringLiteral("ältester Jahrgang"), aeltester_);
    wl->addRow(QStringLiteral("jüngster Jahrgang"), juengster_);
    minZeit_ = benannt(new ui::Wertfeld(wkSeite), "FeldMinimalZeit");
    maxZeit_ = benannt(new ui::Wertfeld(wkSeite), "FeldMaximalZeit");
    for (ui::Wertfeld* e : {minZeit_, maxZeit_})
        ui::deklariereZeitfeld(e, [this] { return freiwasser() ? Zeitform::Stunden : Zeitform::Minuten; });
    wl->addRow(QStringLiteral("minimale Endzeit"), minZeit_);
    wl->addRow(QStringLiteral("maximale Endzeit"), maxZeit_);
    vorlauf_ = benannt(new QSpinBox(wkSeite), "SpinVorlauf");
    vorlauf_->setRange(0, 999);
    ui::deklariereFeld(vorlauf_);
    wl->addRow(QStringLiteral("Vorlauf zu lfd. WK-Nr. (0 = keiner)"), vorlauf_);
    staffel_ = benannt(new QSpinBox(wkSeite), "SpinStaffelteilnehmer");
    staffel_->setRange(0, 99);
    ui::deklariereFeld(staffel_);
    wl->addRow(QStringLiteral("Staffelteilnehmer (0 = Einzel)"), staffel_);
    seiten_->addTab(wkSeite, QStringLiteral("Wettkampf"));
    connect(titelAuswahl_, &QComboBox::currentTextChanged, this, [this](const QString& name) {
        if (laedt_) return;
        setzeStandardZwischenzeiten(true);
        // A new or renamed event takes the stroke its name names.
        if (const int stil = schwimmstilAusBezeichnung(name); stil >= 0) schwimmstil_->setCurrentIndex(stil);
    });
    connect(staffel_, &QSpinBox::valueChanged, this, [this](int anzahl) {
        if (laedt_) return;
        setzeStandardZwischenzeiten(true);
        if (anzahl <= 0) return;
        // Relays may not score by year: a standard template of that kind gives way to its group twin.
        for (int k = 1; k <= wk_.anzahlWertungen(); ++k)
            wk_.wertung(k).KonservenNr = int16_t(staffelKonserve(konserven_.saetze(), wk_.wertung(k).KonservenNr));
        zeigeWertungen();
    });

    // ---- Zwischenzeiten
    auto* zzSeite = benannt(new QWidget(seiten_), "SeiteZwischenzeiten");
    auto* zl = new QVBoxLayout(zzSeite);
    auto* kopf = new QHBoxLayout;
    anzahlZz_ = benannt(new QSpinBox(zzSeite), "SpinZwischenzeiten");
    anzahlZz_->setRange(0, 30);
    ui::deklariereFeld(anzahlZz_);
    kopf->addWidget(new QLabel(QStringLiteral("Anzahl der Zwischenzeiten"), zzSeite));
    kopf->addWidget(anzahlZz_);
    kopf->addStretch();
    zl->addLayout(kopf);
    auto* gitter = new QGridLayout;
    for (int i = 0; i < 31; ++i) {
        strecken_[i] = new ui::Wertfeld(zzSeite);
        strecken_[i]->setObjectName(QStringLiteral("FeldStrecke%1").arg(i + 1));
        strecken_[i]->setMaxLength(5);
        ui::deklariereFeld(strecken_[i], ui::Feldart::Ganzzahl);
        // An event without a distance in its title shows "?": a distance not known.
        ui::erlaubePlatzhalter(strecken_[i], QStringLiteral("?"));
        if (i < 30) {
            gitter->addWidget(new QLabel(QStringLiteral("%1.").arg(i + 1), zzSeite), i % 10, (i / 10) * 2);
            gitter->addWidget(strecken_[i], i % 10, (i / 10) * 2 + 1);
        }
    }
    zl->addLayout(gitter);
    // An open-water meet has no split distances: the check after the set-up puts
    // every event back to none, with the distance of its title.
    if (freiwasser()) {
        ui::nichtBehalten(anzahlZz_, QStringLiteral("im Freiwasser nach dem Einrichten auf keine Zwischenzeiten zurückgesetzt"));
        for (QWidget* f : strecken_)
            ui::nichtBehalten(f, QStringLiteral("im Freiwasser nach dem Einrichten auf die Strecke des Titels zurückgesetzt"));
    }
    auto* ziel = new QHBoxLayout;
    ziel->addWidget(new QLabel(QStringLiteral("Strecke pro Schwimmer (m)"), zzSeite));
    ziel->addWidget(strecken_[30]);
    weiter_ = knopf(zzSeite, "SchalterWeiter", QStringLiteral("&weiter"));
    weiter_->hide();
    ziel->addStretch();
    ziel->addWidget(weiter_);
    zl->addLayout(ziel);
    seiten_->addTab(zzSeite, QStringLiteral("Zwischenzeiten"));
    connect(anzahlZz_, &QSpinBox::valueChanged, this, [this] {
        if (!laedt_) setzeStandardZwischenzeiten(false);
    });
    connect(weiter_, &QPushButton::clicked, this, &TWettkampfEinrichten::SchalterWeiterClick);

    // ---- Optionen
    auto* opt = benannt(new QWidget(seiten_), "SeiteOptionen");
    auto* ol = new QFormLayout(opt);
    ausuebung_ = benannt(new QComboBox(opt), "AuswahlAusuebung");
    ausuebung_->addItems(ausuebungListe());
    ol->addRow(QStringLiteral("Ausübung"), ausuebung_);
    bestenliste_ = benannt(new QComboBox(opt), "AuswahlBestenliste");
    bestenliste_->addItems(bestenlisteListe());
    ol->addRow(QStringLiteral("Bestenliste"), bestenliste_);
    benutzeHandicap_ = benannt(new QCheckBox(QStringLiteral("benutze Handicap"), opt), "CheckHandicap");
    handicap_ = benannt(new QSpinBox(opt), "SpinHandicap");
    handicap_->setRange(1, 16);
    ui::deklariereFeld(handicap_);
    auto* hz = new QHBoxLayout;
    hz->addWidget(benutzeHandicap_);
    hz->addWidget(handicap_);
    ol->addRow(hz);
    connect(benutzeHandicap_, &QCheckBox::toggled, handicap_, &QWidget::setEnabled);
    nachPunkten_ = benannt(new QCheckBox(QStringLiteral("Protokoll nach Punkten sortieren"), opt), "CheckSortiertNachPunkten");
    dezimal_ = benannt(new QCheckBox(QStringLiteral("Ergebnis ist eine Dezimalzahl"), opt), "CheckEndzeitDezimal");
    anschlussRangliste_ = benannt(new QCheckBox(QStringLiteral("Rangliste im Anschluss an das Protokoll"), opt),
                                  "CheckAnschlussRangliste");
    ol->addRow(nachPunkten_);
    ol->addRow(dezimal_);
    ol->addRow(anschlussRangliste_);
    rangliste_ = benannt(new QComboBox(opt), "ComboRangliste");
    ol->addRow(QStringLiteral("Ranglisten-Profil"), rangliste_);
    schwimmstil_ = benannt(new QComboBox(opt), "AuswahlSchwimmstil");
    schwimmstil_->addItems(schwimmstilListe());
    ol->addRow(QStringLiteral("Schwimmstil (DSV)"), schwimmstil_);
    seiten_->addTab(opt, QStringLiteral("Optionen"));

    // ---- Wertungen
    auto* wert = benannt(new QWidget(seiten_), "SeiteWertungen");
    auto* vl = new QHBoxLayout(wert);
    wertungen_ = benannt(new QListWidget(wert), "WertungsListe");
    vl->addWidget(wertungen_, 1);
    auto* wk = new QVBoxLayout;
    auto* hinzu = knopf(wert, "SchalterWertungNeu", QStringLiteral("&hinzufügen"));
    auto* bearbeiten = knopf(wert, "SchalterWertungBearbeiten", QStringLiteral("&bearbeiten"));
    auto* entfernen = knopf(wert, "SchalterWertungEntfernen", QStringLiteral("ent&fernen"));
    auto* hoch = knopf(wert, "SchalterWertungHoch", QStringLiteral("nach &oben"));
    auto* runter = knopf(wert, "SchalterWertungRunter", QStringLiteral("nach &unten"));
    uebernahme_ = benannt(new QComboBox(wert), "AuswahlUebernahme");
    auto* uebernehmen = knopf(wert, "SchalterUebernahme", QStringLiteral("Wertung &übernehmen"));
    for (QWidget* w : {static_cast<QWidget*>(hinzu), static_cast<QWidget*>(bearbeiten), static_cast<QWidget*>(entfernen),
                       static_cast<QWidget*>(hoch), static_cast<QWidget*>(runter)})
        wk->addWidget(w);
    wk->addStretch();
    wk->addWidget(new QLabel(QStringLiteral("Übernahme der Wertung von"), wert));
    wk->addWidget(uebernahme_);
    wk->addWidget(uebernehmen);
    vl->addLayout(wk);
    seiten_->addTab(wert, QStringLiteral("Wertungen"));
    connect(hinzu, &QPushButton::clicked, this, &TWettkampfEinrichten::SchalterWertungNeuClick);
    connect(bearbeiten, &QPushButton::clicked, this, &TWettkampfEinrichten::SchalterWertungBearbeitenClick);
    connect(wertungen_, &QListWidget::itemDoubleClicked, this, &TWettkampfEinrichten::SchalterWertungBearbeitenClick);
    connect(entfernen, &QPushButton::clicked, this, [this] {
        const int k = wertungen_->currentRow() + 1;
        if (k < 1) return;
        wertungEntfernen(wk_, k);
        zeigeWertungen();
        wertungen_->setCurrentRow(std::min(k - 1, wertungen_->count() - 1));
    });
    const auto verschiebe = [this](int um) {
        const int k = wertungen_->currentRow() + 1;
        if (k < 1 || k + um < 1 || k + um > wertungen_->count()) return;
        wertungVerschieben(wk_, k, k + um);
        zeigeWertungen();
        wertungen_->setCurrentRow(k + um - 1);
    };
    connect(hoch, &QPushButton::clicked, this, [verschiebe] { verschiebe(-1); });
    connect(runter, &QPushButton::clicked, this, [verschiebe] { verschiebe(1); });
    connect(uebernehmen, &QPushButton::clicked, this, [this] {
        const int e = uebernahme_->currentIndex() + 1;
        if (e < 1 || size_t(e) >= titel_.size()) return;
        if (!frageJaNein(QStringLiteral("Sollen die Wertungen von WK ") + titel_[size_t(e)].WkNrAlpha.trimmed() +
                             QStringLiteral(" übernommen werden ?\n\nDie bisherigen Wertungen dieses Wettkampfes werden ersetzt."),
                         2))
            return;
        wertungenUebernehmen(wk_, titel_[size_t(e)]);
        zeigeWertungen();
    });

    // ---- Knöpfe
    auto* kl = new QHBoxLayout;
    neu_ = knopf(this, "SchalterNeu", QStringLiteral("&neu"));
    einfuegen_ = knopf(this, "SchalterEinfuegen", QStringLiteral("&einfügen"));
    loeschen_ = knopf(this, "SchalterLoeschen", QStringLiteral("&löschen"));
    meldegeld_ = knopf(this, "SchalterMeldegeld", QStringLiteral("&Meldegeld"));
    ok_ = knopf(this, "SchalterOK", QStringLiteral("&OK"));
    abbruch_ = knopf(this, "SchalterAbbruch", QStringLiteral("&Abbruch"));
    auto* hilfe = knopf(this, "SchalterHilfe", QStringLiteral("&Hilfe"));
    for (QPushButton* k : {neu_, einfuegen_, loeschen_, meldegeld_}) kl->addWidget(k);
    kl->addStretch();
    for (QPushButton* k : {ok_, abbruch_, hilfe}) kl->addWidget(k);
    haupt->addLayout(kl);
    connect(neu_, &QPushButton::clicked, this, &TWettkampfEinrichten::SchalterNeuClick);
    connect(einfuegen_, &QPushButton::clicked, this, &TWettkampfEinrichten::SchalterEinfuegenClick);
    connect(loeschen_, &QPushButton::clicked, this, &TWettkampfEinrichten::SchalterLoeschenClick);
    connect(meldegeld_, &QPushButton::clicked, this, [this] {
        if (meldegeldDialog() && speichereAktuellen()) meldegeldDialog()(*meet_, this);
    });
    connect(ok_, &QPushButton::clicked, this, &TWettkampfEinrichten::SchalterOKClick);
    connect(abbruch_, &QPushButton::clicked, this, &QDialog::reject);
    connect(hilfe, &QPushButton::clicked, this, [] { ShowHelpPage(QStringLiteral("Wettkampf_einrichten")); });
}

// ---------------------------------------------------------------- settings

int TWettkampfEinrichten::intervall() const {
    const auto f = meet_->optDatei();
    const bool fuenfzig = f.exists() ? bool(meet_->optionenSatz().Zwischenzeiten_50m) : bool(meet_->optionen().Zwischenzeiten_50m);
    return fuenfzig ? 50 : 100;
}

bool TWettkampfEinrichten::isoDatum() const { return meet_->ctx().standard.StdDatumEuropa; }

bool TWettkampfEinrichten::freiwasser() const { return meet_->puffer().titel.Freiwasser; }

// ---------------------------------------------------------------- loading

void TWettkampfEinrichten::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    ladeListen();
    meldegeld_->setEnabled(bool(meldegeldDialog()));
    const int n = int(titel_.size()) - 1;
    setzeNurZwischenzeiten(NurZwischenzeitenkontrolle);
    if (NurZwischenzeitenkontrolle) {
        if (n < 1) QTimer::singleShot(0, this, &QDialog::accept);
        else QTimer::singleShot(0, this, [this] { pruefeZwischenzeitenAb(1); });
        return;
    }
    if (n < 1) neuerWettkampf(1);
    else ladeWettkampf(std::clamp(aktuell_, 1, n));
}

void TWettkampfEinrichten::ladeListen() {
    titel_ = meet_->wkTitelDatei().readAll();
    const auto wertung = meet_->wertungDatei();
    konserven_ = wertung.exists() ? Satzliste<Wertungskonservensatz>(wertung) : Satzliste<Wertungskonservensatz>({}, wertung.path());
    laedt_ = true;
    auswahlWk_->clear();
    uebernahme_->clear();
    for (size_t i = 1; i < titel_.size(); ++i) {
        const QString t = QStringLiteral("WK %1: %2").arg(titel_[i].WkNrAlpha.trimmed(), titel_[i].Name.trimmed());
        auswahlWk_->addItem(t);
        uebernahme_->addItem(t);
    }
    rangliste_->clear();
    rangliste_->addItems(ranglistenProfilAuswahl(*meet_));
    laedt_ = false;
}

void TWettkampfEinrichten::ladeWettkampf(int n) {
    aktuell_ = n;
    einfuegenAn_ = 0;
    wk_ = titel_[size_t(n)];
    // Categories behind a gap (older or imported meets) are shown and stored packed:
    // the list holds every category the sorts and checks use.
    packeWertungen(wk_);
    const auto f = meet_->zZeitenDatei();
    zzGelesen_ = f.exists() && n < f.count() ? f.read(n) : Zwischenzeitensatz{};
    if (f.exists() && n < f.count()) zz_ = zzGelesen_;
    else zz_ = standardZwischenzeiten(wk_, intervall());
    zeigeFormular();
}

void TWettkampfEinrichten::neuerWettkampf(int position) {
    const int n = int(titel_.size()) - 1;
    WkTitelSatz neu = leererWettkampf(titel_[0], position, freiwasser());
    if (aktuell_ >= 1 && aktuell_ <= n + 1 && !wk_.Name.trimmed().isEmpty()) {
        // The new event starts with the pool settings of the one shown before.
        neu.Abschnitt = wk_.Abschnitt;
        neu.Datum = wk_.Datum;
        neu.Bahnen = wk_.Bahnen;
        neu.Doppelbelegung = wk_.Doppelbelegung;
        neu.Geschlecht = wk_.Geschlecht;
        neu.AeltesterJg = wk_.AeltesterJg;
        neu.JuengsterJg = wk_.JuengsterJg;
    } else {
        neu.Abschnitt = std::max<uint8_t>(1, neu.Abschnitt);
        if (neu.Bahnen == 0) neu.Bahnen = meet_->puffer().titel.Bahnen;
        if (neu.Datum.trimmed().isEmpty() && meet_->abschnittDatei().exists() && meet_->abschnittDatei().count() > neu.Abschnitt)
            neu.Datum.set(GetSectionDate(*meet_, neu.Abschnitt));
    }
    // A number no other event has yet.
    int kandidat = position;
    const auto vergeben = [&](int k) {
        for (size_t i = 1; i < titel_.size(); ++i)
            if (titel_[i].WkNrAlpha.trimmed() == QString::number(k)) return true;
        return false;
    };
    while (vergeben(kandidat)) ++kandidat;
    neu.WkNrAlpha.set(QString::number(kandidat));
    neu.Name.set(QString());
    neu.Zwischenzeiten = 0;
    aktuell_ = position;
    einfuegenAn_ = position;
    wk_ = neu;
    zz_ = Zwischenzeitensatz{};
    zeigeFormular();
}

void TWettkampfEinrichten::zeigeFormular() {
    laedt_ = true;
    const EventForm f = formularAusSatz(wk_, isoDatum(), freiwasser());
    wkNr_->setText(f.wkNrAlpha);
    abschnitt_->setValue(std::clamp(f.abschnitt, 1, 99));
    titelAuswahl_->setCurrentText(f.name);
    datum_->setText(f.datum);
    geschlecht_->setCurrentIndex(int(geschlechtWorte().indexOf(f.geschlecht)));
    if (bahnen_->findText(f.bahnen) < 0) bahnen_->addItem(f.bahnen);
    bahnen_->setCurrentText(f.bahnen);
    aeltester_->setText(f.aeltester);
    juengster_->setText(f.juengster);
    minZeit_->setText(f.minimalZeit);
    maxZeit_->setText(f.maximalZeit);
    // The preliminary heats lie in an event of the meet.
    vorlauf_->setMaximum(std::max({f.vorlaufVonWk, int(titel_.size()) - 1, 0}));
    vorlauf_->setValue(f.vorlaufVonWk);
    staffel_->setValue(f.staffelteilnehmer);
    ausuebung_->setCurrentIndex(f.ausuebung);
    bestenliste_->setCurrentIndex(f.bestenliste);
    benutzeHandicap_->setChecked(f.benutzeHandicap);
    handicap_->setValue(f.trenneHandicaps);
    handicap_->setEnabled(f.benutzeHandicap);
    nachPunkten_->setChecked(f.sortiertNachPunkten);
    dezimal_->setChecked(f.endzeitIstDezimal);
    anschlussRangliste_->setChecked(f.anschlussRangliste);
    if (rangliste_->findText(f.ranglistenProfil) < 0) rangliste_->addItem(f.ranglistenProfil);
    rangliste_->setCurrentText(f.ranglistenProfil);
    schwimmstil_->setCurrentIndex(f.schwimmstilDSV);
    laedt_ = false;
    zeigeZwischenzeiten();
    zeigeWertungen();
    aktualisiereNavigation();
}

void TWettkampfEinrichten::zeigeZwischenzeiten() {
    laedt_ = true;
    const int anzahl = std::clamp(int(wk_.Zwischenzeiten), 0, 30);
    anzahlZz_->setValue(anzahl);
    for (int i = 0; i < 31; ++i) {
        strecken_[i]->setText(i < anzahl || i == 30 ? streckeText(zz_.Strecke[size_t(i)]) : QString());
        strecken_[i]->setEnabled(i < anzahl || i == 30);
    }
    laedt_ = false;
}

bool TWettkampfEinrichten::liesZwischenzeiten() {
    const int anzahl = anzahlZz_->value();
    std::array<int16_t, 31> strecke{};
    for (int i = 0; i < 31; ++i) {
        if (i >= anzahl && i < 30) continue;
        const auto w = strecken_[i]->wert();
        if (!w) return false;
        strecke[size_t(i)] = int16_t(streckeWert(*w));
    }
    for (int i = 0; i < 31; ++i) zz_.Strecke[size_t(i)] = strecke[size_t(i)];
    wk_.Zwischenzeiten = uint8_t(anzahl);
    return true;
}

void TWettkampfEinrichten::setzeStandardZwischenzeiten(bool anzahlNeu) {
    WkTitelSatz t = wk_;
    t.Name.set(titelAuswahl_->currentText());
    t.Staffelteilnehmer = uint16_t(staffel_->value());
    int n = 0;
    Zwischenzeitensatz z = standardZwischenzeiten(t, intervall(), &n);
    if (!anzahlNeu) {
        n = anzahlZz_->value();
        const int d = z.Strecke[30];
        for (int i = 0; i < 30; ++i) z.Strecke[size_t(i)] = int16_t(i < n ? (d < 0 ? -1 : (i + 1) * intervall()) : 0);
    }
    zz_ = z;
    wk_.Zwischenzeiten = uint8_t(n);
    zeigeZwischenzeiten();
}

void TWettkampfEinrichten::zeigeWertungen() {
    const int vorher = wertungen_->currentRow();
    wertungen_->clear();
    const int anzahl = wk_.anzahlWertungen();
    for (int k = 1; k <= anzahl; ++k) {
        const WkWertung& w = wk_.wertung(k);
        const int nr = w.KonservenNr;
        QString text = QStringLiteral("%1. ").arg(k);
        // The kind tells apart two templates of the same years. The set-up edits the
        // event as it is: a template beyond Wertung.Dat shows by its number, to be replaced.
        text += konserven_.hat(nr) ? konservenListentitel(konserven_.saetze()[size_t(nr)]) : QStringLiteral("Konserve %1").arg(nr);
        const int m = punkteMethodeIndex(w.Punktewertung);
        if (m > 0) text += QStringLiteral(",") + punkteMethoden()[size_t(m)].text;
        wertungen_->addItem(text);
    }
    if (vorher >= 0 && vorher < wertungen_->count()) wertungen_->setCurrentRow(vorher);
}

void TWettkampfEinrichten::aktualisiereNavigation() {
    const int n = int(titel_.size()) - 1;
    laedt_ = true;
    auswahlWk_->setCurrentIndex(einfuegenAn_ ? -1 : aktuell_ - 1);
    laedt_ = false;
    lfdNr_->setText(einfuegenAn_ ? QStringLiteral("neuer Wettkampf (lfd. Nr. %1)").arg(aktuell_)
                                 : QStringLiteral("lfd. Nr. %1 von %2").arg(aktuell_).arg(n));
    zurueck_->setEnabled(!NurZwischenzeitenkontrolle && aktuell_ > 1);
    vor_->setEnabled(!NurZwischenzeitenkontrolle && aktuell_ < n);
}

void TWettkampfEinrichten::setzeNurZwischenzeiten(bool an) {
    for (int i = 0; i < seiten_->count(); ++i) seiten_->widget(i)->setEnabled(!an || i == 1);
    if (an) seiten_->setCurrentIndex(1);
    for (QWidget* w : {static_cast<QWidget*>(auswahlWk_), static_cast<QWidget*>(neu_), static_cast<QWidget*>(einfuegen_),
                       static_cast<QWidget*>(loeschen_), static_cast<QWidget*>(meldegeld_), static_cast<QWidget*>(ok_)})
        w->setEnabled(!an);
    weiter_->setVisible(an);
}

// ---------------------------------------------------------------- storing

bool TWettkampfEinrichten::speichereAktuellen() {
    if (aktuell_ < 1) return true;
    // The event and its split distances are records of their own: the distances only
    // describe where the splits are printed, each saved alone is valid.
    const TeileEinzelnGanz einzeln(QStringLiteral("der Wettkampf und seine Zwischenzeiten-Strecken sind getrennte Sätze, jeder für "
                                                  "sich gespeichert gültig: die Strecken beschreiben nur, wo Zwischenzeiten "
                                                  "ausgegeben werden"));
    if (!liesZwischenzeiten()) return false;
    if (NurZwischenzeitenkontrolle) {
        aendereSatz(meet_->wkTitelDatei(), aktuell_, [&](Satzaenderung<WkTitelSatz>& s) {
            s.feld(&WkTitelSatz::Zwischenzeiten) = wk_.Zwischenzeiten;
            wk_ = s.jetzt();
        });
        return speichereZwischenzeiten(aktuell_);
    }
    const auto datum = datum_->wert(), aeltester = aeltester_->wert(), juengster = juengster_->wert(),
               minimal = minZeit_->wert(), maximal = maxZeit_->wert();
    if (!datum || !aeltester || !juengster || !minimal || !maximal) return false;
    EventForm f;
    f.wkNrAlpha = wkNr_->text();
    f.abschnitt = abschnitt_->value();
    f.name = titelAuswahl_->currentText();
    f.datum = *datum;
    f.geschlecht = geschlecht_->currentText();
    f.bahnen = bahnen_->currentText();
    f.aeltester = *aeltester;
    f.juengster = *juengster;
    f.minimalZeit = *minimal;
    f.maximalZeit = *maximal;
    f.vorlaufVonWk = vorlauf_->value();
    f.staffelteilnehmer = staffel_->value();
    f.zwischenzeiten = anzahlZz_->value();
    f.ausuebung = ausuebung_->currentIndex();
    f.bestenliste = bestenliste_->currentIndex();
    f.benutzeHandicap = benutzeHandicap_->isChecked();
    f.trenneHandicaps = handicap_->value();
    f.sortiertNachPunkten = nachPunkten_->isChecked();
    f.endzeitIstDezimal = dezimal_->isChecked();
    f.anschlussRangliste = anschlussRangliste_->isChecked();
    f.ranglistenProfil = rangliste_->currentText();
    f.schwimmstilDSV = schwimmstil_->currentIndex();

    WkTitelSatz neu = wk_;
    const int nr = einfuegenAn_ ? einfuegenAn_ : aktuell_;
    QString fehler = satzAusFormular(f, nr, isoDatum(), freiwasser(), neu);
    if (fehler.isEmpty()) fehler = pruefeWettkampf(titel_, einfuegenAn_ ? int(titel_.size()) : aktuell_, neu, konserven_.saetze());
    if (!fehler.isEmpty()) {
        zeigeFehler(fehler);
        if (fehler.startsWith(QStringLiteral("Fehler bei \" Wertung \"")) || fehler.contains(QStringLiteral(". Wertung")))
            seiten_->setCurrentIndex(3);
        // The field that holds what was refused takes the user back, to be corrected.
        else if (fehler.contains(QStringLiteral("Vor- bzw. Endlauf"))) zeigeFeld(vorlauf_);
        else if (fehler.contains(QStringLiteral("bereits"))) zeigeFeld(wkNr_);
        return false;
    }
    if (const QString stil = schwimmstilWarnung(neu.Name.text(), neu.Schwimmstil_DSV); !stil.isEmpty() && !frageJaNein(stil, 2)) {
        seiten_->setCurrentIndex(2);
        schwimmstil_->setFocus();
        return false;
    }
    if (einfuegenAn_) {
        if (!fuegeWettkampfEin(*meet_, einfuegenAn_, neu)) return false;
        einfuegenAn_ = 0;
        // The split record of the event this dialog inserted, as the insertion left it.
        const auto zz = meet_->zZeitenDatei();
        zzGelesen_ = zz.exists() && nr < zz.count() ? zz.read(nr) : Zwischenzeitensatz{};
    } else {
        // Over the event as read (the set-up holds the meet lock, so it is unchanged);
        // changed meanwhile, it is shown again as it is now and nothing is written.
        WkTitelSatz gelesen = titel_[size_t(aktuell_)], satz = neu;
        if (schreibeUeberGelesenes(meet_->wkTitelDatei(), aktuell_, gelesen, satz, Satzaufbau{}) == Rueckschrieb::Abgewiesen) {
            zeigeFehler(textSatzInzwischenGeaendert(QStringLiteral("Nicht gespeichert: ") + benenneWettkampf(*meet_, aktuell_)));
            ladeListen();
            ladeWettkampf(aktuell_);
            return false;
        }
    }
    const bool zwischenzeiten = speichereZwischenzeiten(nr);
    wk_ = meet_->wkTitelDatei().read(nr);
    ladeListen();
    aktualisiereNavigation();
    return zwischenzeiten;
}

void TWettkampfEinrichten::zeigeFeld(QWidget* feld) {
    for (QWidget* w = feld; w; w = w->parentWidget())
        if (const int i = seiten_->indexOf(w); i >= 0) {
            seiten_->setCurrentIndex(i);
            break;
        }
    ui::betreteFeld(feld);
}

bool TWettkampfEinrichten::speichereZwischenzeiten(int nr) {
    Zwischenzeitensatz neu = zz_;
    if (schreibeZwischenzeiten(*meet_, nr, zzGelesen_, neu) != Rueckschrieb::Abgewiesen) return true;
    // Another station changed the same distances meanwhile: shown as they are now.
    zeigeFehler(textSatzInzwischenGeaendert(QStringLiteral("Nicht gespeichert: Zwischenzeiten von ") + benenneWettkampf(*meet_, nr)));
    zz_ = zzGelesen_ = meet_->zZeitenDatei().read(nr);
    zeigeZwischenzeiten();
    return false;
}

// ---------------------------------------------------------------- buttons

bool TWettkampfEinrichten::zeigeWettkampf(int n) {
    if (!speichereAktuellen()) return false;
    const int anzahl = int(titel_.size()) - 1;
    if (anzahl < 1) return true;
    ladeWettkampf(std::clamp(n, 1, anzahl));
    return true;
}

bool TWettkampfEinrichten::SchalterNeuClick() {
    if (!speichereAktuellen()) return false;
    const int n = int(titel_.size()) - 1;
    if (n >= kMaxWettkaempfe) {
        meldeWettkampfGrenze();
        return false;
    }
    neuerWettkampf(n + 1);
    seiten_->setCurrentIndex(0);
    wkNr_->setFocus();
    return true;
}

bool TWettkampfEinrichten::SchalterEinfuegenClick() {
    if (!speichereAktuellen()) return false;
    const int n = int(titel_.size()) - 1;
    if (n >= kMaxWettkaempfe) {
        meldeWettkampfGrenze();
        return false;
    }
    neuerWettkampf(std::clamp(aktuell_, 1, n + 1));
    seiten_->setCurrentIndex(0);
    return true;
}

void TWettkampfEinrichten::SchalterLoeschenClick() {
    const int n = int(titel_.size()) - 1;
    if (einfuegenAn_) {
        // A new event that was never stored is simply dropped.
        einfuegenAn_ = 0;
        if (n < 1) neuerWettkampf(1);
        else ladeWettkampf(std::clamp(aktuell_, 1, n));
        return;
    }
    if (aktuell_ < 1 || aktuell_ > n) return;
    TWettkampfLoeschen d(this);
    d.Scalieren();
    d.setzeAngaben(loeschAngaben(titel_[size_t(aktuell_)]));
    d.exec();
    if (!d.bestaetigt) return;
    loescheWettkampfNach(*meet_, aktuell_, d.umfang());
    // The set-up is shown again, built from the renumbered files.
    Rueckgabe = 4;
    accept();
}

void TWettkampfEinrichten::SchalterOKClick() {
    if (speichereAktuellen()) accept();
}

void TWettkampfEinrichten::SchalterWeiterClick() {
    if (!speichereAktuellen()) return;
    pruefeZwischenzeitenAb(aktuell_ + 1);
}

void TWettkampfEinrichten::pruefeZwischenzeitenAb(int start) {
    const int n = int(titel_.size()) - 1;
    for (int i = start; i <= n; ++i) {
        ladeWettkampf(i);
        bool braucht = zwischenzeitenUnbestimmt(zz_);
        if (ZwischenzeitenWechsel_100_50) {
            setzeStandardZwischenzeiten(true);
            braucht = true;
        }
        if (braucht) {
            weiter_->setEnabled(true);
            weiter_->setFocus();
            return;
        }
    }
    if (n >= 1) ladeWettkampf(1);
    accept();
}

void TWettkampfEinrichten::SchalterWertungNeuClick() {
    TWertungsauswahl d(*meet_, this);
    d.Scalieren();
    d.Auswahl = 'E';
    const bool gewaehlt = d.exec() == QDialog::Accepted && d.gewaehlteKonserve >= 0;
    konserven_ = Satzliste<Wertungskonservensatz>(meet_->wertungDatei());
    if (!gewaehlt) {
        zeigeWertungen();
        return;
    }
    WkWertung w = leereWertung();
    w.KonservenNr = d.gewaehlteKonserve;
    if (!wertungAnhaengen(wk_, w)) {
        zeigeFehler(QStringLiteral("Es sind höchstens 99 Wertungen möglich !"));
        return;
    }
    zeigeWertungen();
    wertungen_->setCurrentRow(wertungen_->count() - 1);
}

void TWettkampfEinrichten::SchalterWertungBearbeitenClick() {
    const int k = wertungen_->currentRow() + 1;
    if (k < 1) return;
    WkTitelSatz wk = wk_;
    const int g = geschlecht_->currentIndex();
    if (g >= 0) wk.Geschlecht = "MWX"[g];
    wk.Staffelteilnehmer = uint16_t(staffel_->value());
    TWertungEinstellungen d(*meet_, this);
    d.Scalieren();
    d.setzeWertung(wk_.wertung(k), wk);
    if (d.exec() != QDialog::Accepted) return;
    wk_.wertung(k) = d.wertung();
    zeigeWertungen();
}

} // namespace wellar
