// The meet data dialog "Korrektur der Veranstaltung": title and folder, venue and
// pool, options, organiser and contact, entry-fee account, start limits, ENM rules
// and the FTP access of the meet's web page, in the modes new, edit, copy and move.
//
// The caller prepares a showing (vorbelegen / vorbereiten), shows it modally and,
// when NeueVeranstaltungOK is set, takes `satz`, optWerte(), ZZeiten_50m and
// DatumAendern. The dialog itself writes only ftp.ini and StartLimits.DAT and, in
// mode new, creates the meet folder.
#pragma once

#include "wertfeld.h"

#include <optional>

#include "ftpdaten.h"
#include "startlimits.h"
#include "veranstaltunganlegen.h"
#include "veranstaltungsdaten.h"

#include <QDialog>
#include <QList>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class QTabWidget;
class QToolButton;

namespace wellar {
struct ProgramContext;
}

namespace wellar::meet {

// What the dialog calls outside itself; the main window fills these in.
struct NeueVeranstaltungAnbindung {
    // Opens the help page of a topic (default: the page of the help folder).
    std::function<void(const QString&)> hilfe;
    // The main window's command "Homepage einrichten" (unset: the note that it is
    // not available yet).
    std::function<void()> homepageEinrichten;
};
NeueVeranstaltungAnbindung& neueVeranstaltungAnbindung();

class TNeueVeranstaltung : public QDialog {
    Q_OBJECT
public:
    explicit TNeueVeranstaltung(ProgramContext& ctx, QWidget* parent = nullptr);
    ~TNeueVeranstaltung() override;

    void Aufbau();
    void Scalieren();

    // Caller protocol.
    char KorrekturArt = 'N';
    VeranstaltungDialogSatz satz;
    std::array<bool, 8> SeiteBesucht{};
    bool NeueVeranstaltungOK = false;
    bool ZZeiten_50m = false;
    // VERANST.OPT of the chosen meet (modes edit, copy and move), and its record as
    // activation read it: what the controls show, and what saving writes over.
    QString optDatei;
    VeranstaltungOptSatz optGelesen{};
    // Where an earlier version kept this user's FTP passwords (read while the file
    // holds none).
    FtpPasswortSpeicher passwortSpeicher;
    // The FTP password as loaded: while it is unchanged, saving keeps the one the
    // file holds by then.
    std::optional<QString> geladenesFtpPasswort;

    // Mode new: working record and presets from the standard settings.
    void vorbelegen(const NeuVorbelegung& v);
    // Modes edit, copy and move: the chosen meet and its options file.
    void vorbereiten(DialogModus modus, const VeranstaltungDialogSatz& d, const QString& optionsDatei);
    // Hides the form, selects page 0 and shows it modally.
    int zeige();

    // Values of the controls that go to VERANST.OPT.
    VeranstaltungOptWerte optWerte() const;
    // The start limits as typed; none when a year field refused its text.
    std::optional<StartLimitZeilen> startLimitZeilen();
    // The access data as typed; none when a field refused its text.
    std::optional<FtpZugang> ftpZugang();

    // Form state.
    bool viaSchalterOK = false;
    bool DialogStart = false;
    bool BegrenzungsFehler = false;

    // Operations of the form.
    void FormActivate();
    void FormDeactivate();
    void SchalterOKClick();
    void HelpBtnClick();
    void ZeigeLokalesStammverzeichnis();
    void SetzeStartBeschraenkungen();
    bool SpeichereStartBeschraenkungen();
    void JgGruppeExit(int zeile, bool zuSeitenreitern = false);
    void AbschnittGruppeExit(int zeile, bool zuSeitenreitern = false);
    void Zeige_Gruppe_Bad_reset();
    void Zeige_Gruppe_Ansprechpartner_reset();
    void Zeige_Gruppe_Konto_reset();
    void Schalter_Bad_resetClick();
    void Schalter_Ansprechpartner_resetClick();
    void Schalter_Konto_resetClick();
    void Lade_FTP_Daten();
    bool Speichere_FTP_Daten();
    void Schalter_ftp_resetClick();

