// Archive file names with "Ä", "Ö", "Ü" or "ß" in the data folder's ARCHIV folder are
// repaired after each list build: the files are renamed in place to upper-case names
// without these letters, and the club records of every meet follow.
#pragma once

#include <QString>

#include <functional>

namespace wellar {
struct ProgramContext;
}

namespace wellar::meet {

// New name of an archive file: a-z upper-cased, then Ä, Ö, Ü, ß corrected one by one
// from the left to A, O, U, S, or to "_" where the name built so far is `vergeben`.
// Empty when both are taken.
QString korrigierterArchivname(const QString& name, const std::function<bool(const QString&)>& vergeben);

// Checks ARCHIV and repairs it when a name needs it. `anzeige` shows the file at hand.
// A file whose new name is taken keeps its name (no rename replaces a file); all such
// files are named in one message. File errors of a Vereine.dat throw MeetIoError.
void CheckArchiveFolders(const ProgramContext& ctx, const std::function<void(const QString&)>& anzeige = {});

// The archive name `alt` becomes `neu` in the club records of every meet folder (in
// every club that names it, trimmed of blanks and in any letter case).
void RenameClubArchiveEntries(const ProgramContext& ctx, const QString& alt, const QString& neu);

} // namespace wellar::meet
