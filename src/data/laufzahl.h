// Heat counts of an event for the event order and the event sequences.
#pragma once

#include "records.h"

#include <QString>

#include <cstdint>
#include <vector>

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

// The heats of a heat file read whole (`meldeerg`, record 0 apart) of an event with
// `bahnen` lanes. Heats are written whole; a last heat cut short whose lanes still
// name entries lost lane records a crash or a faulty copy took (an empty lane cannot
// be told from a lost one): the standard file error naming `pfad`, never a heat left
// out. An incomplete tail of empty lanes is no heat.
int ganzeLaeufe(const std::vector<IndexSatz>& meldeerg, int bahnen, const QString& pfad);

// Mode in record 0 of a start list: A/B finals show their heats as letters counted
// from the last.
constexpr uint16_t kModusNormal = 0;
constexpr uint16_t kModusABFinale = 1;

// Name of heat h of H in a list of the given mode: the number in three places, or
// in A/B finals two blanks and a letter for the last 26 heats ("  A" the last).
QString laufName(uint16_t modus, int lauf, int anzahlLaeufe);

} // namespace wellar
