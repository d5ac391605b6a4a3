// Rules of the events set-up that need no dialog: the stroke that an event's name
// names, the scoring a relay may start with, and scorings entered twice.
#pragma once

#include "records.h"

#include <QString>

#include <vector>

namespace wellar {

// The DSV stroke (0 Freistil, 1 Brust, 2 Rücken, 3 Schmetterling, 4 Lagen) that the
// event's name names, by the same words the LENEX export reads; -1 when it names none.
int schwimmstilAusBezeichnung(const QString& name);

// Warning text when the name names another stroke than `stil`; empty when they agree
// or the name names no stroke.
QString schwimmstilWarnung(const QString& name, int stil);

// The scoring template a relay uses instead of `nr`: a standard template that scores
// every year on its own becomes its twin that scores the group (relays may not score
// by year); any other template stays.
int staffelKonserve(const std::vector<Wertungskonservensatz>& konserven, int nr);

// Error text when two scorings of the event are the same in every byte (the protocol
// would print each of their groups twice); empty otherwise.
QString doppelteWertung(const WkTitelSatz& wk);

} // namespace wellar
