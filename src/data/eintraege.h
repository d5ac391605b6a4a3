// Entries of an event: templates, adding an entry, removing a person's entries,
// relay placeholders and small readers.
#pragma once

#include "meet.h"

#include <functional>
#include <set>
#include <utility>
#include <vector>

namespace wellar {

inline const QString kNullZeit = QStringLiteral(" 0:00,00");

// Zero time as stored: " 0:00,00", or "@0000,00" in an open-water meet.
QString nullZeitGespeichert(bool freiwasser);

// Record 0 templates of the per-event files.
Meldesatz meldungsVorlage();
Staffelsatz staffelVorlage();
Meldetextsatz meldetextVorlage();

// Adds an entry of name record `person` to `event`; returns the new record number or
// -1 when a duplicate is refused. Leaves the event, the person and (relays) the last
// member in the shared buffers.
int AddEntry(Meet& meet, bool filesBound, int event, int person, const QString& entryTime, bool swimOff,
             bool warnOnly, bool compulsory);

// Removes every entry of `person` from every event, swim-off entries included; the
// current binding is kept.
void DeleteEntriesOfName(Meet& meet, int person);
// The same for a set of persons in one walk over the events; each event that lost an
// entry is marked in PRSPERRE. `fortschritt` (event, events) is called per event.
void DeleteEntriesOfNames(Meet& meet, const std::set<int>& personen,
                          const std::function<void(int, int)>& fortschritt = {});
// Every name record used by an entry (swim-off entries included) of any event or,
// in relay events, by a leg.
std::set<int> benutzteNamen(const Meet& meet);

// The placeholder person that stands for a club's relay teams (no number, no club).
Namensatz staffelPlatzhalter();

// The club's relay placeholder name record, appended when missing.
int GetClubRelayNameRecord(Meet& meet, int club);

// "(" + sum of the members' ages + " Jahre)" for swum relays, else empty. Expects the
// entry's event in the shared event buffer and its files bound.
QString GetRelayAgeSumText(const Meet& meet, const Meldesatz& entry);

// `value`, or 0 when the meet accepts no compulsory-time proof for the outcome of
// `status` (ENMMaske of the meet title buffer).
uint8_t IsStatusShown(const Meet& meet, char status, uint8_t value, bool wholeMeet);

} // namespace wellar

namespace wellar {

// Writes the six per-event files of `event` anew, each holding only its record 0
// template (an empty entry, an empty relay member, index 0, five empty lines): over
// whatever other stations wrote into them, hence with the right of the meet lock or
// of a new meet.
void schreibeLeereWettkampfdateien(const Schreibrecht& recht, const Meet& meet, int event);
// Those six files as they are written: kind word ("Meldung.") and contents.
std::vector<std::pair<QString, QByteArray>> leereWettkampfdateien();

} // namespace wellar
