// Dialog "Standardeinstellungen": the program's standard settings (VERAN/Standard.dat
// and Standard.da3 of the data folder) and the FTP defaults (VERAN/ftp.std) on
// eleven pages. OK checks the standard club and, with full access, writes the
// three files; a failed write keeps the dialog open. Without full access only
// page "allgemein" can be used and nothing is written.
#pragma once

#include "wertfeld.h"

#include "ftpdaten.h"
#include "standardmaske.h"

#include <QDialog>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QToolButton;

namespace wellar {
struct ProgramContext;
}

namespace wellar::meet {

// What the dialog asks of the desktop; tests replace the members.
struct StandardeinstellungenQuellen {
    // Picture file dialog: the chosen file, empty when cancelled.
    std::function<QString(QWidget*, const QString& startDatei)> bildWaehlen;
    // Colour dialog: the chosen colour, nothing when cancelled.
    std::function<std::optional<QColor>(QWidget*, const QColor&)> farbeWaehlen;
};
StandardeinstellungenQuellen& standardeinstellungenQuellen();

class TStandardeinstellungen : public QDialog {
    Q_OBJECT
public:
    explicit TStandardeinstellungen(ProgramContext& ctx, QWidget* parent = nullptr);

    // Lower sheet margin of the open meet (columns 617-618); without a meet the
    // file's value is kept.
    std::optional<int> offenerBlattrand;
    // Where an earlier version kept this user's FTP password (read while ftp.std
    // holds none).
    FtpPasswortSpeicher passwortSpeicher;
    // The password of ftp.std as loaded: while it is unchanged, OK keeps the one the
    // file holds by then.
    std::optional<QString> geladenesFtpPasswort;
    // The dialog may close (set by a passing OK and by Abbruch).
    bool AusgangOK = false;

    void Scalieren();
    void FormActivate();
    void OKBtnClick();
    void CancelBtnClick();
    void HelpBtnClick();

    // Controls <-> values.
    // What the dialog shows, as its fields let it be taken; none when one refused its text.
    std::optional<StandardMaske> maske();
    void setzeMaske(const StandardMaske& m);

    // Checks and pickers.
    bool PruefeVerein();
    bool VerbandExit();
    void SchalterVerbandClick();
    void VSchluesselExit();
    void SchalterHintergrundbildClick();
    void Button1Click();
    void SetzeLabelHintergrundbild();
    void SetzeBildvorschau();
    void SchalterHTMLHintergrundClick();
    void SchalterHTMLWerbeHintergrundClick();
    void SpinUrkundenVonPlatzChange();
    void SpinUrkundenBisPlatzChange();
    void SpinMedaillenVonPlatzChange();
    void SpinMedaillenBisPlatzChange();
    void ComboNachVereinenSortiertUChange();
    void ComboNachVereinenSortiertMChange();
    void ComboStartkartenSortiertChange();
    void ComboDatensicherungenChange();
    void ComboDirektausdruckUChange();
    void SpinBahnenChange();
    void SpinDatensicherungenExit();
    void BitBtn1Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    // Phone fields: their page's country list decides the prefix.
    void deklariereFelder();

    // The stored picture path (columns 383-452).
    QString hintergrundbild() const { return bildPfad_; }
    QColor htmlFarbe() const { return htmlFarbe_; }
    QColor bannerFarbe() const { return bannerFarbe_; }

