#include "twkauswahldialog.h"

#include "eingabefelder.h"
#include "feldart.h"
#include "benannt.h"
#include "dialoghelfer.h"
#include "hinweis.h"
#include "meldezeitenausrangliste.h"
#include "scaling.h"
#include "sperren.h"
#include "tablistbox.h"
#include "twettkampfloeschen.h"
#include "wettkampfloeschen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <set>

namespace wellar {

namespace {

// An event that another event's heats feed (a final or intermediate heat).
bool istEndlauf(const std::vector<WkTitelSatz>& wks, int n) {
    for (size_t i = 1; i < wks.size(); ++i)
        if (int(i) != n && wks[i].VorlaufVonWk == n) return true;
    return false;
}

const QString kEinAbschnitt = QStringLiteral("Bitte wählen Sie nur Wk-Nummern\neines   e i n z i g e n   Veranstaltungs-Abschnittes !");
const QString kAndereAbschnitte =
    QStringLiteral("Es wurden noch nicht\nalle Nachschwimmer\nanderer Veranstaltungs-Abschnitte\neingearbeitet !");

} // namespace

TWkAuswahlDialog::TWkAuswahlDialog(Meet& meet, QWidget* parent) : QDialog(parent), meet_(&meet) {
    setObjectName(QStringLiteral("TWkAuswahlDialog"));
    setWindowTitle(QStringLiteral("Wettkampf-Auswahl"));
    auto* haupt = new QVBoxLayout(this);

    memo_ = benannt(new QPlainTextEdit(this), "Memo1");
    memo_->setReadOnly(true);
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo_->setFixedHeight(memo_->fontMetrics().lineSpacing() * 2 + 2 * int(memo_->document()->documentMargin()) +
                          2 * memo_->frameWidth());
    haupt->addWidget(memo_);

    liste_ = benannt(new TTabListBox(this), "WKListe");
    liste_->SetTabStops({24, 150});
    liste_->setSelectionMode(QAbstractItemView::MultiSelection);
    liste_->setMinimumSize(300, 260);
    haupt->addWidget(liste_);

    auto* auswahl = new QHBoxLayout;
    auto* alle = benannt(new QPushButton(QStringLiteral("alle"), this), "SchalterAlle");
    auto* keine = benannt(new QPushButton(QStringLiteral("keine"), this), "SchalterKeine");
    auto* invertieren = benannt(new QPushButton(QStringLiteral("invertieren"), this), "SchalterInvertieren");
    anzeige_ = benannt(new QLabel(this), "Anzeige");
    auswahl->addWidget(alle);
    auswahl->addWidget(keine);
    auswahl->addWidget(invertieren);
    auswahl->addStretch();
    auswahl->addWidget(anzeige_);
    haupt->addLayout(auswahl);
    connect(alle, &QPushButton::clicked, this, &TWkAuswahlDialog::SchalterAlleClick);
    connect(keine, &QPushButton::clicked, this, &TWkAuswahlDialog::SchalterKeineClick);
    connect(invertieren, &QPushButton::clicked, this, &TWkAuswahlDialog::SchalterInvertierenClick);

    // Filters of "alle": kinds of event, heats fed by others, one section.
    auto* filter = new QHBoxLayout;
    checkEinzel_ = benannt(new QCheckBox(QStringLiteral("  Einzel-WK"), this), "CheckEinzel");
    checkStaffel_ = benannt(new QCheckBox(QStringLiteral("  Staffel-WK"), this), "CheckStaffel");
    checkEndlauf_ = benannt(new QCheckBox(QStringLiteral("  Zwischen-/Endläufe"), this), "CheckEndlauf");
    checkAbschnitt_ = benannt(new QCheckBox(QStringLiteral("  nur Abschnitt"), this), "CheckAbschnitt");
    spinAbschnitt_ = benannt(new QSpinBox(this), "SpinAbschnitt");
    spinAbschnitt_->setRange(1, 99);
    spinAbschnitt_->setVisible(false);
    for (QWidget* w : {static_cast<QWidget*>(checkEinzel_), static_cast<QWidget*>(checkStaffel_),
                       static_cast<QWidget*>(checkEndlauf_), static_cast<QWidget*>(checkAbschnitt_),
                       static_cast<QWidget*>(spinAbschnitt_)})
        filter->addWidget(w);
    filter->addStretch();
    haupt->addLayout(filter);
    for (QCheckBox* c : {checkEinzel_, checkStaffel_, checkEndlauf_})
        connect(c, &QCheckBox::clicked, this, &TWkAuswahlDialog::SchalterAlleClick);
    connect(checkAbschnitt_, &QCheckBox::clicked, this, [this](bool an) {
        spinAbschnitt_->setVisible(an);
        SchalterAlleClick();
    });
    connect(spinAbschnitt_, &QSpinBox::valueChanged, this, [this] {
        if (checkAbschnitt_->isChecked()) SchalterAlleClick();
    });

    // The request of compulsory-time proofs.
    gruppeEnm_ = benannt(new QGroupBox(QStringLiteral(" Nachweis-Zeitraum "), this), "GruppeENM");
    auto* el = new QFormLayout(gruppeEnm_);
    vonDatum_ = benannt(new ui::Wertfeld(gruppeEnm_), "vonDatum");
    bisDatum_ = benannt(new ui::Wertfeld(gruppeEnm_), "bisDatum");
    // Their mask and steps come with the mode that shows them.
    ui::merkeFeldart(vonDatum_, ui::Feldart::Datum);
    ui::merkeFeldart(bisDatum_, ui::Feldart::Datum);
    el->addRow(QStringLiteral("von"), vonDatum_);
    el->addRow(QStringLiteral("bis"), bisDatum_);
    checkBahnlaenge_ = benannt(new QCheckBox(QStringLiteral("  auch Zeiten der 50-m-Bahn zulassen"), gruppeEnm_), "CheckBahnlaenge");
    el->addRow(checkBahnlaenge_);
    lenexVersion_ = benannt(new QComboBox(gruppeEnm_), "LenexVersion");
    lenexVersion_->addItems(lenexVersionen());
    lenexVersion_->setCurrentIndex(3);
    el->addRow(QStringLiteral("Format"), lenexVersion_);
    gruppeEnm_->setVisible(false);
    haupt->addWidget(gruppeEnm_);

    gauge_ = benannt(new QProgressBar(this), "Gauge1");
    gauge_->setVisible(false);
    haupt->addWidget(gauge_);

    auto* knoepfe = new QHBoxLayout;
    ok_ = benannt(new QPushButton(QStringLiteral("&OK"), this), "SchalterOK");
    abbruch_ = benannt(new QPushButton(QStringLiteral("&Abbruch"), this), "SchalterAbbruch");
    hilfe_ = benannt(new QPushButton(QStringLiteral("&Hilfe"), this), "SchalterHilfe");
    ui::setzeSchalterKind(ok_, skOK);
    ui::setzeSchalterKind(abbruch_, skAbbruch);
    ui::setzeSchalterKind(hilfe_, skHilfe);
    hilfe_->setVisible(false);
    knoepfe->addWidget(ok_);
    knoepfe->addWidget(abbruch_);
    knoepfe->addWidget(hilfe_);
    knoepfe->addStretch();
    haupt->addLayout(knoepfe);
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &TWkAuswahlDialog::SchalterOKClick);
    connect(abbruch_, &QPushButton::clicked, this, &QDialog::reject);
    connect(hilfe_, &QPushButton::clicked, this, &TWkAuswahlDialog::SchalterHilfeClick);

