// Dialog "Ausdruck der Rangliste": collects the settings of a ranking, runs the
// computation and hands the result to the printout or, in its other modes, to the
// writers of the ranking files.
#pragma once

#include "ranglistendruck.h"
#include "ranglistenschreiber.h"
#include "ranglistensteuerung.h"

#include <QColor>
#include <QDialog>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace wellar {

class Druckauftraege;

class TRanglistenDlg : public QDialog, private RanglistenRueckfragen {
    Q_OBJECT
public:
    TRanglistenDlg(Druckauftraege& auftraege, QWidget* parent = nullptr);
    void Scalieren();

    Meet& meet() const;

    // ---- run mode, set by the opener before the dialog is shown ----
    bool DateiAusgabe = false;
    bool UrkundenExport = false;
    bool MedaillenExport = false;
    bool Endlaufteilnehmer = false;
    bool MeldezeitExport = false;
    bool Vereinsergebnis = false;

    // ---- results to the callers ----
    bool viaSchalterOK = false;
    int weitesteWkNr = 0;
    bool DialogSchliessen = true;
    bool mind1Datensatz = false;

    // ---- state ----
    std::array<bool, kRangMaxWk + 1> WkWahl{};
    std::array<std::array<bool, kMaxWertungen + 1>, kRangMaxWk + 1> WertungBeruecksichtigen;
    std::array<int16_t, kRangSlots> WertungArray;
    bool SperreWkBereich = false;
    // A profile group is being run into the ranking data file.
    bool Export_Profilgruppe_Datensatz = false;
    bool Export_Profilgruppe_Datensatz_Start = false;

    // The printer choice (the main window's dialog); true when confirmed.
    std::function<bool(QWidget*)> druckerWechsel;
    // Overrides the colour dialog (tests); an invalid colour = cancelled.
    std::function<QColor(const QColor& vorher)> farbWahl;
    // Overrides the file dialog of the text and merge outputs (tests); empty = cancelled.
    std::function<QString(const QString& vorschlag, const QString& filter)> dateiWahl;

    // First activation: fills the dialog for its mode; later ones only the data-file switch.
    void FormActivate();
    // The scoring list shown from WertungArray; OK only with at least one entry.
    void SetzeWertungsliste();
    void anhaengenClick();
    void einfuegenClick();
    void loeschenClick();
    // Inserts / appends a template number as the list buttons do after the choice.
    void fuegeWertungEin(int16_t konserve, bool anhaengen);
    void vonWKChange();
    void bisWKChange();
    // Quick buttons "von WK" / "bis WK": to the first (last) event, or, when it stands
    // there already, to the other end of the range.
    void SpeedVonWKClick();
    void SpeedBisWkClick();
    // One section of the meet up (+1) or down (-1); the range jumps to its events.
    void SpinAbschnittClick(int schritt);
    // The quick buttons are drawn flat while the range stands on the first (last) event.
    void SetzeBereichsSchalter();
    void vonPlatzChange();
    void bisPlatzChange();
    void SetzeWKBereich();
    void SetzeFarbe_GruppeWK();
    bool CheckWkChecked() const;
    void CheckWKClick();
    // "WK-Wertung": the scoring overview of the chosen events and categories.
    void CheckWertungenClick();
    // The profile buttons; the profile dialog and files come from the writers.
    void ProfilSpeichernClick();
    void ProfilLadenClick();
    void ProfilgruppePlanenClick();
    void ProfilgruppeStartenClick();
    // "Profil speichern" only with at least one scoring in the list.
    void SetzeSchalterProfilSpeichern();
    // The HTML colours: "ändern" beside the swatch asks for a new colour.
    void waehleFarbe(QFrame* feld);
    void VarudEVAVidozedClick();
    void SchalterOKClick();

    // The options of a run from the controls.
    RanglistenOptionen optionen() const;
    RanglistenAusgabe ausgabe() const;
    // Proposal of the merge data file's save dialog: "Rang-w-s.txt".
    QString mergeVorschlag() const;

