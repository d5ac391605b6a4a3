// Dialog "Sprecher-Bildschirm" / "Info-Desk": the set-up of the announcer screen.
// The user picks one of ten lists and its options; "&Zeigen" writes the request
// into the list options and opens the screen above the dialog, which then comes to
// the front again for the next list. On an info desk the dialog covers the screen
// without border, offers only the lists chosen when it was opened and closes only
// with the password given then.
#pragma once

#include "wertfeld.h"

#include "sprecherlisten.h"
#include "sprecheruhr.h"
#include "sprechervorregeln.h"

#include "events/wkauswahl.h"
#include "rankings/ranglistenprofil.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace wellar {

// How the command opens the set-up.
struct SprecherVorAufruf {
    // Info desk: the exit password (8 to 20 characters), the kinds ticked in the
    // scope dialog (in the order of ComboListenart) and its printer box.
    bool infoDesk = false;
    QString Passwort = QStringLiteral("####");
    std::array<bool, kListenarten> infoDeskListen{};
    bool InfoDeskMitDrucker = true;
    // The main window's menu state: the printouts of the ranking, the participant
    // list and the start list offered; the anonymisation marker shown.
    bool ranglisteDruckbar = true;
    bool teilnehmerDruckbar = true;
    bool meldeergebnisDruckbar = true;
    bool anonym = false;
};

// The screen "&Zeigen" opens: shows the list of the options modally above the set-up.
using SprecherBildschirm = std::function<void(QWidget* parent, AnnouncerOptions& opt)>;

class TSprecherVorDlg : public QDialog {
    Q_OBJECT
public:
    TSprecherVorDlg(Meet& meet, const SprecherVorAufruf& aufruf, QWidget* parent = nullptr);
    ~TSprecherVorDlg() override;
    void Scalieren();

    Meet& meet() const { return *meet_; }

    // ---- fields ----
    QString Passwort;
    bool Erststart = true;
    char Liste = 'M';
    bool FreiwasserMeldeergebnis = false;
    bool InfoDeskMitDrucker = true;
    int GruppeVersionItemIndex = 0;
    int Dialog_Breite = 0, Dialog_Hoehe = 0;
    SprecherWkFlags WkWahl{};
    std::array<std::array<bool, 100>, 201> WertungBeruecksichtigen;
    std::array<int16_t, 100> WertungArray;
    SprecherWkFlags BasisWKs{};
    int Pkt_1_bis_WK = 1;
    int weitesteWKNr = 0;
    // One-time hints shown at "&Zeigen": 1 the results hint, 2 the start-list hint.
    int HinweisTag = 0;
    bool infoDesk() const { return aufruf_.infoDesk; }
    bool rangGesperrt() const { return rangGesperrt_; }
    const ListenartAngebot& angebot() const { return angebot_; }
    SprecherMedaillenListen* medaillen() const { return medaillen_.get(); }

    // ---- hooks (the real dialogs by default; tests answer them) ----
    SprecherBildschirm bildschirm;
    // The exit password typed on an info desk; nothing when cancelled.
    std::function<std::optional<QString>(QWidget*)> passwortAbfrage;
    // The event choice in its announcer mode; the flags after OK, nothing when cancelled.
    std::function<std::optional<WkAuswahlErgebnis>(QWidget*, const WkAuswahlEingabe&)> wkAuswahl;
    // A stored ranking / medal-table profile chosen by the user.
    std::function<std::optional<RanglistenProfilSatz>(QWidget*)> ranglistenProfil;
    std::function<std::optional<SpiegelProfilSatz>(QWidget*)> spiegelProfil;
    // The per-event scoring grid, editing the ranking's choice.
    std::function<void(QWidget*, SprecherWkFlags&, std::array<std::array<bool, 100>, 201>&)> wertungsUebersicht;

    // ---- handlers ----
    void FormActivate();
    void ComboListenartChange();
    // Writes the request into `o`; false when the event-by-event choice of the
    // points standing was cancelled (no screen then).
    bool anfrageSchreiben(AnnouncerOptions& o);
    void OKBtnClick();
    // "&Ende": on an info desk only with the exact password.
    void CancelBtnClick();
    void SetzeWKBereich();
    bool CheckWkChecked() const;
    void vonWKChange();
    void bisWKChange();
    void CheckBoxWkEinzelnClick();
    void CheckUhrzeitClick();
    void CheckUhrzeitWieZuletztClick();
    void ZeitAutomatischClick();
    void ZeitEinzelnClick();
    void SetzeAbschnittBeginnZeit();
    // The start time as the clock takes it: hours and minutes in four places (" 800").
    QString anfang() const;
    void setzeAnfang(const QString& vierStellen);
    void ProfilLadenClick();
    // A stored ranking profile copied into the ranking options, the event range and
    // the event and category flags; false when none was chosen.
    bool LoadAnnouncerRankingProfile();
    void ProfilSpeichernClick();
    void CheckWKClick();
    void CheckWertungenClick();
    void SpiegelProfilLadenClick();
    void GruppeVersionClick();
    void TeilnehmerVersionClick(int radio);
    void AlleNamenClick();

