// The start order list ("Start-Reihenfolge"): one list per lane for its
// timekeepers, heat by heat with the swimmer or relay (and its members) of that
// lane and empty time boxes for every split and the finish, labelled with their
// distance and, from 800 m, with the lap-board number.
#pragma once

#include "druckauftrag.h"
#include "startkarten.h"

#include <vector>

namespace wellar {

struct StartreihenfolgeOptionen {
    // Event and heat range, kind of event, name order, club key, empty lanes; the
    // list always goes lane by lane.
    StartkartenOptionen karten;
    bool zeilenabstand = false;      // line step 85 instead of 55
    bool seitenwechselWk = false;    // every event after the first on a new page
    bool seitenwechselLauf = false;  // every heat after the first on a new page
    bool sondertexte = false;        // the start list's special texts of each event
    bool wendetafel = false;         // lap-board numbers from 800 m
};

// The boxes per box line of `n` splits (the splits and the finish, 2 to 5 a line);
// a relay member spreads some counts differently. Empty for n = 0 (and for a relay
// member with n = 1, whose two boxes stand on its name line).
std::vector<int> Kastenmuster(int n, bool staffelmitglied);
// The lines of one entry block: name line and box lines.
int BlockZeilen(int n, bool staffelmitglied);
// The lines a relay event's block is reckoned with before an event or a relay.
int StaffelBlockZeilen(int n);

// The distance label of box k (1 .. n + 1): split k, or the finish beyond n.
QString StreckenText(const Zwischenzeitensatz& z, int n, int k);
// The lap-board number of box k: "[06] " for seven lengths to go; empty for the
// finish and when the pool length is unknown (open water).
QString WendetafelText(const Zwischenzeitensatz& z, int n, int k, int bahnlaenge);

// The lane slots (1 .. 40) that the chosen events use.
std::array<bool, 41> belegteBahnen(const Meet& meet, const StartkartenOptionen& o);

// AusdruckListe: the list of one lane slot as one print job. False when no job ran
// to its end (refused or cancelled).
bool AusdruckListe(Druckauftraege& auftraege, const StartreihenfolgeOptionen& o, int bahnindex,
                   const QString& bahnbezeichnung);

// DruckeStartreihenfolge: asks lane by lane and prints the confirmed lists; a
// cancel ends the questions. Returns the lists printed.
int DruckeStartreihenfolge(Druckauftraege& auftraege, const StartreihenfolgeOptionen& o);

} // namespace wellar
