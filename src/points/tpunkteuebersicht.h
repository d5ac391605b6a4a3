// Dialog "Punktewertungs-Übersicht": method, factor, ranking cap and club cap of
// every scoring category with points printing, assigned to many cells at once and
// stored for the changed events only.
#pragma once

#include "wertfeld.h"

#include "punkteuebersicht.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace wellar {

class Uebersichtsseiten;

class TPunkteUebersicht : public QDialog {
    Q_OBJECT
public:
    explicit TPunkteUebersicht(Meet& meet, QWidget* parent = nullptr);
    void Scalieren();
    // Reads the meet and fills the grids (once, at the first showing).
    void FormActivate();

    Punkteuebersicht& daten() { return daten_; }
    Uebersichtsseiten* seiten() const { return seiten_; }

    void AuswahlPunktewertungChange();
    void SchalterPunktewertungZuweisenClick();
    void SchalterFaktorZuweisenClick();
    void SchalterWertungZuweisenClick();
    void SchalterVereinZuweisenClick();
    void SchalterOKClick();
    // Leaving a time field: false when the time was refused (the focus stays).
    bool Feld1000PktZeitExit(ui::Wertfeld* feld);
    bool SteigungExit(ui::Wertfeld* feld);

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void lies(int seite);
    void LiesAngabenAusPunktewertungTabelle();
    void SetzeWkTitelAnzeige();
    void versteckeParameter();
    int methodenPosition() const;
    void nachZuweisung(int seite);

    Meet& meet_;
    Punkteuebersicht daten_;
    bool gefuellt_ = false;
    int ItemIndexDerWertung = 0;
    QString alteZeitText;
    bool alteZeitRot = false;
    bool laden_ = false;

    Uebersichtsseiten* seiten_ = nullptr;
    QLabel* TitelAnzeige = nullptr;
    QPushButton* SchalterOK = nullptr;
    QGroupBox* korrektur_[4] = {};
    QPushButton* zuweisen_[4] = {};
    QComboBox* AuswahlPunktewertung = nullptr;
    QGroupBox* Titel1000PktZeit = nullptr;
    ui::Wertfeld* Feld1000PktZeit = nullptr;
    ui::Wertfeld* Feld1000PktZeit2 = nullptr;
    QLabel* labelM_ = nullptr;
    QLabel* labelW_ = nullptr;
    QCheckBox* CheckAlleWKoffiziell = nullptr;
    QGroupBox* GruppeLinear = nullptr;
    ui::Wertfeld* Steigung = nullptr;
    ui::Wertfeld* Absisse = nullptr;
    QGroupBox* GruppeHandicap = nullptr;
    QSpinBox* SpinHandicap = nullptr;
    QGroupBox* GruppeMaxAltersPunkte = nullptr;
    QSpinBox* SpinMaxAlterspunkte = nullptr;
    QListWidget* AuswahlJMK = nullptr;
    ui::Wertfeld* E_PunkteFaktor = nullptr;
    QCheckBox* CheckGrenzeWertung = nullptr;
    QSpinBox* SpinWertung = nullptr;
    QCheckBox* CheckGrenzeVerein = nullptr;
    QSpinBox* SpinVerein = nullptr;
};

} // namespace wellar