    connect(liste_, &QListWidget::itemSelectionChanged, this, &TWkAuswahlDialog::WKListeClick);
}

void TWkAuswahlDialog::Scalieren() { ui::Scalieren(this); }

void TWkAuswahlDialog::setzeEingabe(const WkAuswahlEingabe& e) { eingabe_ = e; }

QListWidget* TWkAuswahlDialog::WKListe() const { return liste_; }

void TWkAuswahlDialog::setVisible(bool visible) {
    if (visible && !isVisible()) aufbauen();
    QDialog::setVisible(visible);
}

void TWkAuswahlDialog::aufbauen() {
    const WkAuswahlModus m = eingabe_.modus;
    fuellen_ = true;
    liste_->clear();
    zeilenWk_.clear();
    sperrgruende_.clear();
    offeneAndere_.clear();

    const QStringList memo = eingabe_.memo ? *eingabe_.memo : standardMemo(eingabe_);
    memo_->setPlainText(memo.join(QLatin1Char('\n')));

    checkAbschnitt_->setVisible(m != WkAuswahlModus::AutomatikEndzeit);
    checkAbschnitt_->setChecked(false);
    spinAbschnitt_->setVisible(false);
    checkEinzel_->setChecked(true);
    checkStaffel_->setChecked(eingabe_.Einzel_und_Staffel);
    const bool meldeprogramm = m == WkAuswahlModus::Urkunden && eingabe_.Meldeprogramm;
    checkEndlauf_->setChecked(!meldeprogramm);
    checkEndlauf_->setEnabled(!meldeprogramm);
    liste_->setSelectionMode(m == WkAuswahlModus::Urkunden ? QAbstractItemView::ExtendedSelection
                                                           : QAbstractItemView::MultiSelection);
    gruppeEnm_->setVisible(m == WkAuswahlModus::ENMAnfrage);
    gauge_->setVisible(false);
    hilfe_->setVisible(!hilfeThema().isEmpty());
    ok_->setEnabled(true);

    if (m == WkAuswahlModus::AutomatikEndzeit) {
        fuellen_ = false;
        return;
    }

    try {
        wks_ = meet_->wkTitelDatei().readAll();
    } catch (const MeetIoError& err) {
        wks_.clear();
        zeigeFehler(err.meldung());
    }
    const int anzahl = std::max(0, int(wks_.size()) - 1);
    zeilenWk_ = gelisteteWettkaempfe(eingabe_, anzahl);
    for (int n : zeilenWk_) {
        auto* item = new QListWidgetItem(wkAuswahlZeile(wks_[size_t(n)]), liste_);
        item->setSelected(eingabe_.WkWahl[size_t(n)]);
        sperrgruende_.push_back(wkSperrgrund(wks_, n));
    }

    if (m == WkAuswahlModus::ENMAnfrage) {
        const bool iso = meet_->ctx().standard.StdDatumEuropa;
        const QString maske = iso ? QStringLiteral("0000-00-00;1;_") : QStringLiteral("00.00.0000;1;_");
        const QString form = iso ? QStringLiteral("yyyy-MM-dd") : QStringLiteral("dd.MM.yyyy");
        ui::deklariereFeld(vonDatum_, ui::Feldart::Datum, maske);
        ui::deklariereFeld(bisDatum_, ui::Feldart::Datum, maske);
        QString von, bis;
        if (!liesZeitraumEnm(*meet_, von, bis)) {
            const QDate heute = QDate::currentDate();
            von = heute.addYears(-1).toString(form);
            bis = heute.toString(form);
        }
        vonDatum_->setText(von);
        bisDatum_->setText(bis);
        checkBahnlaenge_->setChecked(false);
    }
    if (meldeprogramm) DeaktiviereAlphaNumerischUndEndlauf();

    fuellen_ = false;
    setzeAnzeige();
}

