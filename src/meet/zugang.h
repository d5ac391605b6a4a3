// Workstation passwords of a network data folder.
//
// VERAN/Zugang.sav keeps its 16-byte records (password, press flag, main-station
// flag), but the password bytes stay blank: the share is readable by every
// workstation. Beside it, VERAN/Zugang.hash holds one line per record, in record
// order:
//   pbkdf2-sha256 <iterations> <salt> <key> <Presse> <SuperVisor>
// salt (16 bytes) and key (32 bytes) in Base64, the flags as 0 or 1. A record
// whose line is missing, unreadable or carries other flags never matches.
//
// The file permissions of the shared folder are the real boundary: whoever may
// write the share can change Zugang.sav or any meet file. The scopes are roles in
// the user interface of a workstation that logged in honestly.
#pragma once

#include "records.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace wellar {
struct ProgramContext;
}

namespace wellar::meet {

inline const QString kZugangSav = QStringLiteral("VERAN/Zugang.sav");
inline const QString kZugangHash = QStringLiteral("VERAN/Zugang.hash");

// Iterations of a new check value: about a tenth of a second per check.
inline constexpr int kZugangIterationen = 60000;
// Iterations used for new check values (tests lower it).
int zugangIterationen();
void setzeZugangIterationen(int n);

// The check value of one password.
struct ZugangPruefwert {
    int iterationen = 0;
    QByteArray salz;       // 16 bytes
    QByteArray schluessel; // 32 bytes
};

// PBKDF2-SHA256 over the Windows-1252 bytes of `passwort`, with a fresh salt.
ZugangPruefwert berechnePruefwert(const QString& passwort, int iterationen = zugangIterationen());
// Recomputes the key for `passwort` and compares in constant time.
bool passtZu(const ZugangPruefwert& wert, const QString& passwort);

// One line of Zugang.hash.
struct ZugangHashZeile {
    ZugangPruefwert wert;
    bool presse = false;
    bool superVisor = false;
};
QString hashZeile(const ZugangHashZeile& z);
// Nothing for a line that is not of the form above.
std::optional<ZugangHashZeile> leseHashZeile(const QString& zeile);

// Both files of a data folder (the folder that holds VERAN/).
struct Zugangsdaten {
    std::vector<ZugangSatz> saetze;
    QStringList hashZeilen;
};
// Path of Zugang.sav in `ordner` in any spelling; empty when there is none.
QString zugangsdatei(const QString& ordner);
// Something lies at Zugang.sav in `ordner` (a file, or whatever stands in its place
// and cannot be read): only when nothing does is the password list made new.
bool zugangVorhanden(const QString& ordner);
// Throws MeetIoError when Zugang.sav is missing or unreadable; a missing hash
// file reads as no lines.
Zugangsdaten leseZugangsdaten(const QString& ordner);

// A record that still carries its password in clear (written by an older version).
bool istKlartext(const ZugangSatz& s);
// The record as we write it: blank password bytes, the two flags.
ZugangSatz zugangSatz(bool presse, bool superVisor);

// One stored password: its scope and check value.
struct GespeicherterZugang {
    bool presse = false;
    bool superVisor = false;
    ZugangPruefwert wert;
};
// The stored passwords of the files; records without a usable line keep an empty
// check value (they never match) so that rewriting keeps their place.
std::vector<GespeicherterZugang> gespeicherteZugaenge(const Zugangsdaten& d);

// Replaces Zugang.hash, then Zugang.sav, each atomically. False with a German
// reason when a file cannot be written.
bool schreibeZugang(const QString& ordner, const std::vector<GespeicherterZugang>& eintraege, QString* fehler = nullptr);

// Start-up of the main station: passwords still kept in clear in its own
// Zugang.sav get their check values, and the records lose the clear text.
// Nothing is written when there is none. False with the reason on failure.
bool stelleKlartextUm(const QString& ordner, QString* fehler = nullptr);

// The scope a password grants; the later of several matching records wins.
struct Zugangspruefung {
    bool gefunden = false;
    bool presse = false;
    bool superVisor = false;
};
// Records in clear are compared in clear (constant time), the others by their
// check value. Case counts.
Zugangspruefung pruefePasswort(const Zugangsdaten& d, const QString& passwort);

// The login on a network data folder `ordner` (holding VERAN/Zugang.sav).
enum class Anmeldung { Angemeldet, NichtZugelassen, Abgebrochen, Fehler };
// `passwortAbfrage` asks for the password; nothing for a cancel.
// Angemeldet: data folder := `ordner` + "/", full access := main-station flag,
// press workstation := press flag, and the message of the scope.
// NichtZugelassen: "Sie sind nicht zugelassen !", data folder := program folder,
// the flags stay. Abgebrochen: data folder := program folder.
// Fehler (no or unreadable Zugang.sav): the error is shown, nothing changes.
Anmeldung DatenordnerAnmeldung(ProgramContext& ctx, const QString& ordner,
                               const std::function<std::optional<QString>()>& passwortAbfrage);

} // namespace wellar::meet
