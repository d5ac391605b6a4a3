// Heat counts of an event for the event order and the event sequences.
#pragma once

#include <QString>

#include <cstdint>

namespace wellar {

class Meet;

// The most heats the current event can need: its entries with a swimmer or team,
// divided by its lanes and rounded up, as "max. " + n + " "; "0 " without entries
// or lanes.
QString GetMaxHeatsText(const Meet& meet);
// The same with the lanes already known (lanes doubled with double occupancy).
QString GetMaxHeatsText(const Meet& meet, int bahnen);
// The seeded heats of the current event: the slots of its Meldeerg. file (record 0
// apart) divided by its lanes; 0 when it has none.
int GetSeededHeatCount(const Meet& meet);
int GetSeededHeatCount(const Meet& meet, int bahnen);

// Mode in record 0 of a start list: A/B finals show their heats as letters counted
// from the last.
constexpr uint16_t kModusNormal = 0;
constexpr uint16_t kModusABFinale = 1;

// Name of heat h of H in a list of the given mode: the number in three places, or
// in A/B finals two blanks and a letter for the last 26 heats ("  A" the last).
QString laufName(uint16_t modus, int lauf, int anzahlLaeufe);

} // namespace wellar
