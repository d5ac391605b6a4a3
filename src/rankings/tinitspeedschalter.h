// Dialog "Dashboard konfigurieren": the meet's dashboard profile as 38 toggle
// buttons in the grid of the main window's dashboard; profiles of SpeedButton.ini
// are stored and loaded through the profile dialog, and OK makes the profile shown
// the meet's profile.
#pragma once

#include "dashboardprofile.h"

#include <QDialog>

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace wellar {

class Meet;

class TInitSpeedSchalter : public QDialog {
    Q_OBJECT
public:
    explicit TInitSpeedSchalter(Meet& meet, QWidget* parent = nullptr);
    // Pictures of the view size; a missing picture throws the file error.
    void Scalieren();
    void FormActivate();
    // Shows the profile of that name (trimmed, letter case counts), or ">>> Fehler <<<".
    void LadeProfil(const QString& name);
    // After button n (1 to 38) toggled.
    void CheckBoxClick(int n);
    void ZaehleAusgewaehlt();
    void Profil_SpeichernClick();
    void Schalter_LadenClick();
    void SchalterOKClick();
    void HelpBtnClick();

    VeranstaltungOptSatz OptionenEintrag{};
    SpeedInitSatz SpeedInitEintrag{};

    QGroupBox* GroupBox1 = nullptr;
    std::array<QToolButton*, 38> CheckBox{};  // CheckBox01 .. CheckBox38 at index n - 1
    QGroupBox* GruppeProfil = nullptr;
    QLabel* LabelProfilname = nullptr;
    QLabel* LabelGeaendert = nullptr;
    QLabel* LabelAusgewaehlt = nullptr;
    QPushButton* Schalter_Speichern = nullptr;
    QPushButton* Schalter_Laden = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    std::array<QLabel*, 9> Pool{};
    std::array<QLabel*, 9> Freiwasser{};
    QGroupBox* GroupBoxOK = nullptr;
    QPushButton* SchalterOK = nullptr;
    QPushButton* SchalterAbbruch = nullptr;
    QPushButton* HelpBtn = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    // The profile name as the label shows it (">>> Fehler <<<" included).
    void zeigeName(const QString& name, bool geaendert);
    bool freiwasser() const;

    Meet& meet_;
    bool aktiviert_ = false;
};

} // namespace wellar
