// Late entries straight into free places of a seeded event, and empty heats inserted
// into an event's start list.
#pragma once

#include "records.h"

#include <QString>

#include <vector>

namespace wellar {

class Meet;

// Inserts `anzahl` heats of empty places after heat `nachLauf` (0: before the first)
// of the event's start list, before any leftover places that do not fill a heat. The
// new list replaces the old one whole; a failure keeps the old one and throws. The
// event's results protocol counts as out of date and its ceremony records go.
// While another workstation holds a heat or lane of the event in its heat overview
// the list stays as it is (its next save would land in another heat's places):
// false after the heat lock message. Every lane of the event is held meanwhile. A
// start list cut inside its last heat is the file's error and stays as it is.
bool fuegeLeereLaeufeEin(Meet& meet, int event, int nachLauf, int anzahl);

// An empty place of a seeded event as the late-entry list shows it.
struct LeererPlatz {
    QString lauf;  // heat number, or its letter in A/B finals ("A" the last)
    QString bahn;  // displayed lane, "3a"/"3b" with double occupancy
    int slot = 0;  // record of the start list
    IndexSatz eintrag; // the slot as listed: the empty entry it names
};
// The empty places of the event's whole heats; a last heat cut short is the file's error.
std::vector<LeererPlatz> leerePlaetze(Meet& meet, int event);
// TAB, "Lauf " + heat, TAB, "Bahn " + lane, TAB, slot (the first two cut to 20).
QString leererPlatzZeile(const LeererPlatz& p);

// Checks a chosen person against the late entry's event and says why it is refused
// (the year question may accept it). Returns true when the person may be entered.
bool pruefeNachmeldung(const WkTitelSatz& wk, const Namensatz& person);

enum class Nachmeldung {
    Eingetragen,  // entry added and written into the place
    Abgelehnt,    // the duplicate question was answered No: nothing written
    PlatzBelegt,  // another workstation took the place meanwhile: not written into it
};
// Adds the entry (" 0:00,00") and writes it into the place, over the place as listed:
// a place another station filled since it was listed is not taken (PlatzBelegt; found
// before the entry is added, or, taken in between, the entry stays without a lane).
// A start list cut inside its last heat is the file's error before anything is written.
Nachmeldung trageNachmeldungEin(Meet& meet, int event, int person, const LeererPlatz& platz);

} // namespace wellar
