// Small automatic checks of the entries that run with the data check: entries whose
// year no scoring category covers, points factors of 0, entries in the same kind of
// event in two sections of a team competition, and whether the special scoring
// ("Sonderwertung") is in force.
#pragma once

#include "records.h"
#include "zeiten.h"

#include <QString>

namespace wellar {

class Meet;

// The first entry of each event whose year is not covered is named. A category whose
// template lies beyond Wertung.Dat is the file's error; nothing is written.
void CheckEventYearCoverage(Meet& meet);
// One message when a category that awards points has the factor 0.
void CheckPointsFactors(Meet& meet);
// Team competitions whose sections repeat the same events: a swimmer entered in the
// same kind of event in two sections is named per pair of entries.
void CheckStartRestrictionGroups(Meet& meet);
// The final time the special scoring gives an entry with the ranking time `rang`.
QString sonderwertungsEndzeit(double rang, Zeitform form);
// A swum entry whose final time is the ranking time it carries, as the special
// scoring wrote it. A swum entry with a ranking time of its own and another final
// time (a disqualification taken back) was not scored by it.
bool durchSonderwertungGewertet(const Meldesatz& m, Zeitform form);
// True when an entry of the meet is scored by the special scoring.
bool SonderwertungInKraft(const Meet& meet);

} // namespace wellar
