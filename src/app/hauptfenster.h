// TForm1, the main window of Wellar: its start-up on the first activation, its
// shutdown, the view size and the long-lived dialogs; its two main menus, the
// dashboard and the dispatch of every command (hauptfensterbefehle.cpp), the menu
// state (menuezustand.cpp) and the dashboard layout (dashboard.cpp).
#pragma once

#include "befehle.h"
#include "context.h"
#include "opening/datenpruefung.h"
#include "hauptfensterhelfer.h"
#include "meet.h"
#include "menues.h"
#include "opening/veranstaltungoeffnen.h"
#include "veranstaltungsauswahl.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QPointer>
#include <QSize>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QToolButton;

namespace wellar {

class TTitelbildschirm;
class Tftp_Upload;
class TAbortDlg;
class TAbfrage_Optionen;
struct Pruefzustand;

// What the start-up is told from outside.
struct StartOptionen {
    // Program folder; empty for $WELLAR_HOME or ~/.local/share/wellar.
    QString programmOrdner;
    // Resources that fill the program folder; empty to look for them, "-" for none.
    QString ressourcenOrdner;
    // Command-line parameters without the program name; only the first is read.
    QStringList argumente;
    // Percentage of the title screen's waits (1.5 s before it shows, at least 6 s on
    // screen); tests run the start-up with 0.
    int wartezeitProzent = 100;
    // Screen size for the view choice and the window's place; empty for the screen's.
    std::optional<QSize> bildschirm;
};

// Steps of the start-up that later subsystems fill in. Each does nothing until then.
struct Starthaken {
    // Data-folder dialog when the last data folder lay on a network drive.
    std::function<void()> datenordnerDialog;
    // Menus and button bar for the current state (EinstellungMenue by default).
    std::function<void()> einstellungMenue;
    // Remembered values of the results protocol printout back to their start values.
    std::function<void()> protokollWerteZuruecksetzen;
    // Weekly online-update check (full access only).
    std::function<void()> onlineUpdatePruefen;
    // Offer to delete old backups (full access, "Sicherung Tage" not 0).
    std::function<void()> alteSicherungenAnbieten;
    // The backup command that the closing question's "Ja" runs.
    std::function<void()> datensicherungErstellen;
};

// Parts of later subsystems that the commands and the menu state of the main window
// call. A command whose part is missing stays disabled.
struct Befehlshaken {
    // The automatic checks: after the commands that change entries, at opening and
    // when a check is switched on.
    DatenpruefungHooks pruefung;
    // A printer is installed (on Linux: a CUPS printer). Default: QPrinterInfo.
    std::function<bool()> druckerVorhanden;
    // The printer choice dialog; true when it was confirmed. Default: QPrintDialog.
    std::function<bool(QWidget*)> druckerAuswahl;
    // Print-job frame: a collected document has been started / end it and print it.
    std::function<bool()> gesammelterDruckauftrag;
    std::function<void()> gesammeltenDruckauftragBeenden;
    // The upload dialog: takes the files and uploads or offers them (StartFtpUpload).
    std::function<void(const FtpUebergabe&)> ftpUpload;
    // The profile dialog "Dashboard konfigurieren", shown modally.
    std::function<void(QWidget*)> dashboardDialog;
    // Before and after the meet choice: tip of the day, pruning of rotating backups.
    std::function<void()> tippDesTages;
    std::function<void(Meet&)> pruneTempBackups;
    // The meet list of the meet choice, before it is shown (its folder commands).
    std::function<void(TAuswahlVeranstaltung&)> auswahlVorbereiten;
    // Next due date of the update check ("dd.mm.yyyy"), shown in the update item.
    std::function<QString()> naechsteUpdatePruefung;
};

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(const StartOptionen& optionen = StartOptionen(), QWidget* parent = nullptr);
    ~TForm1() override;

    // Creates the four dialogs that live as long as the program, hidden.
    void erzeugeLanglebigeDialoge();

    enum class Startergebnis { Offen, Fertig, Beendet, Fehler };
    // The start-up (first activation); runs once, later calls do nothing.
    Startergebnis FormActivate();
    Startergebnis startergebnis() const { return startergebnis_; }
    // Message with which the start-up ended the program, if any.
    QString endeMeldung() const { return endeMeldung_; }

    // Closes the window after the closing question (command "Beenden").
    void Beenden1Click();
    // The view-size command: one of the six widths, or the clicked view item.
    void Ansicht1Click(int breite);
    void Ansicht1Click(QObject* sender);
    // Rebuilds the event-order lists of the open meet.
    void SetzeListeWkFolge();
    // The loaded standard settings that the window shows: main menu, backup age, background.
    void wendeStandardeinstellungenAn();

