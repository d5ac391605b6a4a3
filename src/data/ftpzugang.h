// FTP access files: ftp.ini in each meet folder (the access of that meet) and
// VERAN/ftp.std of the data folder (the program-wide default).
//
// Both are Windows-1252 text files of eight CR LF lines:
//   1  host, user, password and target folder, each padded to 80 characters and
//      interleaved into one line of 320 characters (older files: 4 x 50 = 200)
//   2  port as typed ("21")
//   3  "FTP", "FTPS" or "SFTP"
//   4  "Background J" / "Background N"
//   5  "lokal_Dir Export\" + the local root folder below the meet's Export folder
//   6-8 empty
//
// The password is kept in line 1 of the shared file, so every workstation of the
// data folder and the heat display on the hall PC upload with it. Reading never
// rewrites a file. A writer keeps the password the file holds for the same host
// and user unless this workstation changed it, so a workstation that read the file
// before another one set its password never takes it away again. The files are
// written readable by their owner and, as far as the folder allows it, by its
// group only, never by everybody. A password that an earlier version moved out of
// a file into this user's store is read from there while the file has none.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace wellar {

inline const QString kFtpIni = QStringLiteral("ftp.ini");
inline const QString kFtpStd = QStringLiteral("ftp.std");

struct FtpZugang {
    QString host;
    QString benutzer;
    QString passwort;
    QString verzeichnis;
    QString port = QStringLiteral("21");
    bool sftp = false;
    // Explicit TLS ("FTPS" in the file; older readers take it for FTP).
    bool ftps = false;
    bool hintergrund = false;
    // Local root folder of the pages below the meet's Export folder.
    QString lokalesStammverzeichnis = QStringLiteral("Kiosk\\");
};

// Passwords of this user's accesses, keyed by kind ("ftp" for FTP/SFTP as earlier
// versions kept them, "smtp" for the mail servers), host and user. Entries of older
// files carry no kind and count as "ftp".
class FtpPasswortSpeicher {
public:
    // $XDG_CONFIG_HOME/wellar/ftp-zugang.json (or the platform's config folder).
    static QString standardDatei();

    explicit FtpPasswortSpeicher(const QString& datei = standardDatei()) : datei_(datei) {}
    const QString& datei() const { return datei_; }

    // Empty when none is kept for this host and user.
    QString passwort(const QString& host, const QString& benutzer) const;
    // Keeps the password (the file is created with mode 0600). False with the
    // reason when the file cannot be written.
    bool setzePasswort(const QString& host, const QString& benutzer, const QString& passwort,
                       QString* fehler = nullptr) const;
    // The same for another kind of access.
    QString passwortFuer(const QString& art, const QString& host, const QString& benutzer) const;
    bool setzePasswortFuer(const QString& art, const QString& host, const QString& benutzer, const QString& passwort,
                           QString* fehler = nullptr) const;

private:
    QString datei_;
};

// The interleaved access line of four values, each padded (and cut) to `breite`.
QString verwuerfeZugangszeile(const QString& host, const QString& benutzer, const QString& passwort,
                              const QString& verzeichnis, int breite = 80);
// The general form: `werte.size()` values, each padded (and cut) to `breite`;
// character k of value j goes to position n*k + j.
QString verwuerfeWerte(const QStringList& werte, int breite);
// Splits such a line (padded with blanks to n*breite) back into its n trimmed values.
QStringList entwirreWerte(const QString& zeile, int anzahl, int breite);
// Splits an access line back into its four trimmed values: a line of more than 200
// characters is read as the 320-character form, any other as the 200-character
// form; a line longer than 320 gives four empty values.
void entwirreZugangszeile(const QString& zeile, QString& host, QString& benutzer, QString& passwort,
                          QString& verzeichnis);

// The eight lines of a file for `z`, its password included.
QByteArray ftpDateiInhalt(const FtpZugang& z);

// Reads an ftp.ini / ftp.std; the file stays as it is. A missing file gives
// nothing; lines that the file lacks read as empty lines. Without a password in
// the file, the one `speicher` keeps for host and user (from an earlier version).
// Throws MeetIoError when the file exists but cannot be read.
std::optional<FtpZugang> leseFtpDatei(const QString& pfad, const FtpPasswortSpeicher& speicher = FtpPasswortSpeicher());

// Replaces the file (atomically) with `z`. `geladen`: the password as this
// workstation read it; while `z.passwort` equals it (without `geladen`: while
// `z.passwort` is empty), the password the file holds now for the same host and
// user stays. False with a German reason when the file cannot be written, and when
// its line 1 cannot be read (longer than 320 characters) and `z` holds no access values.
bool schreibeFtpDatei(const QString& pfad, const FtpZugang& z, QString* fehler = nullptr,
                      const std::optional<QString>& geladen = std::nullopt);

} // namespace wellar
