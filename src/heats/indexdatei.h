// The index files of an event (Meldlist., Meldeerg., Protokol., TestProt.): record 0
// a mode word, then entry numbers. A run that builds one anew (an entry list or
// protocol sort, a reset) replaces it whole under the file's record lock, where other
// stations clear single places meanwhile (a deleted entry, a moved one).
#pragma once

#include "meet.h"

#include <vector>

namespace wellar {

// Replaces `datei` whole with `neu` under its record lock (a missing file is created
// first). With `meldungen`, the event's entry file, that file is read afresh under the
// lock and every entry emptied since the run read it is left out: another station
// deleted it and cleared its places, and the next new entry would take its record and
// show up at the old place.
void ersetzeIndexdatei(const RecordFile<IndexSatz>& datei, std::vector<IndexSatz> neu,
                       const RecordFile<Meldesatz>* meldungen = nullptr);

// Empties `datei` to the single record 0 = 0 under its record lock (a missing file is
// created). True when it held places before.
bool leereIndexdatei(const RecordFile<IndexSatz>& datei);

} // namespace wellar
