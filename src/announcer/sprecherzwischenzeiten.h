// Split times on the announcer's results pages: the rows of an individual entry's
// splits under its name line and the blocks of a relay's legs.
#pragma once

#include "sprecherergebnisstand.h"

#include <vector>

namespace wellar {

// Splits a..b of one row.
struct SplitZeile {
    int von = 0, bis = 0;
};

// The rows of an individual entry with z splits (1 to 30; none otherwise).
std::vector<SplitZeile> SprecherSplitZeilen(int z);
// The rows of a relay leg's splits + 1 times (splits 1 to 30; none otherwise).
std::vector<SplitZeile> SprecherStaffelZeilen(int splits);

// The split rows of an individual entry, starting one line below its name line; y
// ends on the line of the last row (the final time or status goes there).
void SprecherZwischenzeitenZeilen(SprecherErgebnisZustand& s, const Meldesatz& m, char status);

// One relay leg block at y: the member's name line and the leg's times in rows,
// with lap differences when shown; y ends below the block and PreviousLegTime holds
// the leg's last time.
void SprecherStaffelteilnehmer(SprecherErgebnisZustand& s, const Staffelsatz& st, int leg, int z);

} // namespace wellar
