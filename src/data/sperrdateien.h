// Lock and marker files: what a station keeps in the meet's TEMP folder while it works
// and removes when it is done ("Temp. Dateien löschen" removes what a stopped station
// left). Every kind is named here, and its makers take their file names from here.
// Whatever goes into a backup or comes back from one leaves every kind out: a restored
// meet is one that no station works in, its meet lock free to take and its heats free.
#pragma once

#include <QString>

#include <vector>

namespace wellar {

namespace sperrdateien {

// The meet lock of a critical command (sperren.h).
inline const QString Meetsperre = QStringLiteral("CLSPERRE");
// A station's marker while it runs an ordinary command: "Client.007" (sperren.h).
QString clientmarker(int nummer);
// The lock of an open heat of the times entry or of an entry correction, and its work
// files (laufsperre.h): base name "W001L002" (lane by lane "W001B004") and "STF", "OAD"
// or "OPT".
QString laufdatei(const QString& basis, const QString& endung);
// The sort locks of the entry list and of the protocol.
inline const QString SortierungMeldeliste = QStringLiteral("SORTME.TMP");
inline const QString SortierungProtokoll = QStringLiteral("SORTPROT.TMP");
// The special-text editor's lock, holding its station's client number, and the name a
// leftover lock is moved aside under before it goes: "SDSPERRE.007".
inline const QString Sondertexte = QStringLiteral("SDSPERRE");
QString sondertextsperreBeiseite(int client);
// The lock of the victory ceremony file.
inline const QString Siegerehrung = QStringLiteral("Siegerehrung.lck");

} // namespace sperrdateien

// One kind of them: what it is, the names of TEMP it covers (a regular expression of
// the whole name, any letter case) and a name its maker gives.
struct Sperrdateiart {
    QString was;
    QString muster;
    QString beispiel;
};
const std::vector<Sperrdateiart>& sperrdateiarten();

// Whether `relName` (relative to the meet folder, "TEMP/CLSPERRE", '\' or '/') is a
// lock or marker file of any kind. Such files belong to a running session: they go into
// no archive and come back from none.
bool istSperrOderMarkerdatei(const QString& relName);

} // namespace wellar