    // ---- controls ----
    QComboBox* vonWK = nullptr;
    QComboBox* bisWK = nullptr;
    QGroupBox* GruppeWK = nullptr;
    QPushButton* CheckWK = nullptr;
    QPushButton* CheckWertungen = nullptr;
    QPushButton* SpeedVonWK = nullptr;
    QPushButton* SpeedBisWk = nullptr;
    QSpinBox* SpinAbschnitt = nullptr;
    int SpinAbschnittTag = 0;  // the section chosen last, 0 = none yet
    QCheckBox* CheckVorlauf = nullptr;
    QGroupBox* GruppePlatz = nullptr;
    QSpinBox* vonPlatz = nullptr;
    QSpinBox* bisPlatz = nullptr;
    QCheckBox* CheckNachEintraegenSteigend = nullptr;
    QCheckBox* CheckNachEintraegenSinkend = nullptr;
    QCheckBox* CheckUmgekehrteReihenfolge = nullptr;
    QComboBox* ComboAddition = nullptr;
    QComboBox* ComboGeschlecht = nullptr;
    QComboBox* ComboStaffel = nullptr;
    QCheckBox* CheckBeste = nullptr;
    QSpinBox* Beste = nullptr;
    QCheckBox* CheckMinimum = nullptr;
    QSpinBox* Minimum = nullptr;
    QCheckBox* CheckNurStatusA = nullptr;
    QCheckBox* CheckEintraege = nullptr;
    QCheckBox* CheckAlleEintraege = nullptr;
    QCheckBox* CheckAlleNamen = nullptr;
    QCheckBox* CheckVornameSeparat = nullptr;
    QCheckBox* CheckSGSchluessel = nullptr;
    QCheckBox* CheckVereine = nullptr;
    QCheckBox* CheckNamen = nullptr;
    QCheckBox* CheckVerein = nullptr;
    std::array<QComboBox*, 5> ComboSchluessel{};
    QCheckBox* CheckHandicaps = nullptr;
    QSpinBox* SpinHandicaps = nullptr;
    QCheckBox* Check_SiegerehrungsDatei = nullptr;
    QCheckBox* CheckDatenAusDatensatzDatei = nullptr;
    QListWidget* Wertungsliste = nullptr;
    QPushButton* SchalterAnhaengen = nullptr;
    QPushButton* SchalterEinfuegen = nullptr;
    QPushButton* SchalterLoeschen = nullptr;
    QLineEdit* EditUeberschrift = nullptr;
    QGroupBox* GruppeSeite = nullptr;
    QSpinBox* AbSeite = nullptr;
    QGroupBox* Druckergruppe = nullptr;
    QLabel* Druckername = nullptr;
    QSpinBox* Kopien = nullptr;
    QGroupBox* GruppeZeichensatz = nullptr;
    QRadioButton* RadioAnsi = nullptr;
    QRadioButton* RadioASCII437 = nullptr;
    QRadioButton* RadioASCII850 = nullptr;
    QGroupBox* GruppeDatensatz = nullptr;
    QRadioButton* RadioCorel = nullptr;
    QRadioButton* RadioTextverarbeitung = nullptr;
    QCheckBox* CheckDirektausdruck = nullptr;
    QCheckBox* CheckTextqualifizierer = nullptr;
    QGroupBox* GruppeDateiart = nullptr;
    QRadioButton* RadioTXTDatei = nullptr;
    QRadioButton* RadioHTMLDatei = nullptr;
    QRadioButton* RadioDatensatzDatei = nullptr;
    QGroupBox* GruppeHTML = nullptr;
    QCheckBox* CheckFTP = nullptr;
    QFrame* ShapeHintergrund = nullptr;
    QPushButton* SchalterHTMLHintergrund = nullptr;
    QCheckBox* VarudEVAVidozed = nullptr;
    QLabel* LabelBanner = nullptr;
    QFrame* ShapeBanner = nullptr;
    QLabel* TextBanner = nullptr;
    QPushButton* SchalterBannerHintergrund = nullptr;
    QPushButton* ProfilSpeichern = nullptr;
    QPushButton* ProfilLaden = nullptr;
    QPushButton* ProfilgruppePlanen = nullptr;
    QPushButton* ProfilgruppeStarten = nullptr;
    QGroupBox* GruppeUrkundenzahl = nullptr;
    QRadioButton* Radio_1_Urkunde = nullptr;
    QRadioButton* Radio_n_Urkunden = nullptr;
    QRadioButton* Radio_n1_Urkunden = nullptr;
    QGroupBox* GruppeOK = nullptr;
    QPushButton* SchalterOK = nullptr;
    QPushButton* SchalterAbbruch = nullptr;
    QPushButton* HelpBtn = nullptr;
    QLabel* LabelAnonym = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    // RanglistenRueckfragen
    std::optional<std::vector<bool>> waehleWertungen(const Ueberschneidung& u) override;
    void fortschritt(int position) override;
    bool abgebrochen() override;

    void aufbauen();
    void HelpBtnClick();

public:
    // The reactions of the interlocked controls (ranglistensteuerung.h): the controls
    // are read into the state, the rule applied and the result written back.
    RanglistenSteuerung steuerung() const;
    void uebernehme(const RanglistenSteuerung& z);
    void reagiereAuf(Steuerereignis e, bool warnen = true);
    void CheckBesteClick();
    void ComboAdditionChange(bool warnen = true);
    void CheckHandicapsClick();
    void AlleEintraegeHinweis();
    void ComboStaffelChange();
    void DateiartClick();
    // " Nutze Daten-Datei": the event range, filters and entry options give way.
    void CheckDatenAusDatensatzDateiClick();

private:
    QString waehleDatei(const QString& vorschlag, const QString& filter);
    RanglistenDateiAuftrag dateiAuftrag(const Rangliste& r, const RanglistenOptionen& o, const RanglistenAusgabe& a,
                                        const QString& datei, char zeichensatz) const;
    void druckLauf();
    void dateiLauf();
    void mergeLauf();
    void profilAutostart();

    Druckauftraege* auftraege_;
    bool Erststart = true;
};

// The ranking of the club results that the points standing reads: the dialog in
// its club-standing mode with the addition preset (points or times) and locked.
// After an OK that wrote Export/RangVereine.txt the last event evaluated; nothing
// when the dialog was left otherwise.
std::optional<int> RanglisteFuerVereinsPunktestand(Druckauftraege& auftraege, QWidget* parent, bool punkte);

} // namespace wellar
