// TAusdruckMeldeergebnis ("Ausdruck des Meldeergebnisses"): the one dialog through
// which the start list of a range of events is printed, exported and through which
// the time plan is calculated. Its controls fill MeldeergebnisOptionen, which the
// outputs read (meldeergebnis.h).
//
// The caller sets the mode after Scalieren and before exec():
//   print        AusgabeAufDrucker = true
//   time plan    AusgabeAufDrucker = true, nurZeitplan = true
//   export       AusgabeAufDrucker = false
//   heat results AusgabeAufDrucker = false, ExportLaufergebnisse = true (Uebergabe_WK)
#pragma once

#include "wertfeld.h"

#include "meldeergebnis.h"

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
class QSpinBox;

namespace wellar {

class TTabListBox;
class TVereinsauswahl;

// The LENEX choice of the start list export: " Lenex 3   ( *.LXF )" -> version "3", zipped.
struct LenexWahl {
    QString version;
    bool lxf = false;
};
LenexWahl lenexWahl(const QString& text);

class TAusdruckMeldeergebnis : public QDialog, public MeldeergebnisFragen {
    Q_OBJECT
public:
    TAusdruckMeldeergebnis(Meet& meet, Druckauftraege& auftraege, QWidget* parent = nullptr);
    ~TAusdruckMeldeergebnis() override;

    // ---- mode, set by the caller ----
    bool AusgabeAufDrucker = true;
    bool nurZeitplan = false;
    bool ExportLaufergebnisse = false;
    int Uebergabe_WK = -1;              // item index of the event preselected by the heat overview
    // "#HP#einzeln#verlinkt#" while the homepage collection runs an export.
    QString LabelBesonderes;
    // Preset range (event numbers, 0 = none) of a planned print job.
    int vorgabeVonWk = 0;
    int vorgabeBisWk = 0;

    // ---- hooks the main window installs ----
    // The special texts manager for list 'S' (empty: not available yet).
    std::function<void(const QString& drucker)> sondertexte;
    // Hands written files to the upload ("ftp im Hintergrund" decides the form).
    std::function<void(const QStringList& dateien)> StartFtpUpload;
    // The file name of a TXT or HTML export (empty = cancelled); tests replace it.
    std::function<QString(const QString& vorschlag, const QString& filter)> speichernDialog;
    // "ftp im Hintergrund" is switched on in the main menu.
    std::function<bool()> ftpImHintergrund;

    // ---- fields ----
    bool Start = false;
    bool VereineTrennen = false;
    char prZS = 'A';
    std::vector<bool> WkWahl;           // index = event number
    Startuhr uhr;                       // the start clock of the last run (announcer)
    QStringList FTPListe;

    void Scalieren();
    void FormActivate();

    // What the controls say now.
    MeldeergebnisOptionen optionen() const;

    // ---- handlers ----
    void vonWKChange();
    void bisWKChange();
    void SpeedVonWKClick();
    void SpeedBisWkClick();
    void SpinAbschnittHoch();
    void SpinAbschnittRunter();
    void SchalterWKeinzelnClick();
    void UmbruecheClick();
    void GruppeDateiArtClick();
    void LenexVersionChange();
    void CheckVereinsMarkierungClick();
    void CheckNurPlatzhalterClick();
    void CheckSGNatVerbandClick(QCheckBox* geklickt);
    void CheckMeldezeitenClick();
    void CheckExceptionsClick();
    void CheckHandicapsClick();
    void CheckNamenzusatzClick();
    void LaufanzahlClick();
    void CheckHTMLeinzelneWKClick();
    void CheckFTPClick();
    void CheckUhrzeitClick();
    void CheckUhrzeitWieZuletztClick();
    void ZeitEinzelnClick();
    void ZeitAutomatischClick();
    void CheckWkFolgeClick();
    void StexteClick();
    void AbschnitteClick();
    void HelpBtnClick();
    void BerechnenClick();
    void LoeschenClick();
    void EditierenClick();
    void SchalterOKClick(QObject* sender);