    ProgramContext& ctx() { return ctx_; }
    Meet& meet() { return meet_; }
    Starthaken& haken() { return haken_; }
    Befehlshaken& befehlshaken() { return befehlshaken_; }
    const StartOptionen& optionen() const { return optionen_; }

    bool betaUpdates() const { return betaUpdates_; }
    // "Druckaufträge sammeln" is ticked.
    bool druckauftraegeSammeln() const;
    bool NetzwerkPresse() const { return ctx_.netzwerkPresse; }

    // ---- menus and dashboard ----

    const Menuebaum& MainMenu1() const { return *menue1_; }
    const Menuebaum& MainMenu2() const { return *menue2_; }
    // The menu the window shows.
    QMenuBar* aktuellesMenue() const;
    // An item of either menu by name ("Meldungen1", "M2_Meldungen1"); nullptr if none.
    QAction* menuItem(const QString& name) const;
    QToolButton* SpeedMenu(int nr) const;
    QLabel* SpeedPos(int nr) const;

    // ---- commands ----

    using Befehl = std::function<void(QObject* sender)>;
    // Makes a command handler ("Meldungen1Click") available; its items are enabled
    // by the next menu state.
    void registriereBefehl(const QString& handler, Befehl befehl, std::function<bool()> verfuegbar = {});
    bool befehlVerfuegbar(const QString& handler) const;
    // Commands that ended with an error so far (print plans stop at one).
    int befehlsfehler() const { return befehlsfehler_; }
    // Runs a command handler with `sender`; errors end as the standard message.
    void befehl(const QString& handler, QObject* sender);
    // Runs a command in the command frame of this window (lock, window, data check).
    Befehlsausgang fuehreAus(const Befehlsart& art, const std::function<void()>& dialoge,
                             const std::function<void()>& danach = {});
    // Enables or disables the window's input (menus and controls), leaving dialogs usable.
    void fensterAktiv(bool an);

    // ---- menu state ----

    // Visibility, enabling, captions and click targets of all menu items and dashboard
    // buttons for the open meet, the workstation and the printer.
    void UpdateMenuState();
    // UpdateMenuState, then the message program item is enabled.
    void EinstellungMenue();
    // Items locked while print jobs are collected.
    void UpdateCollectJobsMenu();
    // The second menu follows the first.
    void SyncSecondMenu();
    // Places, hides by the meet's profile and compacts the dashboard buttons.
    void LayoutDashboard();
    // Loads the dashboard and warning pictures of the view size and meet kind.
    void LoadButtonGlyphs();
    // Warning images of switched-off automatic checks; mirrors the four check marks.
    void UpdateAutoCheckWarnings();
    // The main window's "Sonderwertung" mark, from the entries.
    void UpdateSpecialScoringIndicator(Meet& meet);
    // The window state the automatic entry checks read and set.
    Pruefzustand pruefzustand();

    // The data check after a command: the automatic checks while the label shows.
    void Datenpruefung(bool startnummern = false);
    // Hands written files to the upload dialog (nothing without upload settings
    // dialog; an empty list without nurDaten does nothing).
    void StartFtpUpload(const QStringList& dateien, bool nurDaten, bool okMeldungPflicht, int verlauf,
                        std::function<void(int, int)> verlaufAnzeige = {});
    // The four automatic-check switches (1 ID, 2 start count, 3 duplicate relay
    // swimmers, 4 relay names); switching one off shows its warning image.
    bool automPruefung(int n) const;
    void setzeAutomPruefung(int n, bool an);
    bool anonymModus() const;

    // ---- handlers of this window's own commands ----

    void Veranstaltung1Click(QObject* sender);
    void aktuell1Click(QObject* sender);
    void automPrfungClick(int n);
    void Druckauftrgesammeln1Click();
    void automftpStart1Click();
    void SpeedMenu27Click();
    void OpenDashboardSetup();
    void DruckerAuswahl1Click();
    void PDFDruckertreiber1Click();
    void ftpDaten1Click();
    void Handbuch1Click();
    void ExportVerzeichnis1Click(QObject* sender);
    void DokumentenVerzeichnis1Click(QObject* sender);
    void Wettkampf1Click();

    // Run-wide switches of the commands (false at start).
    bool Korrekturmodus = false;
    bool MeldungslisteSortiert = false;
    bool RanglisteViaSchalterOK = false;
    // What opening a meet leaves for the window (upload settings in `ftpdaten`).
    Hauptfensterwerte fensterwerte;

    Tftp_Upload* ftpUpload() const { return ftpUpload_; }
    TAbortDlg* abortDlg() const { return abortDlg_; }
    // The print kit and the print job frame of every printout.
    Druckauftraege& druckauftraege() { return *druck_; }
    TAbfrage_Optionen* abfrageOptionen() const { return abfrage_; }
    TTitelbildschirm* titelbildschirm() const;

