// The announcer's entry counts (list letter Z): one line per club with its active
// swimmers and entries over a range of events, by gender when asked, its relay
// entries, and the totals, counted in memory by the entry-count table of the lists.
#pragma once

#include "ansagerseiten.h"

namespace wellar {

void SprecherZahlDerMeldungen(Ansager& a);

} // namespace wellar