    void SetzeLaufangaben();
    void SetzeAbschnittBeginnzeit();
    void ZeigeZeitplan();
    void Pruefe_Wk_ohne_Lauf();
    bool CheckWkChecked() const;
    void SetzeFarbe_GruppeWK();

    // MeldeergebnisFragen
    int AskPlannedHeatCount(const QString& wkNrAlpha, bool zeitplan) override;
    bool Startzeit(int abschnitt, int altAbschnitt, Startuhr& uhr) override;

    // ---- controls (names as the form knows them) ----
    QGroupBox* GruppeWK = nullptr;
    QComboBox* vonWK = nullptr;
    QComboBox* bisWK = nullptr;
    QPushButton* SpeedVonWK = nullptr;
    QPushButton* SpeedBisWk = nullptr;
    QSpinBox* SpinAbschnitt = nullptr;
    QPushButton* SchalterWKeinzeln = nullptr;
    QLabel* Warnung_keinLauf = nullptr;
    QCheckBox* CheckHTMLeinzelneWK = nullptr;
    QCheckBox* CheckVerlinken = nullptr;
    QGroupBox* GruppeStart = nullptr;
    QSpinBox* AbSeite = nullptr;
    QComboBox* abNr = nullptr;
    QGroupBox* GruppeDrucker = nullptr;
    QLabel* Druckername = nullptr;
    QSpinBox* Kopien = nullptr;
    QPushButton* Druckerwechsel = nullptr;
    QGroupBox* GruppeDateiArt = nullptr;
    QButtonGroup* DateiArt = nullptr;
    std::vector<QRadioButton*> DateiArten;
    QGroupBox* GruppeZeichensatz = nullptr;
    QRadioButton* RadioAnsi = nullptr;
    QRadioButton* RadioASCII437 = nullptr;
    QRadioButton* RadioASCII850 = nullptr;
    QGroupBox* GruppeLenex = nullptr;
    QComboBox* LenexVersion = nullptr;
    QCheckBox* CheckLenexUhrzeit = nullptr;
    QCheckBox* CheckLenexANSI = nullptr;
    QGroupBox* GruppeHTML = nullptr;
    QFrame* ShapeHintergrund = nullptr;
    QCheckBox* CheckFTP = nullptr;
    QCheckBox* ftpOrdner = nullptr;
    QGroupBox* GruppeOptionen = nullptr;
    QCheckBox* DruckAltersklasse = nullptr;
    QCheckBox* CheckVorname = nullptr;
    QCheckBox* CheckSGSchluessel = nullptr;
    QCheckBox* CheckNationalitaet = nullptr;
    QCheckBox* CheckVerband = nullptr;
    QCheckBox* CheckCupSchluessel = nullptr;
    QCheckBox* CheckKurzeVereinsnamen = nullptr;
    QCheckBox* CheckNamenzusatz = nullptr;
    QCheckBox* CheckStaffelteilnehmer = nullptr;
    QCheckBox* CheckMeldezeiten = nullptr;
    QCheckBox* Laufanzahl = nullptr;
    QCheckBox* CheckHandicaps = nullptr;
    QLabel* TextHandicap = nullptr;
    QSpinBox* SpinHandicap = nullptr;
    QCheckBox* CheckVereinsMarkierung = nullptr;
    QCheckBox* CheckTrainer = nullptr;
    QCheckBox* CheckNichtAnonymisieren = nullptr;
    QCheckBox* CheckAbmeldungen = nullptr;
    QCheckBox* CheckNurPlatzhalter = nullptr;
    QCheckBox* CheckRekorde = nullptr;
    QCheckBox* CheckPflichtzeiten = nullptr;
    QCheckBox* CheckWkFolge = nullptr;
    QCheckBox* CheckSondertexte = nullptr;
    QCheckBox* Check_kein_leerer_Lauf = nullptr;
    QCheckBox* CheckExceptions = nullptr;
    QCheckBox* Seitenumbruch = nullptr;
    QCheckBox* CheckUhrzeit = nullptr;
    QCheckBox* CheckUhrzeitWieZuletzt = nullptr;
    QFrame* PanelUhrzeit = nullptr;
    QRadioButton* ZeitAutomatisch = nullptr;
    QRadioButton* ZeitEinzeln = nullptr;
    ui::Wertfeld* EditAnfang = nullptr;
    QSpinBox* EditLauf = nullptr;
    QSpinBox* EditWK = nullptr;
    QGroupBox* GruppeOK = nullptr;
    QPushButton* SchalterOK = nullptr;
    QPushButton* SchalterAbbruch = nullptr;
    QPushButton* HelpBtn = nullptr;
    QPushButton* Stexte = nullptr;
    QPushButton* Umbrueche = nullptr;
    QPushButton* Abschnitte = nullptr;
    QPushButton* Berechnen = nullptr;
    QPushButton* Loeschen = nullptr;
    QPushButton* Editieren = nullptr;
    QLabel* Zeitplan_geaendert = nullptr;
    TTabListBox* ListBoxWkFolge = nullptr;
    QLabel* Zeichenerklaerung = nullptr;
    QLabel* LabelAnonym = nullptr;

