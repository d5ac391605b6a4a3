// Dialog "platzbezogene Punktetabellen": the points of places 1 to 100 of the meet's
// five place tables; only monotone tables are written.
#pragma once

#include "wertfeld.h"

#include "meet.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace wellar {

class TTabListBox;

class TPunktetabellen : public QDialog {
public:
    explicit TPunktetabellen(Meet& meet, QWidget* parent = nullptr);
    void Scalieren();

    QComboBox* Tabelle = nullptr;
    TTabListBox* AuswahlListe = nullptr;
    ui::Wertfeld* EingabeFeld = nullptr;
    QPushButton* SchalterOK = nullptr;

    int TabelleNr = 0;
    int aktuellerPlatz = 1;
    PunkteTabellenSatz PunkteTabelle;
    // The table as read when shown: the save goes over it.
    PunkteTabellenSatz gelesen_{};

    void TabelleChange();
    void SchalterOKClick();
    // Input field into the current place's line, then all lines into the table.
    // False when the points field refused its text (it has the focus then).
    bool UebernehmeEingabe();
    void ZeigeTabelle();
    void ZeigeAktuellenPlatz();

private:
    bool schreibeEingabe();
    void wechsleTabelle();
    bool wechselAktiv_ = false;
    Meet& meet_;
    QGroupBox* Gruppe = nullptr;
    QLabel* PlatzNr = nullptr;
    QPushButton* SchalterAbbruch = nullptr;
};

} // namespace wellar