bool TWkAuswahlDialog::zeileErlaubt(int zeile) const {
    const WkTitelSatz& wk = wks_[size_t(zeilenWk_[size_t(zeile)])];
    if (wk.Staffelteilnehmer > 0 ? !checkStaffel_->isChecked() : !checkEinzel_->isChecked()) return false;
    if (!checkEndlauf_->isChecked() && istEndlauf(wks_, zeilenWk_[size_t(zeile)])) return false;
    if (checkAbschnitt_->isChecked() && int(uint8_t(wk.Abschnitt)) != spinAbschnitt_->value()) return false;
    if (eingabe_.Meldeprogramm && !sperrgruende_[size_t(zeile)].isEmpty()) return false;
    return true;
}

void TWkAuswahlDialog::SchalterAlleClick() {
    fuellen_ = true;
    for (int i = 0; i < liste_->count() && i < int(zeilenWk_.size()); ++i) liste_->item(i)->setSelected(zeileErlaubt(i));
    fuellen_ = false;
    WKListeClick();
}

void TWkAuswahlDialog::SchalterKeineClick() {
    fuellen_ = true;
    liste_->clearSelection();
    fuellen_ = false;
    WKListeClick();
}

void TWkAuswahlDialog::SchalterInvertierenClick() {
    fuellen_ = true;
    for (int i = 0; i < liste_->count(); ++i) liste_->item(i)->setSelected(!liste_->item(i)->isSelected());
    fuellen_ = false;
    WKListeClick();
}

