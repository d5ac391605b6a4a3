// Incorporating swim-offs into their events and restoring them: a pending swim-off
// (MeldungN.nnn, Name not 0) moves to the end of Meldung.nnn, where the protocol
// sort sees it; restoring takes every entry flagged Nachschwimmer back out. Each
// move writes its target file before it touches the source, so a crash between the
// two can duplicate a swim-off but never lose one.
#pragma once

#include "meet.h"

#include <functional>
#include <vector>

class QWidget;

namespace wellar {

// Events with a pending swim-off; with `abschnitt` > 0 only events of earlier sections.
std::vector<int> nachschwimmerZumEinarbeiten(const Meet& meet, int abschnitt);
// Events whose entry file holds an incorporated swim-off; with `abschnitt` > 0 only
// events of that section.
std::vector<int> nachschwimmerZumWiederherstellen(const Meet& meet, int abschnitt);

// The moves of one event; the number of swim-offs moved. Restoring rebuilds the
// swim-off file and the entry file whole, in one operation over several files: only
// under the exclusive meet lock.
int arbeiteNachschwimmerEin(Meet& meet, int wk);
int stelleNachschwimmerWiederHer(const Schreibrecht& recht, Meet& meet, int wk);

// The protocol run of one event after a move; false when it did not succeed.
using NachschwimmerSortierung = std::function<bool(Meet& meet, int wk)>;

// The whole operations under the meet lock: list, event choice, moves, notes and
// one protocol run per chosen event. False when nothing was moved.
bool NachschwimmerEinarbeiten(Meet& meet, QWidget* parent, int abschnitt, bool protokollausdruck,
                              const NachschwimmerSortierung& sortieren);
bool NachschwimmerWiederherstellen(Meet& meet, QWidget* parent, int abschnitt, bool protokollausdruck,
                                   const NachschwimmerSortierung& sortieren);

} // namespace wellar
