// Dialog "Handicap-Übersicht" (also "Ranglisten-Schlüssel-Übersicht",
// "Anonym-Übersicht", "Trainer-Übersicht"): one attribute of many swimmers at once.
#pragma once

#include "handicapuebersicht.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace wellar {

class TTabListBox;
class TVereinsFilter;

class THandicapUebersicht : public QDialog {
    Q_OBJECT
public:
    THandicapUebersicht(Meet& meet, char version, QWidget* parent = nullptr);
    void Scalieren();
    // Fills the lists and boxes (once, at the first showing).
    void FormActivate();
    // The club filter dialog the filter button shows (owned by the opener).
    TVereinsFilter* filter = nullptr;

    HandicapUebersicht& daten() { return daten_; }

    void SetzeVereinsliste();
    void VereineChange();
    void WKNrChange();
    void bisLaufNrChange();
    void sort_Click(int knopf);
    void ListeAktiveClick();
    void SchalterZuweisenClick();

    QComboBox* Vereine = nullptr;
    QComboBox* SpinHandicap = nullptr;
    QComboBox* WKNr = nullptr;
    QComboBox* vonLaufNr = nullptr;
    QComboBox* bisLaufNr = nullptr;
    QCheckBox* Check_M = nullptr;
    QCheckBox* Check_W = nullptr;
    QCheckBox* Check_D = nullptr;
    QCheckBox* Check_S = nullptr;
    TTabListBox* UeberschriftName = nullptr;
    TTabListBox* ListeAktive = nullptr;
    QComboBox* ComboHandicap = nullptr;
    QPushButton* SchalterZuweisen = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void neuAufbauen();
    void zeigeListe(const QStringList& zeilen);

    Meet& meet_;
    HandicapUebersicht daten_;
    bool gefuellt_ = false;
    bool fuellen_ = false;
    std::vector<HandicapUebersicht::Verein> vereine_;
    QGroupBox* GruppeHandicapSetzen = nullptr;
    QGroupBox* gruppeListe_ = nullptr;
    QGroupBox* gruppeGeschlecht_ = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* PanelEditierbar = nullptr;
    QPushButton* sort_[3] = {};
    QPushButton* VereineFiltern = nullptr;
};

} // namespace wellar
