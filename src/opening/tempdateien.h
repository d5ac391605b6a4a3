// "Temp. Dateien löschen": empties the meet's TEMP folder, which holds the working
// copies, lock and marker files of all workstations. The warning question is the
// protection of workstations still at work; "Ja" is how the locks of a workstation
// that stopped are cleared.
#pragma once

#include "meet.h"

namespace wellar {

// Only the files of TEMP itself (sub-folders such as Transfer stay, hidden files are
// not counted). `anzeigen`: a note when there is nothing to delete. Returns the
// number of files deleted. An operation over several files a stopped station left is
// completed or taken back before its lock goes; a damaged one (Vorgangsschaden) is
// thrown after the files went, for the caller to name.
int DeleteTempFiles(const Meet& meet, bool anzeigen);

} // namespace wellar
