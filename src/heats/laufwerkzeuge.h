// Editing seeded heats of an event's start list: deleting heats, combining and
// re-seeding them, inserting empty lanes, changing the lane count, time-shifted
// double occupancy and moving heats. Every change replaces the start list whole
// (a complete copy renamed over it), so a failure leaves the old list intact; the
// tools run under the exclusive meet lock, whose right they take.
#pragma once

#include "startliste.h"

#include <array>
#include <vector>

namespace wellar {

class Meet;

// Statuses of the entry file of an event, indexed by entry number (one read).
// An entry number beyond the file counts as an empty place.
class Belegung {
public:
    Belegung() = default;
    static Belegung lesen(const Meet& meet, int event);
    // Place is occupied: its entry's status is not chr(31).
    bool belegt(uint16_t entry) const;
    // Entry time of an entry ("" when out of range).
    QString meldezeit(uint16_t entry) const;

private:
    std::vector<char> status_;
    std::vector<QString> zeiten_;
};

// Start list of an event with the event's places per heat (lanes, doubled with
// double occupancy).
Startliste leseStartlisteVon(const Meet& meet, int event);

// Heat name as the heat lists show it ("  3", or a letter in A/B finals).
QStringList laufNamen(const Startliste& s);

// --- deleting heats

// Heat holds no occupied place (withdrawn entries count as occupied).
bool laufIstLeer(const Startliste& s, const Belegung& b, int lauf);
// Removes heat `lauf`; the heats behind it move up.
void entferneLauf(const Schreibrecht& recht, const Meet& meet, int event, int lauf);
// Removes every empty heat of the events vonWk..bisWk, last heat first; returns
// how many were removed.
int loescheLeereLaeufe(const Schreibrecht& recht, const Meet& meet, int vonWk, int bisWk);

// --- combining and re-seeding

int belegtePlaetzeImLauf(const Startliste& s, const Belegung& b, int lauf);
// "99:59,99" for a missing entry time.
bool meldezeitFehlt(const QString& zeit);

struct Zusammenfassung {
    bool nebeneinander = false;
    bool sortieren = false;
    bool quelleLoeschen = false;
};
// Moves all entries of heat a into heat b. False (nothing written) when the two
// heats together hold more entries than places or a equals b.
bool laeufeZusammenfassen(const Schreibrecht& recht, const Meet& meet, int event, int a, int b, const Zusammenfassung& optionen);
// Seeds the entries of heats a..b again by entry time over the same heats, the
// fastest into heat b.
void laeufeNeuSortieren(const Schreibrecht& recht, const Meet& meet, int event, int a, int b);

// --- lanes

// Inserts one empty place (x2 >= 0: a second one) into every heat of each event and
// raises its lane count by one. x = 0 before the first place, x = P after the last.
// The start lists and WkTitel.Dat change in one operation over several files
// (mehrdateienvorgang.h): a kill leaves every event with its old or its new lanes.
void fuegeLeereBahnenEin(const Schreibrecht& recht, const Meet& meet, const std::vector<int>& events, int x1, int x2);
// Places of the start list differ from the event record's places: "Meldeerg. holds no heat".
// A heat cut short that still names entries is the file's error.
bool hatKeineLaeufe(const Meet& meet, int event);
// Sets lane count and double occupancy of events without heats.
void setzeBahnenzahl(const Meet& meet, const std::vector<int>& events, int bahnen, bool doppelt);
// The items of the lane count choice: " 2", " 2, doppelt", ..., "20".
QStringList bahnenzahlAuswahl();

// --- double occupancy and moving

// One row per new heat: old heat numbers in column 1 (a) and column 2 (b), 0 = empty.
using Einteilung = std::vector<std::array<int, 2>>;

// The assistant: heats 1..H paired; `ungeradeInA` puts the odd heats into part a.
Einteilung doppelbelegungsAssistent(int alteLaeufe, bool ungeradeInA);
// Whether the option for the slower heats is the one with the odd heats (H even).
inline bool langsamereSindUngerade(int alteLaeufe) { return alteLaeufe % 2 == 0; }

// Builds the new start list of double occupancy (trailing empty rows dropped) and
// switches the event to double occupancy, both in one operation over several files.
// Old heat numbers outside 1..H are refused (false, nothing written).
bool richteDoppelbelegungEin(const Schreibrecht& recht, const Meet& meet, int event, const Einteilung& einteilung);
// New order of the heats: row r takes the old heat of column 1. False (nothing
// written) when a row holds no valid heat.
bool verschiebeLaeufe(const Schreibrecht& recht, const Meet& meet, int event, const Einteilung& einteilung);

} // namespace wellar
