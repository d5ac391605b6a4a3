// After entries were moved between events: each entry of an individual event must
// fit the event's gender and years. Every entry that does not is reported on its own.
#pragma once

#include "meet.h"

namespace wellar {

// Also renumbers entries whose own record number is stale. Returns the number of
// reports; the relay entry kinds are checked afterwards.
int CheckEntryGenderAndYear(Meet& meet);

} // namespace wellar
