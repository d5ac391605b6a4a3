// Dialog "ENM Antwort Pflichtzeitnachweis": reads the LENEX answer to a
// qualifying-time request and sets the proof marks of the chosen events.
#pragma once

#include "wertfeld.h"

#include "lenexenm.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace wellar {

class TLenexENMDatei : public QDialog {
    Q_OBJECT
public:
    explicit TLenexENMDatei(Meet& meet, QWidget* parent = nullptr);
    void Scalieren();
    void FormActivate();

    // The answer file (set by "&Datei" or by a caller).
    void setzeDatei(const QString& pfad);
    // The period as YYYY-MM-DD; false with the message when it is not valid.
    bool pruefeZeitraum(QString& von, QString& bis);
    // Options as the controls stand.
    LenexENMOptionen optionen() const;
    void SchalterOKClick();

    QComboBox* VonWK = nullptr;
    QComboBox* BisWK = nullptr;
    QSpinBox* Abschnitt = nullptr;
    QCheckBox* CheckNurNachweis = nullptr;
    ui::Wertfeld* VonDatum = nullptr;
    ui::Wertfeld* BisDatum = nullptr;
    QCheckBox* CheckMeldezeiten = nullptr;
    QCheckBox* CheckAbweisen = nullptr;
    QSpinBox* SpinRanking = nullptr;
    QRadioButton* RadioReq2 = nullptr;
    QRadioButton* RadioAlle = nullptr;
    QLineEdit* Fehlertext0 = nullptr;
    QLineEdit* Fehlertext1 = nullptr;

private:
    void SchalterDateiClick();
    void zeigeAbweisung();

    Meet& meet_;
    QString datei_;
    QLabel* LabelDatei = nullptr;
    QGroupBox* GruppeAbweisung = nullptr;
    QPushButton* SchalterOK = nullptr;
    QProgressBar* Fortschritt = nullptr;
};

} // namespace wellar
