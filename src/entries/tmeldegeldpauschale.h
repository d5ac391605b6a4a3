// TMeldegeldPauschale ("Meldegeld-Pauschale der Vereine berechnen"): the three flat
// amounts, the event range, and the computation of vereinspauschale.h.
#pragma once

#include "wertfeld.h"

#include "meet.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace wellar {

class TMeldegeldPauschale : public QDialog {
    Q_OBJECT
public:
    explicit TMeldegeldPauschale(Meet& meet, QWidget* parent = nullptr);
    void Scalieren();
    void FormActivate();
    // False (with a message) when an amount is no number; nothing is written then.
    bool SchalterOKClick();
    void SetzePanelBevel();

    int SpinAbschnittTag = 0;
    QComboBox *vonWK = nullptr, *bisWK = nullptr;
    QPushButton *SpeedVonWK = nullptr, *SpeedBisWk = nullptr, *SchalterOK = nullptr, *SchalterAbbruch = nullptr, *HelpBtn = nullptr;
    QSpinBox* SpinAbschnitt = nullptr;
    ui::Wertfeld *EditPauschaleV = nullptr, *EditPauschaleA = nullptr, *EditPauschaleS = nullptr;
    QCheckBox* CheckVorherLoeschen = nullptr;

protected:

private:
    Meet* meet_;
};

} // namespace wellar