    QTabWidget* Notebook = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* HelpBtn = nullptr;
    // allgemein
    QComboBox* ComboMeldungen = nullptr;
    QLabel* LabelDatum = nullptr;
    QComboBox* ComboDatum = nullptr;
    QComboBox* ComboMenue = nullptr;
    QComboBox* ComboDatensicherungen = nullptr;
    QSpinBox* SpinDatensicherungen = nullptr;
    QLabel* LDatensicherungen = nullptr;
    QCheckBox* CheckNeuesteSicherung = nullptr;
    QPushButton* SchalterHintergrundbild = nullptr;
    QPushButton* Button1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* LabelHintergrundbild = nullptr;
    QLabel* LabelKeinBild = nullptr;
    // Halle
    QSpinBox* SpinBahnen = nullptr;
    QComboBox* ComboBahnNummerierung = nullptr;
    QComboBox* ComboBahnlaenge = nullptr;
    QComboBox* ComboZeitnahme = nullptr;
    QSpinBox* SpinTemperatur = nullptr;
    QLineEdit* EditBadName = nullptr;
    QLineEdit* EditBadStrasse = nullptr;
    QLineEdit* EditBadPLZ = nullptr;
    QLineEdit* EditBadOrt = nullptr;
    QComboBox* ComboBadLand = nullptr;
    QLineEdit* EditBadTelefon = nullptr;
    // Ausrichter
    QLineEdit* EditVeranstalter = nullptr;
    QLineEdit* EditAusrichter = nullptr;
    QLineEdit* AusrPartner = nullptr;
    QLineEdit* AusrStrasse = nullptr;
    QLineEdit* AusrPLZ = nullptr;
    QLineEdit* AusrOrt = nullptr;
    QComboBox* AusrLand = nullptr;
    QLineEdit* AusrTelefon = nullptr;
    QLineEdit* AusrFax = nullptr;
    QLineEdit* AusreMail = nullptr;
    QLabel* Label40 = nullptr;
    QLineEdit* EditKontoinhaber = nullptr;
    QLineEdit* EditIBAN = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QLineEdit* EditBIC = nullptr;
    // Verein
    QLineEdit* VBezeichnung = nullptr;
    QLineEdit* VLangname = nullptr;
    QLineEdit* VOrt = nullptr;
    QLineEdit* VSchluessel = nullptr;
    QComboBox* Verband = nullptr;
    QPushButton* SchalterVerband = nullptr;
    ui::Wertfeld* Kennziffer = nullptr;
    QComboBox* Archiv = nullptr;
    QLineEdit* Partner = nullptr;
    QLineEdit* Strasse = nullptr;
    QLineEdit* PLZ = nullptr;
    QLineEdit* Ort = nullptr;
    QComboBox* Land = nullptr;
    QLineEdit* Telefon = nullptr;
    QLineEdit* Fax = nullptr;
    QLineEdit* eMail = nullptr;
    // Ausdruck 1
    QSpinBox* SpinKopien = nullptr;
    QComboBox* ComboSGSchluessel = nullptr;
    QComboBox* ComboVornamenNachVorne = nullptr;
    QComboBox* ComboAltersklasse = nullptr;
    QSpinBox* SpinDruckPosition = nullptr;
    QSpinBox* SpinUntererRand = nullptr;
    QComboBox* ComboWkFolgeAbschnitt = nullptr;
    // Ausdruck 2
    QComboBox* ComboStartkartenformular = nullptr;
    QComboBox* ComboStartkartenLeereBahnen = nullptr;
    QComboBox* ComboStartkartenSortiert = nullptr;
    QLabel* LabelUmgekehrteReihenfolge = nullptr;
    QComboBox* ComboStartkartenUmgekehrteReihenfolge = nullptr;
    QComboBox* ComboLaufanzahl = nullptr;
    QComboBox* ComboUhrzeit = nullptr;
    QComboBox* ComboLauf2Fuellen = nullptr;
    // Ausdruck 3
    QSpinBox* SpinRanglisteBisPlatz = nullptr;
    QSpinBox* SpinRanglisteNurBeste = nullptr;
    QComboBox* ComboProtokollLAPZeiten = nullptr;
    QComboBox* ComboStaffelalter = nullptr;
    QComboBox* ComboNASTsperren = nullptr;
    QComboBox* ComboProtokollSortieren = nullptr;
    QSpinBox* SpinAnzKampfgericht = nullptr;
    QSpinBox* SpinZeitstempel = nullptr;
    QComboBox* ComboDistanzProStaffelteilnehmer = nullptr;
    // Urkunden/Medaillen
    QSpinBox* SpinUrkundenVonPlatz = nullptr;
    QSpinBox* SpinUrkundenBisPlatz = nullptr;
    QComboBox* ComboUrkundenENM = nullptr;
    QComboBox* ComboNachVereinenSortiertU = nullptr;
    QComboBox* ComboNachVereinsOrtSortiertU = nullptr;
    QComboBox* ComboDirektausdruckU = nullptr;
    QSpinBox* SpinMedaillenVonPlatz = nullptr;
    QSpinBox* SpinMedaillenBisPlatz = nullptr;
    QComboBox* ComboMedaillenENM = nullptr;
    QComboBox* ComboNachVereinenSortiertM = nullptr;
    QComboBox* ComboNachVereinsOrtSortiertM = nullptr;
    // Export
    QComboBox* ComboDatensatz = nullptr;
    QComboBox* ComboZeichensatz = nullptr;
    // HTML
    QFrame* HTMLHintergrund = nullptr;
    QPushButton* SchalterHTMLHintergrund = nullptr;
    QFrame* HTMLBannerHintergrund = nullptr;
    QPushButton* SchalterHTMLWerbeHintergrund = nullptr;
    QComboBox* ComboWerbebanner = nullptr;
    // Homepage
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

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QComboBox* landVon(QLineEdit* telefon) const;
    QString vorwahlVon(const QComboBox* land) const;
    void setzeFarbe(QFrame* form, const QColor& farbe);
    void vonPlatzChange(QSpinBox* von, QSpinBox* bis);
    void bisPlatzChange(QSpinBox* von, QSpinBox* bis);
    void setzeVerband(const QString& text);
    std::optional<FtpZugang> ftpZugang();
    void ladeFehler(const QString& meldung);

    ProgramContext& ctx_;
    StandardDateien geladen_;
    QString bildPfad_;
    QColor htmlFarbe_ = Qt::white;
    QColor bannerFarbe_ = Qt::yellow;
    bool aktiv_ = false;
};

// The command "Standardeinstellungen": shows the dialog modally.
void OpenStandardeinstellungen(ProgramContext& ctx, std::optional<int> offenerBlattrand, QWidget* parent);

} // namespace wellar::meet
