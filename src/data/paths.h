// File and folder names of the meet and data folders.
//
// Meet folders travel between machines, so a file may exist as "WKTITEL.DAT" where
// the program asks for "WkTitel.Dat". Every lookup tries the name as given, then a
// case-insensitive match in its folder; a file that exists nowhere keeps the
// canonical spelling, so new files get the canonical name.
#pragma once

#include "sperrdateien.h"

#include <QString>

namespace wellar {

// Resolves `path` ('/'-separated, absolute or relative) component by component.
QString resolvePath(const QString& path);

// Joins a folder and a relative name with exactly one '/'. Backslashes in `name`
// (names as the meet files spell them) become '/'.
QString joinPath(const QString& folder, const QString& name);

// The folder with a trailing '/'.
QString withSlash(const QString& folder);

// Creates the folder (and its parents) unless a case-insensitive match exists.
// Returns the path of the folder that exists afterwards, or an empty string.
QString ensureFolder(const QString& path);

// Replaces `path` with `bytes` atomically: a complete copy is written beside it and
// renamed over the old file. Returns false (and leaves the old file) on failure.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// True when `candidate` lies inside `folder` (after resolving "." and ".." parts).
bool isInsideFolder(const QString& folder, const QString& candidate);

// Canonical names of the meet-level files.
namespace dateien {
inline const QString VeranstTit = QStringLiteral("Veranst.Tit");
inline const QString VeranstOpt = QStringLiteral("Veranst.Opt");
inline const QString WertungDat = QStringLiteral("Wertung.Dat");
inline const QString WkTitelDat = QStringLiteral("WkTitel.Dat");
inline const QString AbschnittDat = QStringLiteral("Abschnitt.Dat");
inline const QString AbschnittEnde = QStringLiteral("Abschnit.End");
inline const QString VereineDat = QStringLiteral("Vereine.Dat");
inline const QString NamenDat = QStringLiteral("Namen.DAT");
inline const QString Namen2Dat = QStringLiteral("Namen2.dat");
inline const QString TrainerDat = QStringLiteral("Trainer.dat");
inline const QString PktTabelDat = QStringLiteral("PktTabel.DAT");
inline const QString WerbeDat = QStringLiteral("Werbe.Dat");
inline const QString RangWertDat = QStringLiteral("RangWert.Dat");
inline const QString ClSperre = QStringLiteral("TEMP/") + sperrdateien::Meetsperre;
inline const QString MeldGeldDat = QStringLiteral("MeldGeld.DAT");
inline const QString PrSperre = QStringLiteral("PRSPERRE");
inline const QString MEStartDat = QStringLiteral("ME-Start.Dat");
inline const QString SchadenKla = QStringLiteral("Schaden.Kla");
inline const QString KariDat = QStringLiteral("Kari.dat");
inline const QString KariPosDat = QStringLiteral("KariPos.dat");
inline const QString ZZeitenDat = QStringLiteral("Z-Zeiten.dat");
inline const QString SiegerTit = QStringLiteral("Sieger.tit");
inline const QString MEPixelDat = QStringLiteral("ME-Pixel.Dat");
inline const QString PRPixelDat = QStringLiteral("PR-Pixel.Dat");
inline const QString ENMZeitenDat = QStringLiteral("ENM-Zeiten.dat");
inline const QString HandicapPkt = QStringLiteral("Handicap.pkt");
inline const QString SonstigePkt = QStringLiteral("Sonstige.pkt");
inline const QString RekFilesDat = QStringLiteral("RekFiles.dat");
inline const QString StartNrDat = QStringLiteral("Start_Nr.dat");
inline const QString MeldezeitGrenzenDat = QStringLiteral("MeldezeitGrenzen.dat");
inline const QString Temp = QStringLiteral("TEMP");
} // namespace dateien

// Kind words of the per-event files; the file name is kind word + three digits.
namespace wkdateien {
inline const QString Meldung = QStringLiteral("Meldung.");
inline const QString Staffel = QStringLiteral("Staffel.");
inline const QString Meldlist = QStringLiteral("Meldlist.");
inline const QString Meldeerg = QStringLiteral("Meldeerg.");
inline const QString Protokol = QStringLiteral("Protokol.");
inline const QString Meldtext = QStringLiteral("Meldtext.");
inline const QString MeldungN = QStringLiteral("MeldungN.");
inline const QString TestProt = QStringLiteral("TestProt.");
} // namespace wkdateien

// n written right-aligned in three places, blanks turned into '0' ("007", "112").
QString dreistellig(int n);

} // namespace wellar
