// The scoring category label of a year of birth: lists that show a swimmer's year
// can add the event's category into which that year falls, as " (2010-2011)",
// " (1960 u.ä.)" or " (Jugend B)".
#pragma once

#include "records.h"

#include <QString>

#include <functional>
#include <vector>

namespace wellar {

class Meet;

// The label of `jahr` (its first four characters) for a person of gender
// `geschlecht` (Namensatz::Geschlecht) in the event `wk`; empty when the year is no
// number, lies before 1900 or in no category. The first category that holds the
// year and takes the gender decides, even when its label is empty: a man never gets
// the label of a mixed event's women's group. `konserve` reads a record
// of Wertung.Dat (throws MeetIoError beyond the end); it is not called for a year
// without a label.
QString GetScoringLabelForYear(const QString& jahr, char geschlecht, const WkTitelSatz& wk,
                               const std::function<Wertungskonservensatz(int)>& konserve);
// With the records of Wertung.Dat read before (a list line per swimmer reads none).
QString GetScoringLabelForYear(const QString& jahr, char geschlecht, const WkTitelSatz& wk,
                               const std::vector<Wertungskonservensatz>& konserven);
// Reads the records of the open meet's Wertung.Dat it needs.
QString GetScoringLabelForYear(const Meet& meet, const QString& jahr, char geschlecht, const WkTitelSatz& wk);

} // namespace wellar
