// TDruckauftragPlanen ("Druckaufträge planen", "Ranglisten-Profilgruppen einrichten",
// "Medaillenspiegel-Profilgruppen einrichten"): edits print job plans or profile
// groups one record at a time; the model holds the rules.
#pragma once

#include "druckplanungsmodell.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QWidget;

namespace wellar {

class TTabListBox;

class TDruckauftragPlanen : public QDialog {
    Q_OBJECT
public:
    explicit TDruckauftragPlanen(Meet& meet, QWidget* parent = nullptr);
    ~TDruckauftragPlanen() override;

    // The group modes, set by the opener before the dialog is shown.
    bool RanglistenProfilgruppen = false;
    bool MedaillenProfilgruppen = false;
    // Asks for a picture file in `ordner`; empty when cancelled. Tests replace it.
    std::function<QString(const QString& ordner)> bildWahl;

    void Scalieren();
    // Sets the mode up, creates the file when missing and loads record 0.
    void FormActivate();
    Druckplanungsmodell& modell() { return *modell_; }
    const DruckePlanenSatz& aktuellePlanung() const { return modell_->aktuellePlanung; }
    const DruckePlanenSatz& gelesenePlanung() const { return modell_->gelesenePlanung(); }

    void ComboBezeichnungClick();
    void ListeVerfuegbarClick();
    void RechtsClick();
    void LinksClick();
    void hochClick();
    void runterClick();
    void ListeGeplantClick();
    void vonWKChange();
    void SpeedVonWKClick();
    void SpeedBisWkClick();
    void SpinAbschnittClick(bool hoch);
    void ComboProfilChange();
    void SchalterGrafikClick();
    void MeldeergebnisClick();
    void ProtokollClick();
    void speichernClick(bool unterName);
    void loeschenClick();
    void SchalterOKClick();
    void HelpBtnClick();

    QGroupBox* GroupBox1 = nullptr;
    QComboBox* ComboBezeichnung = nullptr;
    QPushButton* speichern = nullptr;
    QPushButton* loeschen = nullptr;
    QLineEdit* EditAuftragname = nullptr;
    QPushButton* speichernUnter = nullptr;
    QLabel* Label3 = nullptr;
    QListWidget* ListeVerfuegbar = nullptr;
    QPushButton* rechts = nullptr;
    QPushButton* links = nullptr;
    QLabel* Label2 = nullptr;
    TTabListBox* ListeGeplant = nullptr;
    QPushButton* hoch = nullptr;
    QPushButton* runter = nullptr;
    QPushButton* SpeedVonWK = nullptr;
    QComboBox* vonWK = nullptr;
    QPushButton* SpeedBisWk = nullptr;
    QComboBox* bisWK = nullptr;
    QSpinBox* SpinAbschnitt = nullptr;
    QLabel* LabelProfil = nullptr;
    QComboBox* ComboProfil = nullptr;
    QPushButton* Meldeergebnis = nullptr;
    QPushButton* Protokoll = nullptr;
    QWidget* GruppeGrafikTitel = nullptr;
    QPushButton* SchalterGrafik = nullptr;
    QLabel* LabelBilddatei = nullptr;
    QCheckBox* CheckKopfFusszeile = nullptr;
    QWidget* Panel_Me_Pro = nullptr;
    QRadioButton* RadioMeldeergebnis = nullptr;
    QRadioButton* RadioProtokoll = nullptr;
    QCheckBox* CheckAbschnitt = nullptr;
    QSpinBox* SpinTitelAbschnitt = nullptr;
    QLineEdit* EditTitel1 = nullptr;
    QLineEdit* EditTitel2 = nullptr;
    QLineEdit* EditZusatz1 = nullptr;
    QLineEdit* EditZusatz2 = nullptr;
    QGroupBox* GruppeOK = nullptr;
    QPushButton* SchalterOK = nullptr;
    QPushButton* SchalterAbbruch = nullptr;
    QPushButton* HelpBtn = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void SetzeBezeichnungsliste();
    void ListeGeplantAktualisieren(int waehle = -1);
    void zeigeAuftrag();
    void SetzeLabelBildDatei();
    bool darfSchliessen();
    void titelfelderUebernehmen();

    Meet* meet_;
    std::unique_ptr<Druckplanungsmodell> modell_;
    bool aktiviert_ = false;
    bool fuelle_ = false;
    int abschnittTag_ = 0;
};

} // namespace wellar
