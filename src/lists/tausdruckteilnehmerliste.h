// TAusdruckTeilnehmerliste ("Ausdruck der Teilnehmerliste"): per chosen club the
// participant list or entry confirmation, printed (one job per club) or written as
// text, CSV, XLSX or HTML files. OK runs the output and leaves the dialog open.
#pragma once

#include "meldegeld.h"
#include "teilnehmerlistenoptionen.h"
#include "teilnehmerlistenregeln.h"

#include <QDialog>

#include <functional>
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

class Druckauftraege;
class Meet;
class TTabListBox;
struct Vereinssatz;

class TAusdruckTeilnehmerliste : public QDialog {
    Q_OBJECT
public:
    // Without print jobs (`auftraege` nullptr) the printer mode says it is not available.
    TAusdruckTeilnehmerliste(Meet& meet, Druckauftraege* auftraege, QWidget* parent = nullptr);
    void Scalieren();

    // Set by the command before the dialog is shown.
    bool AusgabeAufDrucker = true;
    // The entry confirmation is preselected (its caption is painted red).
    void setzeBestaetigungVorgewaehlt(bool an);
    // The homepage collection runs the export.
    bool homepage = false;

    // ---- hooks of later subsystems; unset, their part says so or stays off ----
    // The entry fee dialog TMeldegeldDialog: true on OK. Unset: the fees stand as stored.
    std::function<bool(QWidget*)> meldegeldDialog;
    // MailsVersenden (pdf, html, the chosen clubs' lines). Unset: " Versand via E-Mail" disabled.
    std::function<void(bool, bool, const QStringList&)> mailsVersenden;
    // The upload of the written pages. Unset: " FTP-Upload" disabled.
    std::function<void(const QStringList&)> StartFtpUpload;
    // The save dialog (suggested path, filter) -> chosen path, empty when cancelled.
    std::function<QString(const QString&, const QString&)> speichernDialog;
    // The payment reference and the deadline dialog (defaults: TVerwendungszweck_Dlg, TFrist).
    std::function<std::optional<QString>(const Vereinssatz&)> verwendungszweckDialog;
    std::function<bool(QString& datum, QString& uhrzeit)> fristDialog;

    // ---- state of the run ----
    TeilnehmerlistenOptionen optionen() const;
    MeldegeldSumme summe;
    QStringList FTPListe;
    QStringList ausgewaehlteVereine;
    // Club record numbers of the selected lines, in list order.
    std::vector<int> gewaehlteVereine() const;

    void FormActivate();
    void SchalterOKClick();
    void wendeRegelnAn(bool dateiartGewaehlt = false);
    void SetzeAuswahlAnzeige();
    void SpinAbschnittClick(int schritt);
    void SchalterVormerkungenClick();

    Meet& meet() const { return *meet_; }

    // Controls (object names as the form has them).
    QComboBox *vonWK = nullptr, *bisWK = nullptr;
    QRadioButton *RadioName = nullptr, *RadioNameMeldebogen = nullptr, *RadioNameExceptions = nullptr,
                 *RadioMelde = nullptr, *RadioME = nullptr, *RadioMeldebogen = nullptr, *RadioBestaetigung = nullptr,
                 *RadioST = nullptr, *RadioPro = nullptr, *RadioProVerein = nullptr;
    QRadioButton *RadioSortiertName = nullptr, *RadioSortiertJahrgang = nullptr;
    QCheckBox *CheckStaffelteilnehmer = nullptr, *CheckUhrzeit = nullptr, *CheckStartnummern = nullptr,
              *CheckZeiten = nullptr, *CheckPunkte = nullptr, *CheckHandicaps = nullptr, *CheckRangSchluessel = nullptr,
              *CheckGeschlecht = nullptr, *CheckAltersklasse = nullptr, *AlleNamen = nullptr, *CheckWkNr = nullptr,
              *CheckMeldezeit = nullptr, *Check_Abmeldung_streichen = nullptr, *CheckAbmeldung = nullptr,
              *CheckUrkunden = nullptr, *CheckEMail = nullptr, *Check_Vormerkung = nullptr, *Check_Endlauf = nullptr,
              *Check_Abmeldungen = nullptr, *CheckFTP = nullptr, *VarudEVAVidozed = nullptr;
    QSpinBox *SpinHandicap = nullptr, *maxUrkunden = nullptr, *Kopien = nullptr;
    QLineEdit* EUrkunden = nullptr;
    // The certificate path as shown or last written: only a change of it is written.
    QString urkundenLinkGelesen_;
    QRadioButton *RadioTXT = nullptr, *RadioHTML = nullptr, *RadioCSV = nullptr, *RadioExcel = nullptr;
    QRadioButton *RadioAnsi = nullptr, *RadioASCII437 = nullptr, *RadioASCII850 = nullptr;
    QGroupBox *GruppeDrucker = nullptr, *GruppeDateiArt = nullptr, *GruppeZeichensatz = nullptr, *GruppeHTML = nullptr,
              *GruppeOK = nullptr, *GruppeWK = nullptr, *GruppeVereine = nullptr;
    QLabel *Label_nicht_zaehlen = nullptr, *Ausgewaehlt = nullptr, *LabelAnonym = nullptr, *Druckername = nullptr;
    TTabListBox* Vereinsliste = nullptr;
    QPushButton *SchalterOK = nullptr, *SchalterAbbruch = nullptr, *HelpBtn = nullptr, *SchalterAlle = nullptr,
                *SchalterKeine = nullptr, *SchalterInvertieren = nullptr, *SchalterVormerkungen = nullptr;

private:
    Listenvariante variante() const;
    Dateiart dateiart() const;
    void setzeVariante(Listenvariante v);
    void setzeDateiart(Dateiart a);
    bool bestaetigungRot() const;
    bool fragenNachQuelle();
    bool bestaetigungsSchritte();
    // False when the save dialog was cancelled or a file could not be written.
    bool exportiere();
    void ausgeben();
    void vormerkungenLoeschen();

    Meet* meet_;
    Druckauftraege* auftraege_;
    bool regelnLaufen_ = false;
    int abschnitt_ = 0;
};

// "Die Datei\n<folder>\n<name>\nwurde erfolgreich angelegt !"
QString DateiAngelegtHinweis(const QString& pfad);
// The collective file's base name: "Teilnehmerlisten yymmdd-hhnnss".
QString SammelDateiName(const QDateTime& jetzt);

} // namespace wellar