    // Controls, named as the form names them.
    QTabWidget* TabbedNotebook1 = nullptr;
    QPushButton* SchalterOK = nullptr;
    QPushButton* SchalterAbbruch = nullptr;
    QPushButton* HelpBtn = nullptr;
    // Page 0
    QLineEdit* EditVeranstaltung = nullptr;
    QCheckBox* CheckDMS = nullptr;
    QLabel* MemoDMS = nullptr;
    QCheckBox* DatumAendern = nullptr;
    QLabel* StatikOrdner = nullptr;
    QLineEdit* EditOrdner = nullptr;
    QCheckBox* CheckFreiwasser = nullptr;
    QCheckBox* CheckDBS = nullptr;
    // Page 1
    QLineEdit* EditBadName = nullptr;
    QLineEdit* EditBadStrasse = nullptr;
    QLineEdit* EditBadPLZ = nullptr;
    QLineEdit* EditBadOrt = nullptr;
    QComboBox* ComboBadLand = nullptr;
    QLineEdit* EditBadTelefon = nullptr;
    QLabel* LabelBahnlaenge = nullptr;
    QComboBox* ComboBahnlaenge = nullptr;
    QLabel* LabelStartbahnen = nullptr;
    QSpinBox* SpinBahnen = nullptr;
    QComboBox* ComboBahnNummerierung = nullptr;
    QSpinBox* SpinTemperatur = nullptr;
    QComboBox* ComboZeitnahme = nullptr;
    QGroupBox* Gruppe_Bad_reset = nullptr;
    QPushButton* Schalter_Bad_reset = nullptr;
    // Page 2
    QSpinBox* SpinUntererRand = nullptr;
    QSpinBox* SpinZeitstempel = nullptr;
    QSpinBox* SpinIdNrAbAlter = nullptr;
    QSpinBox* SpinGleichmaessigkeit = nullptr;
    QCheckBox* CheckAusdruckInEnglisch = nullptr;
    QCheckBox* CheckFarbdrucker = nullptr;
    QCheckBox* CheckLauf2Fuellen = nullptr;
    QCheckBox* CheckAnzahlDerLaeufe = nullptr;
    QCheckBox* CheckUhrzeitAusgabe = nullptr;
    QCheckBox* CheckWkFolgeAbschnitt = nullptr;
    QComboBox* ComboSpeedSchalterProfil = nullptr;
    QLabel* LabelZwischenzeiten = nullptr;
    QComboBox* ComboZwischenzeiten = nullptr;
    QCheckBox* CheckDistanzProStaffelteilnehmer = nullptr;
    QCheckBox* CheckAusuebung = nullptr;
    QCheckBox* CheckBestenliste = nullptr;
    QCheckBox* CheckVorlaufEndlauf = nullptr;
    QCheckBox* CheckBoxImport = nullptr;
    QLineEdit* EditVerzeichnisImport = nullptr;
    QCheckBox* CheckBoxExport = nullptr;
    QLineEdit* EditVerzeichnisExport = nullptr;
    QCheckBox* CheckBoxSicherungen = nullptr;
    QLineEdit* EditVerzeichnisSicherungen = nullptr;
    // Page 3
    QLineEdit* EditVeranstalter = nullptr;
    QLineEdit* EditAusrichter = nullptr;
    QLineEdit* EditAusrName = nullptr;
    QLineEdit* EditAusrStrasse = nullptr;
    QLineEdit* EditAusrPLZ = nullptr;
    QLineEdit* EditAusrOrt = nullptr;
    QComboBox* EditAusrLand = nullptr;
    QLineEdit* EditAusrTelefon = nullptr;
    QLineEdit* EditAusrFax = nullptr;
    QLineEdit* EditAusreMail = nullptr;
    QGroupBox* Gruppe_Ansprechpartner_reset = nullptr;
    QPushButton* Schalter_Ansprechpartner_reset = nullptr;
    // Page 4
    QLineEdit* EditIBAN = nullptr;
    QLineEdit* EditBIC = nullptr;
    QLineEdit* EditKontoinhaber = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QGroupBox* Gruppe_Konto_reset = nullptr;
    QPushButton* Schalter_Konto_reset = nullptr;
    // Page 5
    QLabel* LabelStichtag = nullptr;
    QScrollArea* ScrollBox1 = nullptr;
    std::array<QFrame*, kStartLimitZeilen> JgGruppe{};
    std::array<ui::Wertfeld*, kStartLimitZeilen> EditAeltester{};
    std::array<ui::Wertfeld*, kStartLimitZeilen> EditJuengster{};
    std::array<QFrame*, kStartLimitZeilen> AbschnittGruppe{};
    std::array<QSpinBox*, kStartLimitZeilen> SpinVonAbschnitt{};
    std::array<QSpinBox*, kStartLimitZeilen> SpinBisAbschnitt{};
    std::array<QSpinBox*, kStartLimitZeilen> SpinMaxEinzel{};
    std::array<QSpinBox*, kStartLimitZeilen> SpinMaxStaffel{};
    std::array<QSpinBox*, kStartLimitZeilen> SpinMaxGesamt{};
    // Page 6
    QRadioButton* RadioENMOffiziell = nullptr;
    QRadioButton* RadioENMNichtOffiziell = nullptr;
    QCheckBox* CheckNegativeENMBegrenzung = nullptr;
    QLabel* LabelNegENM = nullptr;
    QCheckBox* CheckENMZeit = nullptr;
    QCheckBox* CheckENMDisqu = nullptr;
    QCheckBox* CheckENMnaSt = nullptr;
    QCheckBox* CheckENMAufgabe = nullptr;
    QCheckBox* CheckENMAbmeldungGlobal = nullptr;
    QCheckBox* CheckENMAbmeldungEinzel = nullptr;
    // Page 7
    QPushButton* Schalter_Homepage_einrichten = nullptr;
    QLineEdit* E_Host = nullptr;
    QLineEdit* E_User = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QLineEdit* E_Passwort = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    ui::Wertfeld* E_Port = nullptr;
    QLineEdit* E_Verzeichnis = nullptr;
    QRadioButton* ftp = nullptr;
    QRadioButton* sftp = nullptr;
    QRadioButton* ftps = nullptr;
    QCheckBox* CheckFtpImHintergrund = nullptr;
    QLabel* StatikOrdner2 = nullptr;
    QLineEdit* E_lokales_Stammverzeichnis = nullptr;
    QGroupBox* Gruppe_ftp_reset = nullptr;
    QPushButton* Schalter_ftp_reset = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    // The pages, each built in the file of its page group.
    void baueSeiteTitel();
    void baueSeiteBad();
    void baueSeiteZusaetze();
    void baueSeiteAusrichter();
    void baueSeiteMeldegeld();
    void baueSeiteBegrenzungen();
    void baueSeiteENM();
    void baueSeiteHomepage();

