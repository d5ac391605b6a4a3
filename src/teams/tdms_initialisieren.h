// Dialog "DMS  -  automatisch Initialisieren": the choices of a new team
// competition meet; OK writes its programme.
#pragma once

#include "wertfeld.h"

#include "dmsinit.h"

#include <QDialog>

#include <array>
#include <functional>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;

namespace wellar::teams {

class TDMS_Initialisieren : public QDialog {
    Q_OBJECT
public:
    TDMS_Initialisieren(Meet& meet, QWidget* parent = nullptr);
    void Scalieren();

    // The choices as the generator takes them.
    DmsOptionen optionen() const;

    void FormActivate();
    void DMS_ArtClick();
    void Gruppe7268Click();
    void RadioVereinsergebnisClick();
    void ComboAltersklasseChange();
    void LageDMSJChange();
    void AbschnittDMSJChange();
    void OKBtnClick();

    // Writes the programme of the choices into the meet.
    std::function<bool(Meet&, const DmsOptionen&, const Schreibrecht&)> erzeugeProgramm = DmsInitialisieren;

    // Colour marks of the last check (they never block OK).
    bool altersklasseMarkiert(int zeile) const { return markiertAK_[size_t(zeile)]; }
    bool lageMarkiert(int zeile) const { return markiertLage_[size_t(zeile)]; }
    bool abschnittMarkiert(int zeile) const { return markiertAbschnitt_[size_t(zeile)]; }

    QButtonGroup *DMS_Art = nullptr, *Gruppe7268 = nullptr, *RadioVereinsergebnis = nullptr, *OptionenJugendE = nullptr;
    QGroupBox *GruppeDMS = nullptr, *GruppeStruktur = nullptr, *GruppeVereinsergebnis = nullptr, *GruppeDMSJ = nullptr,
              *GruppeAltersklassen = nullptr, *GruppeJugendE = nullptr;
    QComboBox* ComboBahnen = nullptr;
    std::array<ui::Wertfeld*, 3> Datum{};
    std::array<QLabel*, 3> DatumLabel{};
    std::array<QLabel*, 3> Bereich{}; // Label2, Label4, Label8
    std::array<QComboBox*, 5> ComboBox_DMSJ_L{};
    std::array<QSpinBox*, 5> AbschnittDMSJ{};
    std::array<ui::Wertfeld*, 5> DatumDMSJ{};
    std::array<QComboBox*, 24> Altersklasse{};
    QScrollArea* ScrollAltersklassen = nullptr;
    QPushButton *OKBtn = nullptr, *CancelBtn = nullptr, *HelpBtn = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void setzeDatumsfeld(ui::Wertfeld* feld);
    static void markiere(QWidget* w, bool an);

    Meet& meet_;
    bool iso_ = false;
    std::array<bool, 24> markiertAK_{};
    std::array<bool, 5> markiertLage_{};
    std::array<bool, 5> markiertAbschnitt_{};
};

// The set-up of a new team competition meet in `meetFolder`: shows the dialog; true
// when the programme was written.
bool dmsEinrichten(ProgramContext& ctx, const QString& meetFolder, QWidget* parent);

} // namespace wellar::teams
