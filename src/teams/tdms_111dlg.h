// Dialog "DMS-J - Ergebnisbogen (DSV-Form 111/106)": category, clubs, league and
// copies; OK prints one sheet per youth team and the dialog stays open.
#pragma once

#include "dmsjbogen.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace wellar::teams {

class TDMS_111Dlg : public QDialog {
    Q_OBJECT
public:
    TDMS_111Dlg(Meet& meet, Druckauftraege* auftraege, QWidget* parent = nullptr);
    void Scalieren();

    bool Start = false;
    bool viaSchalterOK = false;

    void FormActivate();
    void SetzeVereinsliste();
    void SetzeAuswahlAnzeige();
    void SchalterOKClick();
    void done(int r) override;

    DmsjOptionen optionen() const;
    std::vector<int> gewaehlteVereine() const;

    QGroupBox* GruppeVereine = nullptr;
    QListWidget* Vereinsliste = nullptr;
    QPushButton *SchalterAlle = nullptr, *SchalterKeine = nullptr, *SchalterInvertieren = nullptr;
    QLabel* Ausgewaehlt = nullptr;
    QComboBox *RadioAltersklasse = nullptr, *RadioGeschlecht = nullptr;
    QCheckBox *CheckAlleMannschaften = nullptr, *CheckSGSchluessel = nullptr, *CheckLapZeiten = nullptr;
    QLineEdit* EditLiga = nullptr;
    QSpinBox* Kopien = nullptr;
    QPushButton *SchalterOK = nullptr, *SchalterAbbruch = nullptr, *SchalterHilfe = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool druckeMannschaften();

    Meet& meet_;
    Druckauftraege* auftraege_;
};

} // namespace wellar::teams