    DialogModus modus() const { return DialogModus(KorrekturArt); }
    void waehleSeite(int seite);
    void TabbedNotebook1Click(int seite);
    void fehlerImFeld(const QString& text, int seite, QWidget* feld);
    void setzeFarbe(QWidget* w, int stufe);
    void fensterfarbe(QWidget* w);
    void setzeOptWerte(const VeranstaltungOptWerte& w);
    void setzeFtpZugang(const FtpZugang& z);
    void ladeVergleich();
    bool pruefeUndUebernehme();
    void uebernimmStartLimitZeilen(const StartLimitZeilen& zeilen);
    // The start limit rows as read when shown: the save goes only over them.
    StartLimitZeilen startLimitsGelesen_{};
    QString ibanText() const;
    int zeileVon(QWidget* w, const std::array<QFrame*, kStartLimitZeilen>& gruppen) const;
    void fokusGewechselt(QWidget* alt, QWidget* neu);

    // Field handlers.
    void EditOrdnerEnter();
    // The fields with entering and leaving steps, and their installation.
    QList<QLineEdit*> schrittfelder() const;
    void deklariereFelder();
    // False when the address was refused (its message has been shown).
    bool EditAusreMailExit();
    void verzeichnisExit(QLineEdit* feld);
    void SpinBahnenChange();
    void SpinTemperaturChange();
    void CheckFreiwasserClick();
    void CheckDBSClick();
    void BitBtn1Click();

    ProgramContext& ctx_;
    StandardVergleichswerte vergleich_;
    bool aktiv_ = false;
    bool seiteProgrammiert_ = false;
    bool imHandler_ = false;
    bool ordnerAngelegt_ = false;
    // The folder name last proposed from the title: a text the user typed is not replaced.
    QString ordnerVorschlag_;
};

// Meet creation with this dialog: the meet list dialog sets the list hooks.
class DialogAnlegenUmgebung : public AnlegenUmgebung {
public:
    explicit DialogAnlegenUmgebung(TNeueVeranstaltung& dialog) : dialog_(dialog) {}

    std::function<bool(const QString&)> zeileHinzufuegen;
    std::function<void()> zeileEntfernen;
    std::function<void(const QString&)> markiere;
    // Team competition set-up; unset: the note that it is not available yet.
    std::function<bool(const QString&)> dms;

    bool zeigeDialog(NeuVorbelegung& v) override;
    bool listenzeileHinzufuegen(const QString& zeile) override;
    void listenzeileEntfernen() override;
    bool dmsEinrichten(const QString& meetFolder) override;
    void markiereVeranstaltung(const QString& ordner) override;
    void warteCursor(bool an) override;

private:
    TNeueVeranstaltung& dialog_;
};

// Entry point for the main window: creates a meet with the meet data dialog.
// Returns the new folder name (empty when nothing was created).
QString NeueVeranstaltungAnlegen(ProgramContext& ctx, QWidget* parent = nullptr);

} // namespace wellar::meet
