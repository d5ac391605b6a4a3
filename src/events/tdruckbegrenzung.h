// Dialog "Druckbegrenzungs-Übersicht" and its overview forms: one grid of events
// and category labels whose mode decides which setting the cells show and what
// the correction group assigns. The mode lays the dialog out itself, so callers
// neither free nor move any of its controls.
#pragma once

#include "wertfeld.h"

#include "druckbegrenzung.h"

#include <QDialog>

#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace wellar {

class TDruckbegrenzung : public QDialog {
    Q_OBJECT
public:
    // `rang` is the ranking's choice that the ranking mode edits.
    TDruckbegrenzung(Meet& meet, UebersichtModus modus, QWidget* parent = nullptr,
                     const RanglistenWertungen& rang = RanglistenWertungen());
    ~TDruckbegrenzung() override;
    void Scalieren();

    UebersichtModus modus() const { return modus_; }
    const KategorieUebersicht& uebersicht() const { return *daten_; }
    QTableWidget* BegrenzungTabelle() const { return tabelle_; }

    // Form caption and the caption of the group GruppeOK of a mode.
    static QString titel(UebersichtModus m);
    static QString gruppenTitel(UebersichtModus m);

private:
    void baueKorrektur(QGroupBox* gruppe);
    void fuelleTabelle();
    void aktualisiereZeile(int zeile);
    void ladeZelle();
    bool leseKorrektur(UebersichtWert& v);
    void SchalterDruckbegrenzungZuweisenClick();
    void SchalterOKClick();
    void zelleDoppelklick(int zeile, int spalte);
    QString hilfeThema() const;

    Meet* meet_;
    UebersichtModus modus_;
    std::unique_ptr<KategorieUebersicht> daten_;

    QTableWidget* tabelle_ = nullptr;
    QLabel* titelAnzeige_ = nullptr;
    QGroupBox* korrektur_ = nullptr;
    QPushButton* zuweisen_ = nullptr;
    // print limit
    QCheckBox* checkDruckbegrenzung_ = nullptr;
    QSpinBox* spinDruckbegrenzung_ = nullptr;
    ui::Wertfeld* feldAeltester_ = nullptr;
    ui::Wertfeld* feldJuengster_ = nullptr;
    QCheckBox* checkKomplett_ = nullptr;
    // winner title
    QComboBox* siegertitel_ = nullptr;
    // ENM amounts
    ui::Wertfeld* betraege_[6] = {};
    // extras
    QCheckBox* handicapTrennung_ = nullptr;
    QComboBox* filterArt_ = nullptr;
    QComboBox* filterKlasse_ = nullptr;
    // compulsory participants
    QSpinBox* anzahl_ = nullptr;
    ui::Wertfeld* strafe_ = nullptr;
    // ranking
    QCheckBox* beruecksichtigen_ = nullptr;
};

// Shows an overview and, after OK, writes what was assigned. True after OK.
bool zeigeKategorieUebersicht(Meet& meet, QWidget* parent, UebersichtModus modus);

// The menu commands of the overviews ("Druckbegrenzungs-Übersicht",
// "Siegertitel-Übersicht", "Beträge", "Wertungsextras-Übersicht",
// "Pflichtteilnehmer"): the overview under the exclusive meet lock.
void OpenKategorieUebersicht(Meet& meet, QWidget* parent, UebersichtModus modus);

// The ranking's "WK-Wertung": edits the choice of events and categories in
// memory; the edited choice after OK, nothing after cancel. No file is written.
std::optional<RanglistenWertungen> RanglistenWertungenBearbeiten(Meet& meet, QWidget* parent, const RanglistenWertungen& rang);

} // namespace wellar
