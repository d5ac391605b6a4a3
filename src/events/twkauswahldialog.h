// Dialog "Wettkampf-Auswahl": the event choice of about twenty commands. The
// caller hands its mode, range and flags in as a WkAuswahlEingabe and reads the
// choice from a WkAuswahlErgebnis; the mode is applied when the dialog is shown,
// so it may be given before or after Scalieren.
#pragma once

#include "wertfeld.h"

#include "wkauswahl.h"

#include <QDialog>

#include <map>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;

namespace wellar {

class TTabListBox;

class TWkAuswahlDialog : public QDialog {
    Q_OBJECT
public:
    explicit TWkAuswahlDialog(Meet& meet, QWidget* parent = nullptr);
    void Scalieren();

    void setzeEingabe(const WkAuswahlEingabe& e);
    const WkAuswahlEingabe& eingabe() const { return eingabe_; }

    // Lays the dialog out for its mode and fills the list (run when it is shown).
    void aufbauen();
    // The choice; valid after OK.
    const WkAuswahlErgebnis& ergebnis() const { return ergebnis_; }

    // The list as a plain holder of lines (mode AutomatikEndzeit).
    QListWidget* WKListe() const;

    void SchalterAlleClick();
    void SchalterKeineClick();
    void SchalterInvertierenClick();
    // Deselects the lines of events that cannot be offered for entries; with
    // Meldeprogramm the reason shows while the mouse rests on the line.
    void DeaktiviereAlphaNumerischUndEndlauf();

    // Applies the mode before the dialog takes its size.
    void setVisible(bool visible) override;

private:
    bool zeileErlaubt(int zeile) const;
    void WKListeClick();
    void pruefeWiederherstellung();
    void setzeAnzeige();
    void SchalterOKClick();
    void SchalterHilfeClick();
    QString hilfeThema() const;
    bool fuehreEnmAnfrageAus();

    Meet* meet_;
    WkAuswahlEingabe eingabe_;
    WkAuswahlErgebnis ergebnis_;
    std::vector<int> zeilenWk_;           // event number of each line
    std::vector<WkTitelSatz> wks_;        // the meet's event records
    std::vector<QString> sperrgruende_;   // per line
    std::map<int, bool> offeneAndere_;    // section -> pending swim-offs elsewhere
    bool fuellen_ = false;

    QPlainTextEdit* memo_ = nullptr;
    TTabListBox* liste_ = nullptr;
    QLabel* anzeige_ = nullptr;
    QCheckBox* checkEinzel_ = nullptr;
    QCheckBox* checkStaffel_ = nullptr;
    QCheckBox* checkEndlauf_ = nullptr;
    QCheckBox* checkAbschnitt_ = nullptr;
    QSpinBox* spinAbschnitt_ = nullptr;
    QGroupBox* gruppeEnm_ = nullptr;
    ui::Wertfeld* vonDatum_ = nullptr;
    ui::Wertfeld* bisDatum_ = nullptr;
    QCheckBox* checkBahnlaenge_ = nullptr;
    QComboBox* lenexVersion_ = nullptr;
    QProgressBar* gauge_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* abbruch_ = nullptr;
    QPushButton* hilfe_ = nullptr;
};

// Shows the event choice modally; the choice after OK, nothing after cancel.
// In the modes ENMAnfrage and MeldezeitAusRangliste OK also runs the request
// export or the entry-time takeover.
std::optional<WkAuswahlErgebnis> waehleWettkaempfe(Meet& meet, QWidget* parent, const WkAuswahlEingabe& e);

// Menu command "Export Anfrage Pflichtzeitnachweis": the choice in its request mode.
void ExportAnfragePflichtzeitnachweis(Meet& meet, QWidget* parent);

// The choice of the command "Meldezeiten aus der Rangliste" after the ranking has
// written Export/RangEndl.txt; OK takes the entry times over. True after OK.
bool MeldezeitenAusRanglisteWaehlen(Meet& meet, QWidget* parent);

// Menu command "Wettkämpfe löschen": warning, exclusive meet lock, the choice of
// events to delete and their deletion one by one with the delete dialog. True
// when events were deleted (the event order lists then need refilling).
bool OpenEventDeletion(Meet& meet, QWidget* parent);

} // namespace wellar
