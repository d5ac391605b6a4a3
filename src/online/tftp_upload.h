// Tftp_Upload "ftp-Upload": uploads a list of files by FTP, FTPS or SFTP and keeps
// the meet's upload settings while the program runs. Created once at start-up and
// reused for every upload; StartFtpUpload drives it.
#pragma once

#include "hochladen.h"

#include <QDialog>
#include <QStringList>

#include <functional>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace wellar {

// Where the dialog finds and keeps the upload settings (the main window's
// `ftpdaten` and its background switch).
struct FtpUmgebung {
    // Settings taken over after a successful upload or in settings-only mode; the
    // second argument is the background switch (its menu item becomes usable).
    std::function<void(const QStringList& ftpdaten, bool hintergrund)> uebernehmen;
    // The open meet's Export folder (with '/'); the local root lies below it.
    std::function<QString()> exportOrdner;
    // Tests point these at their own files; empty = this user's defaults.
    QString knownHosts;
    QString zertifikate;
};

class Tftp_Upload : public QDialog {
    Q_OBJECT
public:
    explicit Tftp_Upload(QWidget* parent = nullptr);
    void Scalieren();

    FtpUmgebung umgebung;

    // The one driver (the main window's StartFtpUpload): fills the controls from
    // `ftpdaten`, then shows the dialog, uploads at once in the background, or does
    // nothing for an empty list.
    using Verlaufsanzeige = std::function<void(int position, int anzahl)>;
    void starte(const QStringList& ftpdaten, bool hintergrund, const QStringList& dateien, bool nurDaten,
                bool okMeldungPflicht, Verlaufsanzeige verlauf);

    void DatenSetzen(const QStringList& ftpdaten, bool hintergrund);
    // The controls as settings lines 0 to 6.
    QStringList UebernehmeFtpDaten() const;
    void SetzeSchalterOK();
    void SchalterOKClick();
    void SchalterAbbruchClick();

    QLineEdit* E_Host = nullptr;
    QLineEdit* E_User = nullptr;
    QLineEdit* E_Passwort = nullptr;
    QLineEdit* E_Port = nullptr;
    QLineEdit* E_Verzeichnis = nullptr;
    QLineEdit* E_lokales_Stammverzeichnis = nullptr;
    QRadioButton* ftp = nullptr;
    QRadioButton* ftps = nullptr;
    QRadioButton* sftp = nullptr;
    QCheckBox* CheckFtpImHintergrund = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QProgressBar* Gauge1 = nullptr;
    QGroupBox* GruppeOK = nullptr;
    QPushButton* SchalterOK = nullptr;
    QPushButton* SchalterAbbruch = nullptr;

    QStringList ftpListe;
    bool ftpFehler = false;
    bool nurDaten = false;
    bool OKMeldungPflicht = false;
    Verlaufsanzeige Verlauf;

    // Background switch as DatenSetzen found it.
    bool hintergrund() const { return hintergrund_; }

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    bool hintergrund_ = false;
    bool laeuft_ = false;
};

} // namespace wellar
