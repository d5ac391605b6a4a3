// TAusdruckMeldungsliste ("Ausdruck der Meldungsliste"): the entry list of a range
// of events, printed or written as text, HTML (one page or one per event) or, in
// open-water meets, as a data file; in its open-water mode the start list by start
// waves ("Meldeergebnis"). The dialog collects MlAusgabeOptionen and runs the
// outputs of meldungslistendruck.h and meldungslistenexport.h.
#pragma once

#include "meldungslistenlauf.h"

#include <QDialog>

#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpacerItem;
class QSpinBox;
class QVBoxLayout;

namespace wellar {

class Druckauftraege;

// The page-break marks as the event choice shows them: the events whose Seitenumbruch
// is 1, 3, 5 or 7 (index = event number), with the event records they were read from.
struct Umbruchmarken {
    std::vector<bool> marken;
    std::vector<WkTitelSatz> gelesen;
};
Umbruchmarken meldungslistenUmbrueche(const Meet& meet);
// "Seitenumbrüche": sets bit 0 of Seitenumbruch of the events whose mark in `marken`
// differs from the one shown (`gezeigt`), each written over the record as shown; values
// above 7 stay. A mark another station set on an event the user left alone stays; an
// event whose mark another station changed too, or that is another event now, is left
// as it is and named. Returns the event numbers left so.
std::vector<int> schreibeMeldungslistenUmbrueche(const Meet& meet, const Umbruchmarken& gezeigt,
                                                 const std::vector<bool>& marken);

class TAusdruckMeldungsliste : public QDialog {
    Q_OBJECT
public:
    TAusdruckMeldungsliste(Meet& meet, Druckauftraege* auftraege, QWidget* parent = nullptr);
    void Scalieren();

    // Set by the command before the dialog is shown.
    bool FreiwasserMeldeergebnis = false;
    bool AusgabeAufDrucker = true;
    // A preselected range (event positions from 1; 0 = first / last).
    int vorgabeVonWk = 0;
    int vorgabeBisWk = 0;

    // ---- hooks; unset, their part says so ----
    // The save dialog (suggested path, filter, ask before overwriting) -> path; empty = cancelled.
    std::function<QString(const QString&, const QString&, bool)> speichernDialog;
    // The event choice of "WK einzeln" / "Seitenumbrüche": flags in and out; false on
    // cancel (default: the dialog "Wettkampf-Auswahl").
    std::function<bool(bool seitenumbrueche, std::vector<bool>& flags)> wkAuswahl;
    // The printer set-up ("&ändern"); true when a printer was chosen. Unset, the button is off.
    std::function<bool(QWidget*)> druckerWechsel;
    // The questions of a run (year groups); default: the dialog TAK_Meldungsliste.
    MeldungslistenFragen* fragen = nullptr;

    // Single event selection per event number (all true after creation).
    std::vector<bool> WkWahl;
    QStringList FTPListe;
    bool Start = true;
    // The section of the quick choice (0 until it is first used).
    int SpinAbschnittTag = 0;

    void FormActivate();
    MlAusgabeOptionen optionen() const;
    void SchalterOKClick();
    // Rules of the controls.
    void DateiArtGeaendert();
    void CheckTrennungClick();
    void CheckSchluesselClick(QCheckBox* welche);
    void CheckWkFolgeClick();
    void HandicapRegel();
    void SortiertNachStartNummerClick();
    void UmbruecheClick();
    void SchalterWKeinzelnClick();
    void SetzeFarbe_GruppeWK();
    bool CheckWkChecked() const;
    void SpeedVonWKClick();
    void SpeedBisWkClick();
    void SpinAbschnittClick(int schritt);
    void UpdateRangeButtons();
    void VarudEVAVidozedClick();
    void HelpBtnClick();
    // "Son&dertexte" stands half a button lower while "Seitenumbrüche" is hidden.
    void SetzeSondertexteLage();

    // Controls (object names as the form has them).
    QComboBox *vonWK = nullptr, *bisWK = nullptr;
    QPushButton *SchalterWKeinzeln = nullptr, *Stexte = nullptr, *Umbrueche = nullptr, *SchalterOK = nullptr,
                *SchalterAbbruch = nullptr, *HelpBtn = nullptr, *SpeedVonWK = nullptr, *SpeedBisWk = nullptr,
                *Druckerwechsel = nullptr, *SchalterHTMLHintergrund = nullptr, *SchalterBannerHintergrund = nullptr;
    QSpinBox* SpinAbschnitt = nullptr;
    QFrame *ShapeHintergrund = nullptr, *ShapeBanner = nullptr;
    QGroupBox *GruppeWK = nullptr, *GruppeStart = nullptr, *GruppeDateiArt = nullptr, *GruppeDrucker = nullptr,
              *GruppeZeichensatz = nullptr, *GruppeHTML = nullptr, *GruppeOK = nullptr, *GruppeNumerierung = nullptr,
              *GruppeJahrgaenge = nullptr;
    QSpinBox *AbSeite = nullptr, *abNr = nullptr, *SpinTrennung = nullptr, *SpinHandicap = nullptr, *Kopien = nullptr;
    QRadioButton *RadioTXT = nullptr, *RadioHTML = nullptr, *RadioCSV = nullptr;
    QRadioButton *Numerierung0 = nullptr, *Numerierung1 = nullptr;
    QButtonGroup* Jahrgaenge = nullptr;
    QRadioButton *RadioAnsi = nullptr, *RadioASCII437 = nullptr, *RadioASCII850 = nullptr;
    QCheckBox *CheckHTMLeinzelneWK = nullptr, *CheckVerlinken = nullptr, *DruckAltersklasse = nullptr, *CheckVorname = nullptr,
              *CheckStaffelteilnehmer = nullptr, *CheckSGSchluessel = nullptr, *CheckKurzeVereinsnamen = nullptr,
              *CheckNationalitaet = nullptr, *CheckVerband = nullptr, *CheckCupSchluessel = nullptr,
              *CheckPflichtzeiten = nullptr, *CheckRekorde = nullptr, *CheckWkFolge = nullptr, *CheckSondertexte = nullptr,
              *CheckTrennung = nullptr, *CheckHandicaps = nullptr, *CheckHandicapTrennung = nullptr,
              *CheckAbfragen = nullptr, *CheckAbmeldungenSeparat = nullptr, *SortiertNachStartNummer = nullptr,
              *CheckUhrzeit = nullptr, *CheckFTP = nullptr, *VarudEVAVidozed = nullptr;
    QLineEdit* EditTrennung = nullptr;
    QLabel *LabelTrennung = nullptr, *LabelHandicap = nullptr, *Druckername = nullptr, *LabelAnonym = nullptr,
           *LabelBanner = nullptr;

private:
    bool waehleWk(bool seitenumbrueche, std::vector<bool>& flags);
    int wkVon() const;
    int wkBis() const;
    void exportiere(MeldungslistenFragen& f);

    Meet* meet_;
    Druckauftraege* auftraege_;
    bool regelnLaufen_ = false;
    QSpacerItem* sondertexteAbstand_ = nullptr;
    QVBoxLayout* sonderSpalte_ = nullptr;
};

} // namespace wellar
