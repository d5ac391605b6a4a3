// Where a results page must end. Before a page is filled the heights of the
// group's remaining entries are estimated (in memory) and the page's last line is
// chosen so that a run of entries of one status (a status group) is not torn apart
// badly: a crossing group of fewer than 8 lines moves whole, a larger one keeps at
// least 4 lines on each side, an entry of 8 lines or more may be cut.
#pragma once

#include "sprecherergebnisstand.h"

#include <vector>

namespace wellar {

// The estimate of one entry: its start line, its lines (45 units each), its status.
struct ZeilenPrSatz {
    int start = 0;
    int zeilen = 0;
    char status = 'A';
};

// The break mark for the estimates `r` (in results order) when planning began at
// `printLineY` and the group's first entry would start at `planLineY`: at most 2975,
// or below printLineY when the page must break at once.
int16_t SprecherUmbruchWaehlen(const std::vector<ZeilenPrSatz>& r, int printLineY, int planLineY);

// Estimates the group's entries from record `StartRecord` of the results order on
// and sets AnnouncerBreakMark. `WKStart`: the page starts anew below the continued
// event heading still to come; `GruppenStart`: the group heading is still to come;
// `PosInMeldung` 'A' before entry StartRecord, 'S' before its relay leg
// `StaffelPos`, 'T' after its lines.
void SprecherLetzteDruckZeile(SprecherErgebnisZustand& s, bool WKStart, bool GruppenStart, int StartRecord,
                              char PosInMeldung, int StaffelPos, int aktuelleWertung);

// The estimates SprecherLetzteDruckZeile chooses from (for tests and the planning).
std::vector<ZeilenPrSatz> SprecherZeilenSchaetzen(SprecherErgebnisZustand& s, int planLineY, int StartRecord,
                                                  char PosInMeldung, int StaffelPos, int aktuelleWertung);

} // namespace wellar
