// The archive manager's work without widgets: the lists of the three archive kinds
// of the data folder (swimmer archives, ARCHIV/Kampfrichter.ARC, ARCHIV/Vereinsnamen.ARC),
// which club IDs and archive names the meets of VERAN still use, and deleting what
// no meet uses.
//
// Every list line ends with four TABs and the key of its record (judges and clubs:
// the record number; swimmer archive entries: "A" and the entry number).
#pragma once

#include "records.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace wellar {

struct ProgramContext;

enum class Archivart { Schwimmer, Kampfrichter, Vereine };

inline const QString kOhneVereinEintrag = QStringLiteral("    -- ohne Verein --");

// ARCHIV/Kampfrichter.ARC of the data folder.
QString kampfrichterArchivDatei(const ProgramContext& ctx);

// The club IDs among the archived judges (records whose name is more than a blank): decimal, padded to 8 with leading blanks,
// "    -- ohne Verein --" for 0; each once, sorted. Empty when the archive is missing.
QStringList kampfrichterArchivVereine(const ProgramContext& ctx);
// The club ID of such an item: 0 for "ohne Verein", else its number (-1 when none).
int kampfrichterArchivID(const QString& eintrag);
// "Name\t\tGr. 2\t\t17": the judges of that club ID whose name is more than a blank.
QStringList kampfrichterArchivZeilen(const ProgramContext& ctx, int vereinsID);
// "Familienname\tVorname\tJahrgang\tGeschlecht\tA12": the live entries of an archive.
QStringList aktivenarchivZeilen(const ProgramContext& ctx, const QString& archiv);
// "Bezeichnung\t\t\t\t5": every record from 1 of the club archive.
QStringList vereinsarchivZeilen(const ProgramContext& ctx);
// The key behind the fourth TAB of a line, without a leading "A"; -1 when none.
int archivZeilenNummer(const QString& zeile);

// What the meets of VERAN use, gathered in one walk over their club files.
struct ArchivNutzung {
    // Club IDs (Kennzahl read as a number) above 0.
    QSet<int> kennzahlen;
    // Swimmer archive names, trimmed and in lower case, with the first meet folder
    // that names each.
    QHash<QString, QString> archive;
    // The meet folder that uses archive `name` (compared trimmed, case-insensitive:
    // the file is found in any letter case); empty when none.
    QString benutzendeVeranstaltung(const QString& name) const;
};
ArchivNutzung sammleArchivNutzung(const ProgramContext& ctx);

// "Archiv löschen". Judges: frees every record of the club ID unless a meet uses the
// ID (ID 0 is never in use). Swimmers: erases the archive file unless a club names it.
// Returns the meet folder name that blocks the deletion (judges: an empty text stands
// for "in use" too), or nothing when it was deleted. Throws MeetIoError.
// `nachDemLesen` (tests): called where another station may write before the judges go.
std::optional<QString> loescheArchiv(const ProgramContext& ctx, Archivart art, const QString& eintrag,
                                     const ArchivNutzung& nutzung, const std::function<void()>& nachDemLesen = {});
// "alle unbenutzten Archive löschen": the same for every item, silently; returns the
// items that stayed.
QStringList loescheUnbenutzteArchive(const ProgramContext& ctx, Archivart art, const QStringList& eintraege);

// The judges archive: one record, written back in place. The archive serves every
// meet and station: `neu` goes only over record `nr` as it was read (`gelesen`), under
// the archive's lock; false when another station changed the same field or put another
// judge there meanwhile (nothing written). Afterwards `gelesen` holds the record as it
// is now. A number outside the judges (record 0, beyond the file) is a file error.
Kampfrichtersatz liesArchivKampfrichter(const ProgramContext& ctx, int nr);
bool schreibeArchivKampfrichter(const ProgramContext& ctx, int nr, Kampfrichtersatz& gelesen, Kampfrichtersatz neu);
// Frees record `nr`, read as `gelesen` (a copy of record 0 over it), by the same rule.
bool loescheArchivKampfrichter(const ProgramContext& ctx, int nr, Kampfrichtersatz& gelesen);

} // namespace wellar