    QLabel* Image1 = nullptr;
    QLabel* LabelDatenpruefung = nullptr;
    QLabel* LabelZeitmessanlage = nullptr;
    QLabel* Label_BetaUpdates = nullptr;
    QLabel* LabelJubilaeum = nullptr;
    QLabel* LabelAnonym = nullptr;
    QLabel* LabelSammeln = nullptr;
    QLabel* LabelSonderwertung = nullptr;
    QLabel* Sicherung_Tage = nullptr;
    QLabel* WarnungIDKontrolle = nullptr;
    QLabel* WarnungStartanzahl = nullptr;
    QLabel* WarnungDoppelteStaffelteilnehmer = nullptr;
    QLabel* WarnungStaffelnamen = nullptr;
    QLabel* LabelIDKontrolle = nullptr;
    QLabel* LabelStartanzahl = nullptr;
    QLabel* LabelDoppelteStaffelteilnehmer = nullptr;
    QLabel* LabelStaffelnamen = nullptr;
    QMenu* Ansicht1 = nullptr;
    QMenu* PopupMenu1 = nullptr;

signals:
    // The start-up asks the program to end (exit code 0).
    void programmEndeVerlangt();

protected:
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    struct Ende {};  // leaves the start-up after it ended the program

    void baueMenue();
    void baueDashboard();
    void registriereEigeneBefehle();
    // Standard settings, data folder and workstation passwords (einstellungsbefehle.cpp).
    void registriereEinstellungsbefehle();
    void zeigeDatenordnerDialog();
    // The backup commands and the backup steps of start-up and closing.
    void registriereSicherungsbefehle();
    void menuePunktAusgeloest(QAction* a);
    void speedButtonGeklickt(int nr);
    void wendeVerfuegbarkeitAn();
    void setzeAktiv(QAction* a, bool an);
    QAction* punkt(const char* name) const;
    void setzeButton(int nr, bool sichtbar);
    void zieleButtonsNachVeranstaltungsart(bool freiwasser);
    void ladeButtonBild(int nr, bool freiwasser);
    void PlaceDashboardButton(QToolButton* b);
    void ShiftDashboardButtonLeft(QToolButton* b);
    void ShiftDashboardButtonUp(QToolButton* b);
    void platziereDashboard(bool kompakt);
    void zentriereMarke(int nr);
    void platziereWarnungen();
    void loescheTestprotokolle();
    QObject* senderFuer(const QString& name);
    void ordnerBefehleAnhaengen(TAuswahlVeranstaltung& liste);
    void aktivierungPruefen();
    Startergebnis starte();
    void beende(const QString& meldung = QString());
    [[noreturn]] void beendeMit(const QString& meldung, bool sound);
    void schliesseTitel();
    void warteBis(const QElapsedTimer& seit, qint64 ms);
    qint64 wartezeit(qint64 ms) const;
    // The area the main window opens in: the screen's room for windows.
    QRect bildschirmBereich() const;
    QSize bildschirmGroesse() const;
    void ApplyViewSize(int breite);
    void platziereSteuerelemente();
    void zeigeHintergrund();
    bool FormClose();

    StartOptionen optionen_;
    ProgramContext ctx_;
    Meet meet_;
    Starthaken haken_;

    Startergebnis startergebnis_ = Startergebnis::Offen;
    bool startLaeuft_ = false;
    bool startFertig_ = false;
    QString endeMeldung_;
    bool betaUpdates_ = false;
    bool cursorGesetzt_ = false;
    Befehlshaken befehlshaken_;
    std::unique_ptr<Druckauftraege> druck_;
    std::unique_ptr<PdfDateiFrage> pdfFrage_;
    std::unique_ptr<Papierhinweis> papierhinweis_;

    QPointer<TTitelbildschirm> titel_;
    QElapsedTimer titelStart_;
    Tftp_Upload* ftpUpload_ = nullptr;
    TAbortDlg* abortDlg_ = nullptr;
    TAbfrage_Optionen* abfrage_ = nullptr;

    // Width the controls are currently scaled to.
    int steuerelementBreite_ = 640;

    std::unique_ptr<Menuebaum> menue1_;
    std::unique_ptr<Menuebaum> menue2_;
    QMenu* PopupLeerMenu = nullptr;
    QList<QToolButton*> speedButtons_;
    QList<QLabel*> speedPos_;
    // The command and sender a dashboard button runs (the meet kind re-targets some).
    QList<QString> buttonBefehl_;
    QList<QString> buttonSender_;
    struct Eintrag {
        Befehl befehl;
        std::function<bool()> verfuegbar;
    };
    QHash<QString, Eintrag> befehle_;
    int befehlsfehler_ = 0;
};

} // namespace wellar
