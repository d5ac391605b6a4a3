// File and folder names of the meet and data folders.
//
// Meet folders travel between machines, so a file may exist as "WKTITEL.DAT" where
// the program asks for "WkTitel.Dat". Every lookup tries the name as given, then a
// case-insensitive match in its folder; a file that exists nowhere keeps the
// canonical spelling, so new files get the canonical name.
#pragma once

#include "sperrdateien.h"

#include <QString>
#include <QStringList>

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
// Record files of the subsystems' own data in the meet folder.
inline const QString OffsetsDat = QStringLiteral("Offsets.dat");
inline const QString StartLimitsDat = QStringLiteral("StartLimits.DAT");
inline const QString SiegerehrungDat = QStringLiteral("Siegerehrung.dat");
inline const QString MeldlistAK = QStringLiteral("Meldlist.AK");
inline const QString PflichtteilnehmerDat = QStringLiteral("Pflichtteilnehmer.dat");
inline const QString RangProfDat = QStringLiteral("RangProf.Dat");
inline const QString RangProfilgruppenDat = QStringLiteral("Rang_Profilgruppen.dat");
inline const QString SpiegelProfileDat = QStringLiteral("SpiegelProfile.dat");
inline const QString SpiegelProfilgruppenDat = QStringLiteral("Spiegel_Profilgruppen.dat");
inline const QString RanglistSto = QStringLiteral("Ranglist.STO");
inline const QString RankingErr = QStringLiteral("Ranking.Err");
inline const QString VerwendungszweckDat = QStringLiteral("Verwendungszweck.dat");
inline const QString MeldeschlussDat = QStringLiteral("Meldeschluss.dat");
inline const QString MeldAdrDat = QStringLiteral("Meld_Adr.Dat");
inline const QString KariAnzahlDat = QStringLiteral("Kari_Anzahl.dat");
inline const QString DruckplanungDat = QStringLiteral("Druckplanung.dat");
inline const QString DruckGrafikseitenDat = QStringLiteral("DruckGrafikseiten.dat");
inline const QString NamenSav = QStringLiteral("Namen.SAV");
inline const QString UrkundenformateDat = QStringLiteral("Urkundenformate.dat");
inline const QString MedaillenformateDat = QStringLiteral("Medaillenformate.dat");
} // namespace dateien

// Kind words of numbered files that are no event's: the judges panel and its remarks
// of section NNN, age-related points table NNN (1 to 5), and the special texts of the
// lists ("SD" + list + place; the event order's section texts by section).
namespace nrdateien {
inline const QString Kari = QStringLiteral("Kari.");
inline const QString KariBem = QStringLiteral("KariBem.");
inline const QString PktAlter = QStringLiteral("PktAlter.");
inline const QString SondertextAbschnitt = QStringLiteral("SDWKABSCHN.");
// The special texts before, at the start of and after an event's part of a list:
// "SD" + ME, ST, PR or WK + VOR., ANF. or NACH.
QStringList sondertextArten();
} // namespace nrdateien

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
