#include "tdruckbegrenzung.h"

#include "benannt.h"
#include "dialoghelfer.h"
#include "feldart.h"
#include "hinweis.h"
#include "satzrueckschrieb.h"
#include "scaling.h"
#include "sperren.h"
#include "wettkampf.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace wellar {

namespace {

const char* const kBetragNamen[6] = {"BetragZeit", "BetragAbmGlobal", "BetragAbmEinzel", "BetragNaSt", "BetragDisqu",
                                     "BetragAufgabe"};

bool jahrOk(const QString& t, const QString& offen) {
    if (t == offen) return true;
    bool ok = false;
    const int j = t.toInt(&ok);
    return ok && t.size() == 4 && j >= 1900 && j <= 2100;
}

// The stored form of a typed time, or an empty text when it is no time.
QString gespeicherteZeit(const QString& eingabe, Zeitform form) {
    const QString t = eingabe.trimmed();
    if (form == Zeitform::Stunden) {
        const QString s = t.rightJustified(11, QLatin1Char(' '));
        if (!IsValidTimeText(s, form)) return {};
        try {
            return FormatTimeForStorage(s, form);
        } catch (const ZeitFehler&) {
            return {};
        }
    }
    const QString s = t.rightJustified(8, QLatin1Char(' '));
    return s.size() == 8 && IsValidTimeText(s, form) ? s : QString();
}

} // namespace

QString TDruckbegrenzung::titel(UebersichtModus m) {
    switch (m) {
    case UebersichtModus::Druckbegrenzung: return QStringLiteral("Druckbegrenzungs-Übersicht");
    case UebersichtModus::RanglistenUebersicht: return QStringLiteral("Wertungs-Übersicht");
    case UebersichtModus::SiegertitelUebersicht: return QStringLiteral("Siegertitel-Übersicht");
    case UebersichtModus::ENMBetraege: return QStringLiteral("ENM-Beträge");
    case UebersichtModus::WertungsExtrasUebersicht: return QStringLiteral("Wertungsextras-Übersicht");
    case UebersichtModus::PflichtteilnehmerUebersicht: return QStringLiteral("Pflichtteilnehmer-Prüfung");
    }
    return {};
}

QString TDruckbegrenzung::gruppenTitel(UebersichtModus m) {
    switch (m) {
    case UebersichtModus::Druckbegrenzung: return QStringLiteral(" Druckbegrenzung ");
    case UebersichtModus::RanglistenUebersicht: return QStringLiteral(" Wertungen ");
    case UebersichtModus::SiegertitelUebersicht: return QStringLiteral(" Siegertitel ");
    case UebersichtModus::ENMBetraege: return QStringLiteral(" ENM-Beträge ");
    case UebersichtModus::WertungsExtrasUebersicht: return QStringLiteral(" Wertungsextras ");
    case UebersichtModus::PflichtteilnehmerUebersicht: return QStringLiteral(" Pflichtteilnehmer-Angaben ");
    }
    return {};
}

QString TDruckbegrenzung::hilfeThema() const {
    switch (modus_) {
    case UebersichtModus::Druckbegrenzung: return QStringLiteral("Druckbegrenzungs_Uebersicht");
    case UebersichtModus::RanglistenUebersicht: return QStringLiteral("Rangliste_Wertungen");
    case UebersichtModus::SiegertitelUebersicht: return QStringLiteral("Siegertitel_Uebersicht");
    case UebersichtModus::ENMBetraege: return QStringLiteral("ENM_Betraege");
    case UebersichtModus::WertungsExtrasUebersicht: return QStringLiteral("Wertungsextras_Uebersicht");
    case UebersichtModus::PflichtteilnehmerUebersicht: return QStringLiteral("Pruefung_Pflichtteilnehmer");
    }
    return {};
}

