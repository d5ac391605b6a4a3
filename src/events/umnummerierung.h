// Inserting, deleting and reordering events: one engine moves everything that
// belongs to an event to its new number.
#pragma once

#include "meet.h"

#include <functional>
#include <vector>

namespace wellar {

// The new order of the events: entry r - 1 names the old number of the event that
// becomes event r, or 0 for a new event. Old events that are not named are deleted.
struct Umnummerierung {
    std::vector<int> quelle;
    // The records of the new events, in the order of the zeros in `quelle`.
    std::vector<WkTitelSatz> neueWettkaempfe;
    // Called for every record of the new order after its number was set (a reorder
    // gives new alphanumeric numbers and sections here); `alt` is 0 for new events.
    std::function<void(WkTitelSatz& wk, int alt)> anpassen;
    // The special texts and the ranking profiles follow their events (the reorder
    // dialog lets the office keep them in place).
    bool sondertexteMitnehmen = true;
    bool ranglistenProfileMitnehmen = true;
    // The medal-table profiles name events by their alphanumeric numbers: each is
    // looked up in the old order and replaced by its event's new number (blanks
    // when not found). Only a reorder does this.
    bool spiegelProfileAnpassen = false;
    // The operation as the office knows it; named when a station completes or takes
    // back a renumbering that a kill interrupted.
    QString bezeichnung;
};

// Renumbers the meet's events. Moves, together with each event:
// - its WkTitel.Dat record (WkNr = new number; VorlaufVonWk follows its event and
//   becomes 0 when that event is deleted or did not exist);
// - its per-event files Meldung., Staffel., Meldlist., Meldeerg., Protokol.,
//   Meldtext., MeldungN., TestProt. and its special texts SD{ME,ST,PR,WK}{VOR,ANF,NACH}.;
// - its record in MeldGeld.DAT, PRSPERRE, Z-Zeiten.dat, ME-Start.Dat,
//   MeldezeitGrenzen.dat, Offsets.dat, Pflichtteilnehmer.dat and Meldlist.AK;
// - its switches in RangProf.Dat (event and 99 category switches), its value in
//   every club's Speicher, its start numbers (Start_Nr.dat), its announcer marks
//   (ME-Pixel.Dat, PR-Pixel.Dat) and its victory ceremonies.
// A deleted event's data go with it. New events get the template values of each
// file (PRSPERRE 1, entry fee 0); their per-event files are written blank.
//
// With `spiegelProfileAnpassen` also the event numbers in SpiegelProfile.dat.
// Refuses (message, false) to make the meet hold more than 200 events. Takes the
// rotating backup first. Everything is planned and checked first and then carried out
// as one operation over several files (mehrdateienvorgang.h): a failure before it is
// settled puts everything back and throws MeetIoError; a kill at any moment leaves the
// old or the new numbering, which the next station that takes the meet lock or opens
// the meet makes whole.
bool nummeriereWettkaempfeUm(Meet& meet, const Umnummerierung& u);

// Inserts `neu` as event v (1 .. count + 1); the events from v on move up one.
bool fuegeWettkampfEin(Meet& meet, int v, const WkTitelSatz& neu);
// Appends `neu` as the last event.
bool haengeWettkampfAn(Meet& meet, const WkTitelSatz& neu);
// Deletes event d with everything that belongs to it; the following events move
// down one. PRSPERRE is extended afterwards.
bool loescheWettkampf(Meet& meet, int d);
// Deletes the current event (the one bound by AssignEventFiles).
void RenumberEvents(Meet& meet);

// Deletes the entries of event n but keeps the event: its six per-event files
// start blank, its swim-off entries and test protocol are deleted, its protocol is
// marked out of date and every club's value of the event becomes 0.
void loescheMeldungenDesWettkampfs(Meet& meet, int n);

// Hooks installed by the main program. The rotating backup runs before every
// renumbering; the event order lists are refreshed after every change.
using MeetHook = std::function<void(Meet&)>;
void setzeSicherungVorUmnummerierung(MeetHook hook);
void setzeWkFolgeAktualisierung(MeetHook hook);
// Runs the refresh hook (also for callers that change events themselves).
void aktualisiereWkFolge(Meet& meet);

} // namespace wellar
