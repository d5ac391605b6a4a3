// TForm1, the main window of Wellar: its start-up on the first activation, its
// shutdown, the view size and the long-lived dialogs.
#pragma once

#include "context.h"
#include "meet.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QPointer>
#include <QSize>
#include <QStringList>

#include <functional>
#include <optional>

class QAction;
class QLabel;
class QMenu;

namespace wellar {

class TTitelbildschirm;
class Tftp_Upload;
class TAbortDlg;
class TFreiwasser_Laufsetzung;
class TAbfrage_Optionen;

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
    // Menus and button bar for the current state.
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
    // The view-size command: one of the six widths.
    void Ansicht1Click(int breite);
    // Rebuilds the event-order lists of the open meet.
    void SetzeListeWkFolge();

    ProgramContext& ctx() { return ctx_; }
    Meet& meet() { return meet_; }
    Starthaken& haken() { return haken_; }
    const StartOptionen& optionen() const { return optionen_; }

    bool betaUpdates() const { return betaUpdates_; }
    bool druckauftraegeSammeln() const { return druckauftraegeSammeln_; }
    bool NetzwerkPresse() const { return ctx_.netzwerkPresse; }

    Tftp_Upload* ftpUpload() const { return ftpUpload_; }
    TAbortDlg* abortDlg() const { return abortDlg_; }
    TFreiwasser_Laufsetzung* freiwasserLaufsetzung() const { return freiwasser_; }
    TAbfrage_Optionen* abfrageOptionen() const { return abfrage_; }
    TTitelbildschirm* titelbildschirm() const;

    QLabel* Image1 = nullptr;
    QLabel* LabelDatenpruefung = nullptr;
    QLabel* LabelZeitmessanlage = nullptr;
    QLabel* Label_BetaUpdates = nullptr;
    QLabel* LabelJubilaeum = nullptr;
    QLabel* LabelAnonym = nullptr;
    QLabel* Sicherung_Tage = nullptr;
    QMenu* Ansicht1 = nullptr;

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
    void aktivierungPruefen();
    Startergebnis starte();
    void beende(const QString& meldung = QString());
    [[noreturn]] void beendeMit(const QString& meldung, bool sound);
    void schliesseTitel();
    void warteBis(const QElapsedTimer& seit, qint64 ms);
    qint64 wartezeit(qint64 ms) const;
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
    bool druckauftraegeSammeln_ = false;
    bool cursorGesetzt_ = false;

    QPointer<TTitelbildschirm> titel_;
    QElapsedTimer titelStart_;
    Tftp_Upload* ftpUpload_ = nullptr;
    TAbortDlg* abortDlg_ = nullptr;
    TFreiwasser_Laufsetzung* freiwasser_ = nullptr;
    TAbfrage_Optionen* abfrage_ = nullptr;

    // Width the controls are currently scaled to.
    int steuerelementBreite_ = 640;
    QList<QAction*> ansichtAktionen_;
};

} // namespace wellar
