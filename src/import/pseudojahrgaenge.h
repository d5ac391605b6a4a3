// After an entries run with relay entries: the imported relay teams of the club get
// the year of their scoring group in each relay event (found again or appended
// under that year), and relay teams of the club that nothing refers to any more
// become free records.
#pragma once

#include <QString>

#include <functional>

namespace wellar {

class Meet;

// The year of the scoring group the user chose for relay entry `satzNr` of event
// `wk` (team name `name`); four blanks for " keine Angabe".
using StaffelwertungsFrage = std::function<QString(int wk, int satzNr, const QString& name)>;

// `nachDemLesen` runs after the team records and their uses are read, before the
// unused ones are freed (tests put another station there).
void BestimmePseudoJahrgaenge(Meet& meet, int verein, const StaffelwertungsFrage& frage,
                              const std::function<void()>& nachDemLesen = {});

} // namespace wellar
