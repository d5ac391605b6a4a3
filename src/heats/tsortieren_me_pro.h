// Dialog "Sortieren der Meldungsliste": one form for five commands. It chooses a
// range of events, shows the options of its mode and runs the mode's work on OK:
//   'M' entry list sort and clean-ups     'L' deleting final times etc.
//   'E' final times as entry times        'P' results protocol    'T' test protocol
// In mode 'P' it can stay open as a remote-controlled sorter that serves the sort
// requests of the timing extension program every 5 seconds.
#pragma once

#include "meldungsliste.h"
#include "protokollsortierung.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTimer;

namespace wellar {

class TSortieren_Me_Pro : public QDialog {
    Q_OBJECT
public:
    explicit TSortieren_Me_Pro(Meet& meet, QWidget* parent = nullptr);

    void Scalieren();

    // Mode and how the dialog was opened; set before it is shown.
    char SortierArt = 'M';
    bool SortiereProtokollAutomatischP = false;  // by the protocol print dialog
    bool SortiereProtokollAutomatischE = false;  // by the heat overview
    bool SortiereProtokollAutomatischN = false;  // by the swim-off merge
    // The preset range of the three automatic openings (event record numbers).
    int vorgabeVon = 0;
    int vorgabeBis = 0;

    // Results.
    bool SortierVorgangOK = false;
    bool anschliessend_sichern = false;
    bool sichern_SubDir = false;
    bool NAStSperrenWert = false;

    // Event record numbers of the chosen range.
    int vonNr() const;
    int bisNr() const;

    void SchalterOKClick();
    void CancelBtnClick();
    void HelpBtnClick();
    void vonWKChange();
    void bisWKChange();
    void SpeedVonWKClick();
    void SpeedBisWkClick();
    void SpinAbschnittUpClick();
    void SpinAbschnittDownClick();
    void CheckLaufClick();
    void SetzeLaufNr();
    void Abmeldungen_GClick();
    void PlatzhalterMeldungenLoeschenClick();
    void MeldungenOhneMeldeergebnisLoeschenClick();
    void CheckRekordeLoeschenClick();
    void CheckDovrakModulSortierenClick();
    // One look for a sort request; true when a request was taken (valid or not).
    bool Timer1Timer();

    QComboBox *vonWK = nullptr, *bisWK = nullptr, *LaufNr = nullptr;
    QPushButton *SpeedVonWK = nullptr, *SpeedBisWk = nullptr;
    QSpinBox* SpinAbschnitt = nullptr;
    QCheckBox *Abmeldungen_E = nullptr, *Abmeldungen_G = nullptr, *NaStZurueck = nullptr, *Endzeiten = nullptr,
              *CheckStaffelteilnehmer = nullptr, *MeldungenOhneMeldeergebnisLoeschen = nullptr,
              *PlatzhalterMeldungenLoeschen = nullptr, *AbmeldungAusMeldeergebnis = nullptr, *Pflichtzeit = nullptr,
              *NaStSperren = nullptr, *CheckLauf = nullptr, *CheckRekordeLoeschen = nullptr,
              *CheckDovrakModulSortieren = nullptr, *Check_anschliessend_sichern = nullptr, *Check_mitSubDir = nullptr;
    QLabel *LabelZUVDovrak = nullptr, *LabelProbe = nullptr, *PanelSucheArbeit = nullptr;
    QGroupBox* GruppeSortieren = nullptr;
    QPushButton *SchalterOK = nullptr, *CancelBtn = nullptr, *HelpBtn = nullptr;
    QTimer* Timer1 = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void FormActivate();
    void FormDeactivate();
    void SetzeWkSchalter();
    void AutomatischesEnde();
    void protokollLauf();
    void zeigeArbeit(const QString& text, const QColor& farbe);
    MeldungslistenOptionen meldungslistenOptionen() const;

    Meet& meet_;
    bool aktiv_ = false;
    bool fernsteuerung_ = false;
    int abschnitt_ = 0;
    int fehlversuche_ = 0;
};

} // namespace wellar
