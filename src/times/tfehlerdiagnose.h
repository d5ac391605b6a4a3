// Dialog "Lapzeiten-Diagnose": the splits and laps of one or more swims side by
// side; deviating laps are marked yellow, single splits of an individual swim can
// be corrected and the laps around them follow.
#pragma once

#include "wertfeld.h"

#include "rundenpruefung.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace wellar {

class Meet;
class TLaufUebersicht;

class TFehlerdiagnose : public QDialog {
    Q_OBJECT
public:
    TFehlerdiagnose(int gleichmaessigkeit, QWidget* parent = nullptr);
    void Scalieren();

    bool Korrektur_moeglich = true;
    // The grid the caller fills before showing and reads back after OK.
    Diagnosetabelle tabelle;
    std::vector<std::pair<int, int>> markiert;

    void SetzeMarkierungen();
    void TabelleClick(int row, int column);
    void zuweisenClick();

    QLabel *Label1 = nullptr, *WarnungAbweichung = nullptr, *KorrekturLabel = nullptr;
    QTableWidget* Tabelle = nullptr;
    QGroupBox* GruppeKorrektur = nullptr;
    ui::Wertfeld* MaskEdit1 = nullptr;
    QPushButton *zuweisen = nullptr, *SchalterOK = nullptr, *SchalterAbbruch = nullptr, *SchalterEnde = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void fuelleTabelle();
    int gleichmaessigkeit_;
    int spalte_ = 0, zeile_ = 0;
};

// Shows the grid; true on OK (the grid then holds the corrections).
bool zeigeLapDiagnose(QWidget* parent, int gleichmaessigkeit, Diagnosetabelle& t, bool korrekturMoeglich);

// The heat overview: the check after the finish order is shown, and its button
// "Diagnose" (all corrected columns are read before the first lane is assigned).
void pruefeRundenDerBahnen(TLaufUebersicht& d);
void diagnoseDerBahnen(TLaufUebersicht& d);

} // namespace wellar
