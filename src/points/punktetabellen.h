// Rules of the points-table editors, apart from their dialogs: monotony of place
// tables, overlap of age bands, deleting and copying bands, the text form of the
// meet's table files and the stored form of record file links.
#pragma once

#include "meet.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace wellar {

// A place table is monotone: its direction comes from the first place of 1 to 97
// with points (else place 98) and the place after it; places with 0 points are not
// compared, so a run of zeros separates parts.
bool PruefeMonotonie(const PunkteTabellenSatz& tabelle);

// True when the band [jung, alt] overlaps no band of `saetze` (record 0 and the
// band numbered `satz` itself do not take part).
bool PruefeAltersgrenzen(const std::vector<Pkt_Alter_Satz>& saetze, int satz, int jung, int alt);

// Deletes band `satz` (1 and up) of an age table, read as `gelesen` from a list loaded
// earlier: found again by its content where another station's deletion moved it; the
// following bands are renumbered 1, 2, ... and record 0 stays. The file is replaced in
// one atomic write under its lock. False when the band was changed or deleted
// meanwhile: nothing is deleted.
bool loescheAltersband(const QString& pfad, int satz, const Pkt_Alter_Satz& gelesen);

// Where the band read as `gelesen` from record `satz` stands in `saetze` now (another
// station's deletion moves it up); -1 when it was changed or deleted meanwhile.
qint64 findeAltersband(const std::vector<Pkt_Alter_Satz>& saetze, int satz, const Pkt_Alter_Satz& gelesen);

// Writes band `neu`, read as `gelesen` from record `satz` (1 and up), where that band
// stands now, numbered for that place, in one write under the file's lock. Returns
// its number, or -1 when it was changed or deleted meanwhile: nothing is written.
qint64 schreibeAltersband(const QString& pfad, int satz, const Pkt_Alter_Satz& gelesen, const Pkt_Alter_Satz& neu);

// Copies the records of table `quelle` over those of `ziel`, read as `gelesen` when the
// user chose it; records of `ziel` beyond the copied ones stay. One atomic write under
// the file's lock. False when `ziel` was changed meanwhile: nothing is written.
bool kopiereAltersTabelle(const QString& quelle, const QString& ziel, const std::vector<Pkt_Alter_Satz>& gelesen);

// The table files of the meet as rows of cells: a line splits at ";", each cell cut to
// 255 characters and trimmed; a trailing ";" gives no empty last cell.
std::vector<QStringList> leseTabellentext(const QByteArray& bytes);
// Each cell followed by ";", a row without text as an empty line, CR LF, Windows-1252.
QByteArray schreibeTabellentext(const std::vector<QStringList>& zeilen);

// Record file links of RekFiles.dat carry a 4-character prefix: the handicap slot of a
// CSV or TXT file ("3   "), the abbreviation of a LENEX file ("DR  ").
QString rekordVerweis(const QString& praefix, const QString& gespeicherterPfad);
// Splits a stored link into prefix and path; a link without prefix (":\..." ) has
// handicap slot 1.
void zerlegeRekordVerweis(const QString& satz, QString& praefix, QString& pfad);

// The first free name `stamm`_NNN.csv (001 up) in `ordner`, compared without regard
// to letter case.
QString naechsterTabellenname(const QString& ordner, const QString& stamm);

} // namespace wellar