void TWkAuswahlDialog::DeaktiviereAlphaNumerischUndEndlauf() {
    const bool gruende = eingabe_.Meldeprogramm;
    for (int i = 0; i < liste_->count() && i < int(sperrgruende_.size()); ++i) {
        const QString& g = sperrgruende_[size_t(i)];
        if (g.isEmpty()) continue;
        liste_->item(i)->setSelected(false);
        if (gruende) liste_->item(i)->setToolTip(g);
    }
}

void TWkAuswahlDialog::WKListeClick() {
    if (fuellen_) return;
    setzeAnzeige();
    if (eingabe_.modus == WkAuswahlModus::Nachschwimmer && !eingabe_.NachEin && !eingabe_.Protokollausdruck)
        pruefeWiederherstellung();
}

void TWkAuswahlDialog::setzeAnzeige() {
    int n = 0;
    for (int i = 0; i < liste_->count(); ++i) n += liste_->item(i)->isSelected() ? 1 : 0;
    anzeige_->setText(n == 1 ? QStringLiteral("1 Wettkampf ausgewählt") : QStringLiteral("%1 Wettkämpfe ausgewählt").arg(n));
}

// Restoring takes swim-offs back out of one section; another section's pending
// swim-offs must be incorporated first.
void TWkAuswahlDialog::pruefeWiederherstellung() {
    std::set<int> abschnitte;
    for (int i = 0; i < liste_->count() && i < int(zeilenWk_.size()); ++i)
        if (liste_->item(i)->isSelected()) abschnitte.insert(int(uint8_t(wks_[size_t(zeilenWk_[size_t(i)])].Abschnitt)));
    if (abschnitte.size() > 1) {
        ok_->setEnabled(false);
        ZeigeMeldung(kEinAbschnitt, 1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, true);
        return;
    }
    if (abschnitte.size() == 1) {
        const int a = *abschnitte.begin();
        auto it = offeneAndere_.find(a);
        if (it == offeneAndere_.end()) {
            bool offen = false;
            try {
                offen = offeneNachschwimmerAndererAbschnitte(*meet_, a);
            } catch (const MeetIoError& err) {
                zeigeFehler(err.meldung());
                offen = true;
            }
            it = offeneAndere_.emplace(a, offen).first;
        }
        if (it->second) {
            ok_->setEnabled(false);
            ZeigeMeldung(kAndereAbschnitte, 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
            return;
        }
    }
    ok_->setEnabled(true);
}

QString TWkAuswahlDialog::hilfeThema() const {
    switch (eingabe_.modus) {
    case WkAuswahlModus::Nachschwimmer:
        return eingabe_.NachEin ? QStringLiteral("Nachschwimmer_einarbeiten") : QStringLiteral("Nachschwimmer_wiederherstellen");
    case WkAuswahlModus::ENMAnfrage: return QStringLiteral("ENM_Pflichtzeitanfrage");
    case WkAuswahlModus::MeldezeitAusRangliste: return QStringLiteral("Meldezeiten_aus_der_Rangliste");
    default: return {};
    }
}

void TWkAuswahlDialog::SchalterHilfeClick() { ShowHelpPage(hilfeThema()); }

void TWkAuswahlDialog::SchalterOKClick() {
    WkAuswahlErgebnis r;
    r.WkWahl = eingabe_.WkWahl;
    r.zeilen = int(zeilenWk_.size());
    for (int i = 0; i < liste_->count() && i < int(zeilenWk_.size()); ++i) {
        const int n = zeilenWk_[size_t(i)];
        const bool gewaehlt = liste_->item(i)->isSelected();
        r.WkWahl[size_t(n)] = gewaehlt;
        if (gewaehlt) r.wettkaempfe.push_back(n);
    }
    // Only the flag modes write flags back; the others hand the chosen events over.
    if (!bereichsModus(eingabe_.modus)) {
        r.WkWahl = WkFlags{};
        for (int n : r.wettkaempfe) r.WkWahl[size_t(n)] = true;
    }
    ergebnis_ = r;

    if (eingabe_.modus == WkAuswahlModus::ENMAnfrage) {
        if (!fuehreEnmAnfrageAus()) return;
    } else if (eingabe_.modus == WkAuswahlModus::MeldezeitAusRangliste) {
        try {
            UebernehmeMeldezeitenAusRangliste(*meet_, r.wettkaempfe);
        } catch (const MeetIoError& err) {
            zeigeFehler(err.meldung());
        }
    }
    accept();
}

// Writes the proof period and hands the choice to the request export. False
// keeps the dialog open (a date to correct).
bool TWkAuswahlDialog::fuehreEnmAnfrageAus() {
    if (!enmAnfrageExport()) {
        ZeigeMeldung(QStringLiteral("Der Export der Anfrage zum Pflichtzeit-Nachweis\nsteht noch nicht zur Verfügung !\n\n"
                                    "Es wurde   n i c h t s   exportiert."),
                     1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
        reject();
        return false;
    }
    const bool iso = meet_->ctx().standard.StdDatumEuropa;
    EnmAnfrage a;
    a.wettkaempfe = ergebnis_.wettkaempfe;
    std::sort(a.wettkaempfe.begin(), a.wettkaempfe.end());
    const auto von = vonDatum_->wert(), bis = bisDatum_->wert();
    if (!von || !bis) return false;
    a.vonDatumText = *von;
    a.bisDatumText = *bis;
    a.vonDatum = datumAusEingabe(a.vonDatumText, iso);
    a.bisDatum = datumAusEingabe(a.bisDatumText, iso);
    for (auto [feld, datum] : {std::pair{vonDatum_, a.vonDatum}, std::pair{bisDatum_, a.bisDatum}}) {
        if (datum.isValid()) continue;
        zeigeFehler(QStringLiteral("Bitte geben Sie ein gültiges Datum ein !"));
        feld->setFocus();
        return false;
    }
    if (a.bisDatum < a.vonDatum) {
        zeigeFehler(QStringLiteral("Das Ende des Zeitraums liegt\nvor seinem Beginn !"));
        bisDatum_->setFocus();
        return false;
    }
    a.CheckBahnlaenge = checkBahnlaenge_->isChecked();
    a.LenexVersion = lenexVersionText(lenexVersion_->currentText());
    a.zip = lenexZip(lenexVersion_->currentText());

    gauge_->setValue(0);
    gauge_->setVisible(true);
    try {
        schreibeZeitraumEnm(*meet_, a.vonDatumText, a.bisDatumText, a.CheckBahnlaenge);
        enmAnfrageExport()(*meet_, a, [this](int position, int maximum) {
            gauge_->setMaximum(std::max(1, maximum));
            gauge_->setValue(std::clamp(position, 0, std::max(1, maximum)));
        });
    } catch (const MeetIoError& err) {
        zeigeFehler(err.meldung());
    }
    gauge_->setVisible(false);
    return true;
}

// ------------------------------------------------------------ entry points

std::optional<WkAuswahlErgebnis> waehleWettkaempfe(Meet& meet, QWidget* parent, const WkAuswahlEingabe& e) {
    if (e.modus == WkAuswahlModus::AutomatikEndzeit) return std::nullopt;
    TWkAuswahlDialog d(meet, parent);
    d.Scalieren();
    d.setzeEingabe(e);
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    return d.ergebnis();
}

void ExportAnfragePflichtzeitnachweis(Meet& meet, QWidget* parent) {
    WkAuswahlEingabe e;
    e.modus = WkAuswahlModus::ENMAnfrage;
    waehleWettkaempfe(meet, parent, e);
}

bool MeldezeitenAusRanglisteWaehlen(Meet& meet, QWidget* parent) {
    WkAuswahlEingabe e;
    e.modus = WkAuswahlModus::MeldezeitAusRangliste;
    return waehleWettkaempfe(meet, parent, e).has_value();
}

bool OpenEventDeletion(Meet& meet, QWidget* parent) {
    if (ZeigeMeldung(QStringLiteral("Sie dürfen diese Funktion nur dann nutzen,\n\nwenn   k e i n e   anderen Anwender\n\n"
                                    "diese Veranstaltung   a n g e w ä h l t   haben !"),
                     2, 1, skOK, skAbbruch, 0, 0, 'W', 3, mrOK, true) != mrOK)
        return false;
    Meetsperre sperre(meet);
    if (!sperre.nimm()) return false;
    WkAuswahlEingabe e;
    e.modus = WkAuswahlModus::WkLoeschen;
    const auto wahl = waehleWettkaempfe(meet, parent, e);
    if (!wahl) return false;
    try {
        DeleteSelectedEvents(meet, wahl->wettkaempfe, TWettkampfLoeschen::bestaetigung(parent));
    } catch (const MeetIoError& err) {
        zeigeFehler(err.meldung());
    }
    return true;
}

} // namespace wellar
