// Dialog "Disqualifikation / ENM aus Endzeiten".
#pragma once

#include "wertfeld.h"

#include "disquauswk.h"

#include <QDialog>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace wellar {

class TDisqualifikation_aus_WK : public QDialog {
    Q_OBJECT
public:
    explicit TDisqualifikation_aus_WK(Meet& meet, QWidget* parent = nullptr);
    void Scalieren();
    void FormActivate();
    // The options as the controls stand (category lists included).
    DisquOptionen optionen() const;
    void SchalterOKClick();

    QComboBox* WkNr_D = nullptr;
    QComboBox* WkNr_E = nullptr;
    QComboBox* WkNr_V = nullptr;
    QRadioButton* RadioDisqu = nullptr;
    QRadioButton* RadioENM = nullptr;
    QLineEdit* Sondertext = nullptr;
    QRadioButton* RadioEndzeiten = nullptr;
    QRadioButton* RadioPunkte = nullptr;
    QRadioButton* RadioProzent = nullptr;
    ui::Wertfeld* Prozent = nullptr;
    QRadioButton* RadioWert = nullptr;
    ui::Wertfeld* Wert = nullptr;
    QRadioButton* RadioRichtung1 = nullptr;
    QRadioButton* RadioRichtung2 = nullptr;
    QPushButton* WertungenD = nullptr;
    QPushButton* WertungenE = nullptr;
    QPushButton* WertungenV = nullptr;

private:
    void WkNr_EChange(int liste);
    void ZeigeWertungen(int liste);
    void bedingungGeaendert();

    Meet& meet_;
    std::vector<DisquKategorie> listen_[3];
    // Whether a list's categories could not be read (a template beyond Wertung.Dat).
    std::array<bool, 3> kategorienFehlen_{};
    QLabel* notiz_ = nullptr;
    QLabel* wertLabel_ = nullptr;
};

} // namespace wellar
