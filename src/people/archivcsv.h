// CSV exchange of the archives (ARCHIV/SERVICE/<base>.csv) and the name import of
// the swimmer selection.
//
// The files are Windows-1252 text with CR LF, a fixed header line and ';' after
// every field. A value holding ';', '"' or a line break is written in double quotes
// (a quote doubled) and read back whole; everything else stays unquoted as before.
// Reading takes UTF-8 or Windows-1252 files.
#pragma once

#include "aktivenarchiv.h"
#include "records.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace wellar {

struct ProgramContext;
class Meet;

enum class Archivart;

inline const QString kKopfSchwimmerarchiv = QStringLiteral(
    "Familienname (max. 20);Vorname (max. 20);WKPass (max. 20);Jahrgang (4stellig);"
    "Geschlecht (\"M\"ännlich / \"W\"eiblich / \"S\"taffel);");
inline const QString kKopfVereinsarchiv = QStringLiteral(
    "Vereins-Kurzname (max. 20);Vereins-Langname (max. 50);Vereinsort (max. 20);Vereins-ID (4stellig);"
    "Landesverband (max. 35);Schwimmer-Archivname (max. 20);");
inline const QString kKopfKampfrichterarchiv = QStringLiteral(
    "Kampfrichtername (max. 30);Vereins-ID (4stellig);Lizenz (\"1\" / \"2\" / \"3\");Bemerkung1 (max. 80);"
    "Bemerkung2 (max. 80);Bemerkung3 (max. 80);Bemerkung4 (max. 80);Bemerkung5 (max. 80);");

// ARCHIV/SERVICE/ of the data folder.
QString archivServiceOrdner(const ProgramContext& ctx);
// ARCHIV/SERVICE/<basis>.csv; empty when the base name would lead outside the folder.
QString archivCsvPfad(const ProgramContext& ctx, const QString& basis);

// A line of fields, each followed by ';', quoted where needed.
QString csvZeileMitSemikolon(const QStringList& felder);
// The fields of a line split at ';' only. A field that begins with '"' runs to its
// closing quote ("" is one quote) and may hold ';'. `geschlossen` receives whether
// the last field was closed by a ';'.
QStringList csvSemikolonFelder(const QString& zeile, bool* geschlossen = nullptr);
// The records of a file's text: lines end at CR, LF or CR LF outside quotes.
QStringList csvSaetze(const QString& text);
// The bytes as text: UTF-8 when valid (a BOM dropped), else Windows-1252.
QString csvText(const QByteArray& bytes);

// The lines of an export: the header and the records of the kind. Judges: `eintrag`
// is the club ID item, `basis` the file's base name ("Kari1234").
QStringList archivCsvZeilen(const ProgramContext& ctx, Archivart art, const QString& eintrag, const QString& basis);

// A read archive file: the records to store and every refused line.
template <typename S>
struct ArchivCsvImport {
    bool kopfRichtig = false;
    std::vector<S> saetze;
    QStringList fehler;  // "Fehler in Zeile <n> !  <reason>"
};
ArchivCsvImport<Aktivenarchivsatz> liesSchwimmerarchivCsv(const QString& text);
// The error after a swimmer archive import that took only `uebernommen` of the file's
// `gelesen` entries (an archive holds at most kMaxArchiveintraege).
QString archivVollText(int uebernommen, int gelesen);
// `vorlage`: record 0 of the club archive, the start of every new record.
ArchivCsvImport<Vereinsarchivsatz> liesVereinsarchivCsv(const QString& text, const Vereinsarchivsatz& vorlage);

// Replaces the club archive by record 0 and `saetze` in one atomic write. Throws MeetIoError.
void ersetzeVereinsarchiv(const ProgramContext& ctx, const std::vector<Vereinsarchivsatz>& saetze);

// The name import into club `verein`: columns (1 for the first, 0 none) of family
// name, first name, year, gender and ID.
struct NamenImportSpalten {
    int familienname = 0, vorname = 0, jahrgang = 0, geschlecht = 0, id = 0;
};
struct NamenImportErgebnis {
    int uebernommen = 0;
    int doppelt = 0;
    QStringList fehler;  // "Fehler in Zeile <n> !  <reason>"
    bool voll = false;   // the person limit stopped the import
};
// Reads Namen.DAT once; appends every valid line that is not there yet (exact
// duplicates, also within the file, are skipped). Throws MeetIoError.
NamenImportErgebnis importiereNamen(Meet& meet, int verein, const QString& text, const NamenImportSpalten& spalten);

// One message for all refused lines of an import (nothing when there are none).
void zeigeAbgelehnteZeilen(const QStringList& fehler);

} // namespace wellar