TDruckbegrenzung::TDruckbegrenzung(Meet& meet, UebersichtModus modus, QWidget* parent, const RanglistenWertungen& rang)
    : QDialog(parent), meet_(&meet), modus_(modus), daten_(std::make_unique<KategorieUebersicht>(meet, modus, rang)) {
    setObjectName(QStringLiteral("TDruckbegrenzung"));
    setWindowTitle(titel(modus));
    auto* haupt = new QVBoxLayout(this);

    tabelle_ = benannt(new QTableWidget(this), "BegrenzungTabelle");
    tabelle_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabelle_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    tabelle_->setMinimumSize(560, 260);
    haupt->addWidget(tabelle_);

    titelAnzeige_ = benannt(new QLabel(this), "TitelAnzeige");
    haupt->addWidget(titelAnzeige_);

    korrektur_ = benannt(new QGroupBox(QStringLiteral(" Korrektur "), this), "GruppeDruckBegrenzungKorrektur");
    baueKorrektur(korrektur_);
    haupt->addWidget(korrektur_);

    auto* gruppeOK = benannt(new QGroupBox(gruppenTitel(modus), this), "GruppeOK");
    auto* kl = new QHBoxLayout(gruppeOK);
    auto* ok = benannt(new QPushButton(QStringLiteral("&OK"), gruppeOK), "SchalterOK");
    auto* abbruch = benannt(new QPushButton(QStringLiteral("&Abbruch"), gruppeOK), "SchalterAbbruch");
    auto* hilfe = benannt(new QPushButton(QStringLiteral("&Hilfe"), gruppeOK), "SchalterHilfe");
    ui::setzeSchalterKind(ok, skOK);
    ui::setzeSchalterKind(abbruch, skAbbruch);
    ui::setzeSchalterKind(hilfe, skHilfe);
    kl->addWidget(ok);
    kl->addWidget(abbruch);
    kl->addWidget(hilfe);
    kl->addStretch();
    haupt->addWidget(gruppeOK);
    connect(ok, &QPushButton::clicked, this, &TDruckbegrenzung::SchalterOKClick);
    connect(abbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(hilfe, &QPushButton::clicked, this, [this] { ShowHelpPage(hilfeThema()); });

    fuelleTabelle();
    connect(tabelle_, &QTableWidget::currentCellChanged, this, [this] { ladeZelle(); });
    connect(tabelle_, &QTableWidget::cellDoubleClicked, this, &TDruckbegrenzung::zelleDoppelklick);
    if (daten_->zeilen() > 0 && daten_->spalten() > 0) tabelle_->setCurrentCell(0, 0);
    ladeZelle();
}

TDruckbegrenzung::~TDruckbegrenzung() = default;

void TDruckbegrenzung::Scalieren() { ui::Scalieren(this); }

void TDruckbegrenzung::baueKorrektur(QGroupBox* gruppe) {
    auto* gl = new QVBoxLayout(gruppe);
    auto* form = new QFormLayout;
    gl->addLayout(form);
    switch (modus_) {
    case UebersichtModus::Druckbegrenzung: {
        // The print-limit controls exist in this mode only.
        auto* panel = benannt(new QWidget(gruppe), "Panel2");
        auto* pl = new QFormLayout(panel);
        pl->setContentsMargins(0, 0, 0, 0);
        checkDruckbegrenzung_ = benannt(new QCheckBox(QStringLiteral(" Ausdruck begrenzen"), panel), "CheckDruckbegrenzung");
        spinDruckbegrenzung_ = benannt(new QSpinBox(panel), "SpinDruckbegrenzung");
        spinDruckbegrenzung_->setRange(1, 255);
        pl->addRow(checkDruckbegrenzung_);
        pl->addRow(benannt(new QLabel(QStringLiteral("bis Platz"), panel), "LabelDruckBegrenzung1"), spinDruckbegrenzung_);
        feldAeltester_ = benannt(new ui::Wertfeld(panel), "FeldAeltester");
        feldJuengster_ = benannt(new ui::Wertfeld(panel), "FeldJuengster");
        feldAeltester_->setMaxLength(4);
        feldJuengster_->setMaxLength(4);
        // A year or "u.ä." / "u.j.", checked on "zuweisen".
        ui::deklariereFeld(feldAeltester_, ui::Feldart::Jahr);
        ui::deklariereFeld(feldJuengster_, ui::Feldart::Jahr);
        pl->addRow(benannt(new QLabel(QStringLiteral("ältester Jahrgang"), panel), "LabelDruckBegrenzung2"), feldAeltester_);
        pl->addRow(benannt(new QLabel(QStringLiteral("jüngster Jahrgang"), panel), "LabelDruckBegrenzung3"), feldJuengster_);
        pl->addRow(benannt(new QLabel(QStringLiteral("( \"u.ä.\" / \"u.j.\" = ohne Grenze )"), panel), "LabelDruckBegrenzung4"));
        checkKomplett_ = benannt(new QCheckBox(QStringLiteral(" Protokoll-Ausdruck komplett unterdrücken"), panel), "CheckKomplett");
        pl->addRow(checkKomplett_);
        connect(checkDruckbegrenzung_, &QCheckBox::toggled, spinDruckbegrenzung_, &QWidget::setEnabled);
        form->addRow(panel);
        break;
    }
    case UebersichtModus::SiegertitelUebersicht: {
        siegertitel_ = benannt(new QComboBox(gruppe), "AuswahlSiegertitel");
        siegertitel_->addItem(QStringLiteral("- ohne Siegertitel -"), 0);
        const QStringList& t = daten_->siegertitel();
        for (int i = 1; i < t.size() && i <= 255; ++i)
            if (!t[i].isEmpty()) siegertitel_->addItem(t[i], i);
        form->addRow(QStringLiteral("Siegertitel"), siegertitel_);
        break;
    }
    case UebersichtModus::ENMBetraege: {
        const QString texte[6] = {QStringLiteral("Betrag Pflichtzeit"), QStringLiteral("Betrag globale Abmeldung"),
                                  QStringLiteral("Betrag einzelne Abmeldung"), QStringLiteral("Betrag \"nicht am Start\""),
                                  QStringLiteral("Betrag Disqualifikation"), QStringLiteral("Betrag \"Aufgabe\"")};
        for (int i = 0; i < 6; ++i) {
            betraege_[i] = benannt(new ui::Wertfeld(gruppe), kBetragNamen[i]);
            ui::deklariereFeld(betraege_[i], ui::Feldart::Betrag);
            form->addRow(texte[i] + QStringLiteral(" (€)"), betraege_[i]);
        }
        break;
    }
    case UebersichtModus::WertungsExtrasUebersicht: {
        handicapTrennung_ = benannt(new QCheckBox(QStringLiteral("Handicap-Klassen getrennt werten"), gruppe), "VorgabeHandicapTrennung");
        form->addRow(handicapTrennung_);
        filterArt_ = benannt(new QComboBox(gruppe), "VorgabeNurHandicap");
        filterArt_->addItems({QStringLiteral("alle Handicaps"), QStringLiteral("nur das Handicap"),
                              QStringLiteral("alle Handicaps außer")});
        filterKlasse_ = benannt(new QComboBox(gruppe), "AuswahlHandicapKlasse");
        filterKlasse_->addItems(daten_->handicapKlassen());
        if (filterKlasse_->count() == 0) filterKlasse_->addItem(QStringLiteral("0"));
        form->addRow(QStringLiteral("Handicap-Filter"), filterArt_);
        form->addRow(QStringLiteral("Handicap-Klasse"), filterKlasse_);
        break;
    }
    case UebersichtModus::PflichtteilnehmerUebersicht: {
        anzahl_ = benannt(new QSpinBox(gruppe), "SpinAnzahl");
        anzahl_->setRange(0, 255);
        strafe_ = benannt(new ui::Wertfeld(gruppe), "FeldStrafe");
        ui::deklariereZeitfeld(strafe_, [this] { return meet_->zeitform(); });
        form->addRow(QStringLiteral("Anzahl Pflichtteilnehmer"), anzahl_);
        form->addRow(QStringLiteral("Strafzeit je fehlendem Teilnehmer"), strafe_);
        break;
    }
    case UebersichtModus::RanglistenUebersicht: {
        beruecksichtigen_ = benannt(new QCheckBox(QStringLiteral(" berücksichtigen"), gruppe), "CheckBeruecksichtigen");
        form->addRow(beruecksichtigen_);
        form->addRow(new QLabel(QStringLiteral("Doppelklick auf eine Zelle schaltet sie um."), gruppe));
        break;
    }
    }
    gl->addWidget(new QLabel(QStringLiteral("Mehrere Zellen: Ziehen Sie mit der Maus ein Rechteck !"), gruppe));
    zuweisen_ = benannt(new QPushButton(QStringLiteral(" &zuweisen"), gruppe), "SchalterDruckbegrenzungZuweisen");
    gl->addWidget(zuweisen_, 0, Qt::AlignRight);
    connect(zuweisen_, &QPushButton::clicked, this, &TDruckbegrenzung::SchalterDruckbegrenzungZuweisenClick);
}

void TDruckbegrenzung::fuelleTabelle() {
    const KategorieUebersicht& d = *daten_;
    tabelle_->setRowCount(d.zeilen());
    tabelle_->setColumnCount(d.spalten());
    QStringList koepfe;
    for (int s = 0; s < d.spalten(); ++s) koepfe << d.spaltenKopf(s);
    tabelle_->setHorizontalHeaderLabels(koepfe);
    for (int z = 0; z < d.zeilen(); ++z) aktualisiereZeile(z);
    tabelle_->resizeColumnsToContents();
    const int kategorien = d.spalten() - (modus_ == UebersichtModus::RanglistenUebersicht ? 1 : 0);
    if (kategorien == 0 || d.zeilen() == 0) {
        titelAnzeige_->setText(modus_ == UebersichtModus::ENMBetraege ? QStringLiteral("Kein ENM in dieser Veranstaltung!")
                                                                      : QStringLiteral("Keine Wertungen in dieser Veranstaltung!"));
        titelAnzeige_->setStyleSheet(QStringLiteral("color: red"));
    }
}

void TDruckbegrenzung::aktualisiereZeile(int z) {
    const KategorieUebersicht& d = *daten_;
    tabelle_->setVerticalHeaderItem(z, new QTableWidgetItem(d.zeilenKopf(z)));
    for (int s = 0; s < d.spalten(); ++s) {
        auto* item = new QTableWidgetItem(d.text(z, s));
        if (!d.gueltig(z, s)) item->setForeground(Qt::gray);
        tabelle_->setItem(z, s, item);
    }
}

void TDruckbegrenzung::ladeZelle() {
    const int z = tabelle_->currentRow(), s = tabelle_->currentColumn();
    const bool gueltig = daten_->gueltig(z, s);
    korrektur_->setEnabled(gueltig);
    if (!gueltig) return;
    titelAnzeige_->setStyleSheet(QString());
    titelAnzeige_->setText(daten_->titel(z));
    const UebersichtWert v = daten_->wert(z, s);
    switch (modus_) {
    case UebersichtModus::Druckbegrenzung:
        checkDruckbegrenzung_->setChecked(v.druckBisPlatz > 0);
        spinDruckbegrenzung_->setEnabled(v.druckBisPlatz > 0);
        spinDruckbegrenzung_->setValue(std::max(1, v.druckBisPlatz));
        feldAeltester_->setText(v.druckAlt);
        feldJuengster_->setText(v.druckJung);
        checkKomplett_->setChecked(v.unterdruecken);
        break;
    case UebersichtModus::SiegertitelUebersicht: {
        const int i = siegertitel_->findData(v.siegertitelNr);
        siegertitel_->setCurrentIndex(std::max(0, i));
        break;
    }
    case UebersichtModus::ENMBetraege:
        for (int i = 0; i < 6; ++i) betraege_[i]->setText(QLocale(QLocale::German).toString(v.betraege[size_t(i)], 'f', 2));
        break;
    case UebersichtModus::WertungsExtrasUebersicht:
        handicapTrennung_->setChecked(v.handicapTrennung);
        filterArt_->setCurrentIndex(int(handicapFilterArt(v.handicapBeschraenkung)));
        filterKlasse_->setCurrentIndex(std::min(handicapFilterKlasse(v.handicapBeschraenkung), filterKlasse_->count() - 1));
        break;
    case UebersichtModus::PflichtteilnehmerUebersicht:
        anzahl_->setValue(v.anzahl);
        strafe_->setText(FormatTimeForOutput(v.strafe, meet_->zeitform(), false).trimmed());
        break;
    case UebersichtModus::RanglistenUebersicht: beruecksichtigen_->setChecked(v.beruecksichtigen); break;
    }
}

bool TDruckbegrenzung::leseKorrektur(UebersichtWert& v) {
    const auto fehler = [](QWidget* feld, const QString& text) {
        zeigeFehler(text);
        feld->setFocus();
        return false;
    };
    switch (modus_) {
    case UebersichtModus::Druckbegrenzung: {
        const auto alt = feldAeltester_->wert(), jung = feldJuengster_->wert();
        if (!alt || !jung) return false;
        const QString a = alt->trimmed(), j = jung->trimmed();
        if (!jahrOk(a, QStringLiteral("u.ä.")) || !jahrOk(j, QStringLiteral("u.j.")))
            return fehler(feldAeltester_, QStringLiteral("Bei den Jahrgängen sind nur \"u.ä.\", \"u.j.\"\noder Jahreszahlen von 1900 bis 2100 erlaubt !"));
        if (a != QStringLiteral("u.ä.") && j != QStringLiteral("u.j.") && a.toInt() > j.toInt())
            return fehler(feldAeltester_, QStringLiteral("Der älteste Jahrgang liegt\nnach dem jüngsten Jahrgang !"));
        v.druckBisPlatz = checkDruckbegrenzung_->isChecked() ? spinDruckbegrenzung_->value() : 0;
        v.druckAlt = a;
        v.druckJung = j;
        v.unterdruecken = checkKomplett_->isChecked();
        break;
    }
    case UebersichtModus::SiegertitelUebersicht: v.siegertitelNr = siegertitel_->currentData().toInt(); break;
    case UebersichtModus::ENMBetraege:
        for (int i = 0; i < 6; ++i) {
            const auto betrag = betraege_[i]->wert();
            if (!betrag) return false;
            QString t = betrag->trimmed();
            t.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
            bool ok = true;
            const double b = t.isEmpty() ? 0.0 : t.toDouble(&ok);
            if (!ok || b < 0) return fehler(betraege_[i], QStringLiteral("Ungültiger Betrag !"));
            v.betraege[size_t(i)] = std::round(b * 100.0) / 100.0;
        }
        break;
    case UebersichtModus::WertungsExtrasUebersicht:
        v.handicapTrennung = handicapTrennung_->isChecked();
        v.handicapBeschraenkung = handicapFilterWert(HandicapFilterArt(filterArt_->currentIndex()), std::max(0, filterKlasse_->currentIndex()));
        break;
    case UebersichtModus::PflichtteilnehmerUebersicht: {
        const auto strafe = strafe_->wert();
        if (!strafe) return false;
        const QString z = gespeicherteZeit(*strafe, meet_->zeitform());
        if (z.isEmpty()) return fehler(strafe_, QStringLiteral("Ungültige Strafzeit !"));
        v.anzahl = anzahl_->value();
        v.strafe = z;
        break;
    }
    case UebersichtModus::RanglistenUebersicht: v.beruecksichtigen = beruecksichtigen_->isChecked(); break;
    }
    return true;
}

void TDruckbegrenzung::SchalterDruckbegrenzungZuweisenClick() {
    UebersichtWert v = daten_->wert(tabelle_->currentRow(), tabelle_->currentColumn());
    if (!leseKorrektur(v)) return;
    std::vector<int> zeilen;
    for (const QTableWidgetSelectionRange& r : tabelle_->selectedRanges())
        for (int z = r.topRow(); z <= r.bottomRow(); ++z) {
            for (int s = r.leftColumn(); s <= r.rightColumn(); ++s) daten_->weiseZu(z, s, v);
            zeilen.push_back(z);
        }
    if (zeilen.empty() && daten_->gueltig(tabelle_->currentRow(), tabelle_->currentColumn())) {
        daten_->weiseZu(tabelle_->currentRow(), tabelle_->currentColumn(), v);
        zeilen.push_back(tabelle_->currentRow());
    }
    for (int z : zeilen) aktualisiereZeile(z);
    tabelle_->resizeColumnsToContents();
    tabelle_->setFocus();
}

void TDruckbegrenzung::zelleDoppelklick(int zeile, int spalte) {
    if (modus_ != UebersichtModus::RanglistenUebersicht) return;
    daten_->schalteUm(zeile, spalte);
    aktualisiereZeile(zeile);
    ladeZelle();
}

void TDruckbegrenzung::SchalterOKClick() {
    QStringList abgewiesen;
    try {
        abgewiesen = daten_->speichere(*meet_);
    } catch (const MeetIoError& e) {
        zeigeFehler(e.meldung());
        return;
    }
    // Events another station changed too keep its change; the user reads which.
    if (!abgewiesen.isEmpty())
        zeigeFehler(textSatzInzwischenGeaendert(QStringLiteral("Nicht gespeichert:\n") + abgewiesen.join(QLatin1Char('\n'))));
    accept();
}

// ------------------------------------------------------------ entry points

bool zeigeKategorieUebersicht(Meet& meet, QWidget* parent, UebersichtModus modus) {
    TDruckbegrenzung d(meet, modus, parent);
    d.Scalieren();
    return d.exec() == QDialog::Accepted;
}

void OpenKategorieUebersicht(Meet& meet, QWidget* parent, UebersichtModus modus) {
    Meetsperre sperre(meet);
    if (!sperre.nimm()) return;
    try {
        zeigeKategorieUebersicht(meet, parent, modus);
    } catch (const MeetIoError& e) {
        zeigeFehler(e.meldung());
    }
}

std::optional<RanglistenWertungen> RanglistenWertungenBearbeiten(Meet& meet, QWidget* parent, const RanglistenWertungen& rang) {
    TDruckbegrenzung d(meet, UebersichtModus::RanglistenUebersicht, parent, rang);
    d.Scalieren();
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    return d.uebersicht().rangliste();
}

} // namespace wellar
