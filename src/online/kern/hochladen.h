// Upload of local files to the meet's web server by FTP, FTPS (explicit TLS,
// certificate and host checked) or SFTP (password login, host key checked against
// this user's known_hosts), one connection for all files of a run.
//
// The target folder on the server must exist: it is entered first and never
// created. Files below the local root folder keep their sub-folders under it
// (missing ones are made); all other files go straight into the target folder.
// A target beginning with '/' is absolute, any other lies below the login folder.
// The first file that fails ends the run; files sent before it stay.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace wellar::online {

enum class Protokoll { Ftp, Ftps, Sftp };

// Line 5 of the upload settings: "SFTP", "FTPS" (any case), anything else FTP.
Protokoll protokollAusText(const QString& text);
QString protokollText(Protokoll p);

struct Zugang {
    QString host;
    QString benutzer;
    QString passwort;
    QString port;          // as typed; not a number counts as 0 (the protocol's default)
    QString verzeichnis;   // target folder; empty or " " = the login folder
    Protokoll protokoll = Protokoll::Ftp;
};

// The answer to a host key that this user's known_hosts does not hold yet.
using HostschluesselFrage = std::function<bool(const QString& host, const QString& fingerabdruck)>;

struct Hochladeoptionen {
    // Full path of the local root folder (the meet's Export/<local root>).
    QString lokalerStamm;
    // Before each file: its position (1-based) and the number of files.
    std::function<void(int nr, int anzahl)> fortschritt;
    // Called now and then while a transfer runs, so that windows keep painting.
    std::function<void()> nachrichten;
    // Unknown SFTP host key: "Ja" keeps it; without a question the upload fails.
    HostschluesselFrage neuerHostschluessel;
    // known_hosts of this user (standardKnownHosts() by default).
    QString knownHosts;
    // Certificates to trust for FTPS; empty = the system's.
    QString zertifikate;
    // Seconds without progress after which a transfer is given up.
    int zeitlimit = 60;
};

enum class Fehlerart { Keiner, Login, Zielverzeichnis, Zertifikat, Hostschluessel, Datei, Uebertragung };

struct Ergebnis {
    Fehlerart art = Fehlerart::Keiner;
    QString meldung;   // German, for the user
    int gesendet = 0;  // files stored
    bool ok() const { return art == Fehlerart::Keiner; }
};

inline const QString kLoginFehlgeschlagen = QStringLiteral("Login\n\nfehlgeschlagen !");
inline const QString kZielverzeichnisFehlgeschlagen = QStringLiteral("Wechsel ins\nZiel-Verzeichnis\n\nfehlgeschlagen !");

// $XDG_CONFIG_HOME/wellar/known_hosts.
QString standardKnownHosts();

// The remote sub-folder of `datei` ('/'-separated, no leading or trailing '/'):
// its folder below `lokalerStamm` (compared without regard to case), else empty.
QString RelativerUnterordner(const QString& datei, const QString& lokalerStamm);

// The text files that FTP sends in ASCII mode: .TXT, .CSV, .HTM, .HTML in any case.
bool alsText(const QString& datei);

// Uploads `dateien` in order. Never throws.
Ergebnis ladeHoch(const Zugang& zugang, const QStringList& dateien, const Hochladeoptionen& optionen);

// The question shown for an unknown host key.
QString hostschluesselFrage(const QString& host, const QString& fingerabdruck);

} // namespace wellar::online
