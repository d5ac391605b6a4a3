// Heat counts of an event for the event order and the event sequences.
#pragma once

#include <QString>

namespace wellar {

class Meet;

// The most heats the current event can need: its entries with a swimmer or team,
// divided by its lanes and rounded up, as "max. " + n + " "; "0 " without entries.
QString GetMaxHeatsText(const Meet& meet);
// The same with the lanes already known (lanes doubled with double occupancy).
QString GetMaxHeatsText(const Meet& meet, int bahnen);
// The seeded heats of the current event: the slots of its Meldeerg. file (record 0
// apart) divided by its lanes; 0 when it has none.
int GetSeededHeatCount(const Meet& meet);
int GetSeededHeatCount(const Meet& meet, int bahnen);

} // namespace wellar