    // ---- controls ----
    QGroupBox* GruppeListenart = nullptr;
    QComboBox* ComboListenart = nullptr;
    QLabel* LabelInfoDesk = nullptr;
    QGroupBox* WkOptionen = nullptr;
    QLabel* LabelVonWK = nullptr;
    QComboBox* vonWK = nullptr;
    QLabel* LabelBisWK = nullptr;
    QComboBox* bisWK = nullptr;
    QCheckBox* CheckBoxWkEinzeln = nullptr;
    QCheckBox* CheckSGSchluessel = nullptr;
    QComboBox* ComboSGSchluessel = nullptr;
    QGroupBox* GruppeOptionen = nullptr;
    // entry list
    QWidget* MeldungslisteOptionen = nullptr;
    QCheckBox *CheckAltersklasseMe = nullptr, *CheckVorname = nullptr, *CheckCupSchluesselMe = nullptr,
              *CheckHandicapsME = nullptr, *CheckPflichtzeitenME = nullptr, *CheckTrennung = nullptr,
              *CheckStaffelteilnehmerMe = nullptr, *SortiertNachStartNummer = nullptr,
              *CheckKurzeVereinsnamenME = nullptr, *CheckHandicapTrennungME = nullptr, *CheckRekordeME = nullptr,
              *CheckAbmeldungenSeparat = nullptr, *CheckUhrzeitME = nullptr, *CheckLaufeinteilung = nullptr;
    QLabel *TextHandicapME = nullptr, *TextTrennung = nullptr;
    QSpinBox *SpinHandicapME = nullptr, *SpinTrennung = nullptr;
    QLineEdit* EditTrennung = nullptr;
    QComboBox *GruppeJahrgaenge = nullptr, *GruppeNummerierung = nullptr;
    // start list
    QWidget* MeldeergebnisOptionen = nullptr;
    QCheckBox *CheckAltersklasseM = nullptr, *CheckVornameME = nullptr, *CheckCupSchluessel = nullptr,
              *CheckPflichtzeiten = nullptr, *CheckHandicaps = nullptr, *CheckStaffelteilnehmer = nullptr,
              *CheckMeldezeiten = nullptr, *LaufAnzahl = nullptr, *CheckKurzeVereinsnamen = nullptr,
              *CheckRekordeST = nullptr, *CheckAbmeldungenST = nullptr, *Seitenumbruch = nullptr,
              *CheckUhrzeit = nullptr, *CheckUhrzeitWieZuletzt = nullptr;
    QLabel* TextHandicap = nullptr;
    QSpinBox* SpinHandicap = nullptr;
    QWidget* ZeitSteuerelemente = nullptr;   // EditAnfang, EditLauf, EditWK, their labels and the two modes
    ui::Wertfeld* EditAnfang = nullptr;
    QSpinBox *EditLauf = nullptr, *EditWK = nullptr;
    QLabel *LabelEditWK1 = nullptr, *LabelEditWK2 = nullptr;
    QRadioButton *ZeitAutomatisch = nullptr, *ZeitEinzeln = nullptr;
    // results
    QWidget* ProtokollOptionen = nullptr;
    QCheckBox *CheckAltersklasseP = nullptr, *CheckLapZeiten = nullptr, *CheckVornamePro = nullptr,
              *CheckStaffelalter = nullptr, *CheckENMstreichen = nullptr, *CheckPlatzierungen = nullptr,
              *CheckKurzeVereinsnamenPro = nullptr, *CheckRekordePr = nullptr;
    QLabel* RahmenAchtung = nullptr;
    // ranking
    QWidget* RanglistOptionen = nullptr;
    QSpinBox *vonPlatz = nullptr, *bisPlatz = nullptr, *Beste = nullptr, *Minimum = nullptr, *SpinHandicapsRL = nullptr;
    QComboBox *ComboAddition = nullptr, *ComboGeschlecht = nullptr, *ComboStaffel = nullptr;
    std::array<QComboBox*, 5> ComboSchluessel{};
    QCheckBox *CheckVorlauf = nullptr, *CheckBeste = nullptr, *CheckEintraege = nullptr, *CheckMinimum = nullptr,
              *CheckUmgekehrteReihenfolge = nullptr, *CheckHandicapsRL = nullptr, *CheckAlleEintraege = nullptr,
              *CheckNachEintraegenSteigend = nullptr, *CheckNachEintraegenSinkend = nullptr, *CheckNurStatusA = nullptr;
    QLabel *BesteText = nullptr, *MinimumText = nullptr;
    QLineEdit* EditUeberschrift = nullptr;
    QPushButton *ProfilLaden = nullptr, *ProfilSpeichern = nullptr, *CheckWK = nullptr, *CheckWertungen = nullptr;
    // entry counts
    QWidget* MeldungenOptionen = nullptr;
    QCheckBox *CheckAktive = nullptr, *CheckMeldungen = nullptr, *CheckSortiertNachOrt = nullptr,
              *CheckSortiertNachVerband = nullptr, *CheckLSVKuerzel = nullptr, *CheckVorlaufBeachten = nullptr,
              *CheckKurzeVereinsnamenZahl = nullptr, *CheckAbmeldungen = nullptr;
    // points standing
    QWidget* PunktestandOptionen = nullptr;
    QComboBox* ComboBeruecksichtigung = nullptr;
    QCheckBox *CheckGruppen = nullptr, *CheckPktDifferenz = nullptr;
    QRadioButton *RadioPunkte = nullptr, *RadioZeiten = nullptr;
    QSpinBox* SpinProzent = nullptr;
    QComboBox* RadioFernsteuerung = nullptr;
    QLabel* LabelUeberschriftPkt = nullptr;
    QLineEdit* EditUeberschriftPkt = nullptr;
    // medal table
    QWidget* MedaillenOptionen = nullptr;
    QListWidget *WKListe = nullptr, *Wertungsliste = nullptr, *Jahrgaenge = nullptr;
    QLabel *AnzeigeWK = nullptr, *AnzeigeW = nullptr, *AnzeigeJ = nullptr;
    QPushButton *SchalterAlleWK = nullptr, *SchalterKeineWK = nullptr, *SchalterAlleWertungen = nullptr,
                *SchalterKeineWertungen = nullptr, *SchalterAlleJahrgaenge = nullptr, *SchalterKeineJahrgaenge = nullptr;
    QCheckBox *CheckMaennlich = nullptr, *CheckWeiblich = nullptr, *CheckMixed = nullptr, *CheckEinzel = nullptr,
              *CheckStaffel = nullptr, *CheckKeineHandicaps = nullptr, *CheckNurHandicaps = nullptr,
              *CheckSGSchluessel2 = nullptr, *CheckBisPlatz = nullptr;
    QComboBox* GruppeVersion = nullptr;
    QSpinBox* SpinBisPlatz = nullptr;
    QPushButton* SpiegelProfilLaden = nullptr;
    // participants
    QWidget* TeilnehmerlisteOptionen = nullptr;
    QListWidget* Vereinsliste = nullptr;
    QRadioButton *RadioName = nullptr, *RadioME = nullptr, *RadioST = nullptr, *RadioPro = nullptr, *RadioMelde = nullptr;
    QCheckBox *CheckMeldezeit = nullptr, *CheckAbmeldung = nullptr, *CheckStartnummern = nullptr, *CheckZeiten = nullptr,
              *CheckPunkte = nullptr, *AlleNamen = nullptr, *CheckHandicapsTL = nullptr, *CheckTLUhrzeit = nullptr,
              *CheckTLStaffelteilnehmer = nullptr, *CheckRangSchluesselTL = nullptr, *CheckGeschlechtTL = nullptr,
              *CheckAltersklasseTL = nullptr;
    QSpinBox* SpinHandicapTL = nullptr;
    QRadioButton *RadioSortiertName = nullptr, *RadioSortiertJahrgang = nullptr;
    // event sequence
    QWidget* WkFolgeOptionen = nullptr;
    QCheckBox* CheckWkUhrzeit = nullptr;
    // display, buttons
    QGroupBox* GruppeVollbild = nullptr;
    QCheckBox* CheckVollbildmodus = nullptr;
    QGroupBox* GruppeOK = nullptr;
    QPushButton *OKBtn = nullptr, *CancelBtn = nullptr, *HelpBtn = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void aufbauen();
    void verbinden();
    void RadioRanglisteClick();
    void setzeRangSperre();
    void zeigePlatz();
    void zeigeBesteMinimum();
    void zeigeMedaillenListen();
    void uebernimmMedaillenAuswahl();
    void okFreigeben();
    void setzeWkSchrift(const char* farbe);
    int wkAnzahl() const;
    bool freiwasser() const;
    void CheckVollbildmodusClick();
    void HelpBtnClick();

    Meet* meet_;
    SprecherVorAufruf aufruf_;
    ListenartAngebot angebot_;
    PlatzBereich platz_;
    BesteMinimum besteMinimum_;
    std::unique_ptr<SprecherMedaillenListen> medaillen_;
    bool rangGesperrt_ = false;
    bool aktiviert_ = false;
    bool beenden_ = false;
    bool synchron_ = false;
};

// Runs the set-up modally above `parent`; each "&Zeigen" fills fresh list options
// and opens `bildschirm` with them; returns when the dialog is ended.
void SprecherVorDlgAusfuehren(Meet& meet, const SprecherVorAufruf& aufruf, const SprecherBildschirm& bildschirm,
                              QWidget* parent = nullptr);

} // namespace wellar
