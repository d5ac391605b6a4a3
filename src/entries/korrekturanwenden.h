// Taking a corrected entry back into the meet files: the entry, its special
// text, its relay legs and the club's points are prepared in memory and written
// as one step. A write that fails puts back what was written before it.
#pragma once

#include "korrektur.h"
#include "korrektursatz.h"
#include "meet.h"

#include <functional>
#include <vector>

namespace wellar {

struct KorrekturErgebnis {
    Korrektursatz vorher{};              // as handed over
    std::optional<Meldesatz> gelesen;    // the entry as the correction read it
    Korrektursatz nachher{};             // as the correction returned it
    std::vector<Staffelsatz> beine;      // the legs (the .STF records 1..n)
    std::vector<Staffelsatz> beineGelesen; // the legs as the correction read them: written only over them
    std::optional<Stammfelder> stamm;    // entry-side fields
    bool nachschwimmer = false;          // swim-off entry: no club points
};

// Applies the correction to the bound files of `event` (current event record in
// the buffer). True when everything is written; false after a failed write, which
// is reported and leaves the files as they were.
bool wendeKorrekturAn(Meet& meet, int event, const KorrekturErgebnis& e);

// Test seam: called before every write of the step; may throw MeetIoError.
std::function<void(const QString& pfad)>& korrekturSchreibPruefung();

} // namespace wellar