    // ---- timing system files (tausdruckmeldeergebniszeitmessung.cpp) ----
    QGroupBox* GruppeOmega = nullptr;
    QRadioButton* RadioAres = nullptr;
    QRadioButton* RadioQuantum = nullptr;
    QRadioButton* RadioAnzeigetafel = nullptr;
    QCheckBox* CheckBahnNummern = nullptr;
    QRadioButton* Radio_wmx = nullptr;
    QRadioButton* Radio_FMX = nullptr;
    QRadioButton* Radio_definiert = nullptr;
    QLineEdit* Omega_Edit_w = nullptr;
    QLineEdit* Omega_Edit_m = nullptr;
    QLineEdit* Omega_Edit_x = nullptr;
    QLineEdit* Omega_Abk_w = nullptr;
    QLineEdit* Omega_Abk_m = nullptr;
    QLineEdit* Omega_Abk_x = nullptr;
    QLineEdit* DirectoryListBoxOmega = nullptr;
    QLabel* AnzeigeDateinameOmega = nullptr;
    QLineEdit* DirectoryListBoxOmega2 = nullptr;
    QLabel* AnzeigeDateinameOmega2 = nullptr;
    QCheckBox* CheckZielverzeichnis2 = nullptr;
    QGroupBox* GruppeDolphinProtime = nullptr;
    QLineEdit* DirectoryListBoxDolphinProTime = nullptr;
    QLabel* AnzeigeDateinameDolphinProTime = nullptr;
    QCheckBox* CheckRTDateiLoeschen = nullptr;
    QGroupBox* GruppeZUVZeiteingabe = nullptr;
    TTabListBox* Vereinsliste = nullptr;
    QRadioButton* RadioBahnen = nullptr;
    QRadioButton* RadioVereine = nullptr;
    QLineEdit* EditImportServer = nullptr;
    QCheckBox* CheckKeinImportServer = nullptr;
    // The folder choice of the target folders (tests replace it).
    std::function<QString(const QString& start)> ordnerWahl;
    void baueZeitmessungsGruppen();
    void zeigeZeitmessungsGruppen(int art);
    void zeitmessungsOptionen(MeldeergebnisOptionen& o) const;
    void PanelAnlageClick(QRadioButton* geklickt);
    void GeschlechterClick();
    void OmegaTexteVerlassen();
    void SetzeVereinsliste();
    void CheckKeinImportServerClick();

    // Indexes of GruppeDateiArt.
    enum Art { TXT = 0, HTML = 1, OMEGA = 2, ProTime = 3, Lenex = 4, ZUV = 5, Dolphin = 6 };

protected:
    void showEvent(QShowEvent* e) override;

private:
    int wkVon() const;
    int wkBis() const;
    int art() const;
    void fuehreAus(bool vonBerechnen);
    void exportiere(MeldeergebnisOptionen& o);
    bool vereineMarkieren(MeldeergebnisOptionen& o);

    Meet* meet_;
    Druckauftraege* auftraege_;
    QLabel* vereinsMarkierungTag_ = nullptr;
    bool markierungWarAn_ = false;
};

} // namespace wellar
