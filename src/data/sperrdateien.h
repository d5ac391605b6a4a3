// Lock and marker files: what a station keeps in the meet's TEMP folder while it works
// and removes when it is done ("Temp. Dateien löschen" removes what a stopped station
// left). Every kind is named here, and its makers take their file names from here.
// Whatever goes into a backup or comes back from one leaves every kind out, and the work
// files beside them (istSitzungsdatei): a restored meet is one that no station works in,
// its meet lock free to take and its heats free.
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
// lock or marker file of any kind.
bool istSperrOderMarkerdatei(const QString& relName);

// Whether `relName` is a file of a running session: any file directly in TEMP (any
// letter case, hidden ones too). Besides the locks and markers above these are the work
// files a station keeps there beside them while it works (the judges' work copy
// "Kari.001.C003", the copies of a move of entries, a heat's "W001L002.STF" …). The
// meet lock counts every such file as a station at work, so none belongs to a meet that
// no station works in: they go into no backup and come back from none. The folders
// below TEMP ("TEMP/Transfer") are the meet's own. So is, wherever it lies, the work file
// of a record file a station is making (istAnlagedatei, dateianlage.h).
bool istSitzungsdatei(const QString& relName);

} // namespace wellar
