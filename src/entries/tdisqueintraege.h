// Dialog "Disqualifikation vervollständigen": a phrase with gaps becomes a small
// form (texts, number fields, one choice per alternative); OK joins the chosen
// parts and numbers back into one line. Also asks for the announcement time.
#pragma once

#include "wertfeld.h"

#include "floskeln.h"

#include <QDialog>

#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace wellar {

class TDisqu_Eintraege : public QDialog {
    Q_OBJECT
public:
    explicit TDisqu_Eintraege(QWidget* parent = nullptr);

    // The phrase in; after OK the completed text.
    QString Uebergabe;
    // Builds the form from Uebergabe; false (the reason shown) for a phrase that
    // cannot be completed.
    bool Aufbau();
    void Scalieren();

    ui::Wertfeld* Uhrzeit = nullptr;
    // After OK the time of the announcement as it was taken ("hh:mm").
    QString Bekanntgabe;
    QPushButton *SchalterOK = nullptr, *SchalterAbbruch = nullptr, *HelpBtn = nullptr;
    std::vector<QWidget*> Bereich;            // 0 the main area, k alternative k
    std::vector<QLabel*> TextFeld;
    std::vector<QRadioButton*> RadioFeld;
    std::vector<QLineEdit*> EingabeFeld;

    void RadioButtonClick();
    void SchalterOKClick();

private:
    QVBoxLayout* bereichLayout_ = nullptr;
    FloskelModell modell_;
};

} // namespace wellar
