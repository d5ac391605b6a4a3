// Paths of the files a meet links to (compulsory times, points tables, record
// files): the list files ENM-Zeiten.dat, Handicap.pkt, Sonstige.pkt and
// RekFiles.dat hold them in a stored form that travels with the meet between
// machines, ":\VERAN\Meet\Rekorde\x.csv". Only the part from VERAN\ on counts; at
// use it is put behind the current data folder.
#pragma once

#include "context.h"

#include <QString>

namespace wellar {

// The list entry with the part from its first VERAN\ (any case) behind the data
// folder, resolved case-insensitively on disk ('/'-separated). The placeholder
// "--- nicht ausgewählt ---" and entries without VERAN\ come back unchanged.
QString RerootListPath(const ProgramContext& ctx, const QString& eintrag);

// The path of a link that may be used: rerooted and inside the data folder; empty
// for the placeholder, an entry without VERAN\ and a path leading outside.
QString nutzbarerListenpfad(const ProgramContext& ctx, const QString& eintrag);

// The stored form of a file inside the data folder: ":\" followed by the path from
// VERAN\ on with backslashes. Empty when the file does not lie in VERAN of the data
// folder.
QString gespeicherterListenpfad(const ProgramContext& ctx, const QString& pfad);

// Position of the first "VERAN\" (or "VERAN/") of an entry that begins a path
// component, or -1.
int veranPosition(const QString& eintrag);

} // namespace wellar
