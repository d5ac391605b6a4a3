// The automatic checks of relay data: team names against the norm "x. Mannschaft",
// swimmers in two relays of one event, relay teams in individual events and single
// swimmers in relay events. The first two can be switched off and print complaint
// lists; `printMode` runs them for their "Ausdruck" commands.
#pragma once

#include <QString>

namespace wellar {

class Meet;
struct Pruefzustand;

// A team name follows the norm: ". Mannschaft" after a team number of at least 1.
bool staffelnameNormgerecht(const QString& name);
// ".Mannschaft" gets its blank after the point; a name that would no longer fit the
// 25 characters of the record stays as it is.
QString staffelnameRepariert(const QString& name);

void CheckRelayTeamNames(Meet& meet, Pruefzustand& z, bool printMode);
void CheckDuplicateRelaySwimmers(Meet& meet, Pruefzustand& z, bool printMode);
void CheckRelayEntryKinds(Meet& meet);

} // namespace wellar
