// Dialog "DMS-Ergebnisbogen (DSV-Form 104/105)": the clubs, the team's sex, the
// round and league, the copies; OK prints the sheets and the dialog stays open.
#pragma once

#include "wertfeld.h"

#include "dmsbogendruck.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace wellar::teams {

class TDMS_104Dlg : public QDialog {
    Q_OBJECT
public:
    TDMS_104Dlg(Meet& meet, Druckauftraege* auftraege, QWidget* parent = nullptr);
    void Scalieren();

    bool Start = false;
    bool viaSchalterOK = false;
    int WKmax = 0;
    char MannschaftSex = 'M';

    void FormActivate();
    void SetzeVereinsliste();
    void SetzeAuswahlAnzeige();
    void SchalterOKClick();
    void done(int r) override;

    // The options of the run (the club is set per sheet set).
    BogenOptionen optionen() const;
    std::vector<int> gewaehlteVereine() const;

    QListWidget* Vereinsliste = nullptr;
    QPushButton *SchalterAlle = nullptr, *SchalterKeine = nullptr, *SchalterInvertieren = nullptr;
    QLabel* Ausgewaehlt = nullptr;
    QRadioButton *RadioM = nullptr, *RadioW = nullptr, *RadioVorkampf = nullptr, *RadioEndkampf = nullptr;
    QCheckBox *CheckSGSchluessel = nullptr, *CheckAufgabe = nullptr;
    QLineEdit *EditLiga = nullptr;
    ui::Wertfeld *EditDMS = nullptr;
    QSpinBox* Kopien = nullptr;
    QPushButton *SchalterOK = nullptr, *SchalterAbbruch = nullptr, *SchalterHilfe = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    Meet& meet_;
    Druckauftraege* auftraege_;
};

} // namespace wellar::teams
