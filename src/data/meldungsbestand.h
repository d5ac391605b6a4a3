// Every entry of a meet, an event, a person or a club: the regular entries of
// Meldung.NNN and the swim-off entries of MeldungN.NNN together (record 0, the
// template, skipped). Wherever a person's or a club's entries are counted, changed or
// cleaned up, they come from here, so swim-off entries are never forgotten.
//
// Each entry comes with where it is stored (event, swim-off file or not, record), so
// a caller can write it back in place (schreibeMeldung) and reach its legs
// (Staffelbeine(meet, m.wk).von(m.daten), staffelbeine.h). The files are read once
// per event; the current binding of the meet is left as it is. A missing Meldung.NNN
// is the standard file error (MeetIoError naming it); MeldungN.NNN is read when it exists.
#pragma once

#include "meet.h"
#include "satzrueckschrieb.h"

#include <functional>
#include <set>
#include <vector>

namespace wellar {

struct Meldungseintrag {
    int wk = 0;                 // event (WkTitel.Dat record)
    bool nachschwimmer = false; // stored in MeldungN.NNN
    qint64 satz = 0;            // record number in its file
    Meldesatz daten;
    Meldesatz gelesen = daten; // as read: schreibeMeldung writes only over this
};

// The entry file of an event: Meldung.NNN, or MeldungN.NNN for swim-off entries.
RecordFile<Meldesatz> meldungsdatei(const Meet& meet, int wk, bool nachschwimmer);
inline RecordFile<Meldesatz> meldungsdatei(const Meet& meet, const Meldungseintrag& m) {
    return meldungsdatei(meet, m.wk, m.nachschwimmer);
}

// Which records count: entries naming a person or relay team (Name not 0), or every
// record from 1 on, free slots included (for repairs of the files themselves).
enum class Meldungssaetze { Belegte, Alle };

// The entries of event `wk`: Meldung.NNN in record order, then MeldungN.NNN when it exists.
std::vector<Meldungseintrag> meldungenDesWettkampfs(const Meet& meet, int wk, Meldungssaetze saetze = Meldungssaetze::Belegte);

// The same records handed to `f` one by one, none gathered: for a check over every
// event that reads all entries and keeps few. A record to keep becomes an entry as
// Meldungseintrag{wk, nachschwimmer, satz, m, m}.
using MeldungBesuch = std::function<void(bool nachschwimmer, qint64 satz, const Meldesatz& m)>;
void fuerMeldungenDesWettkampfs(const Meet& meet, int wk, Meldungssaetze saetze, const MeldungBesuch& f);

// The entries of every event, event by event.
std::vector<Meldungseintrag> meldungenDerVeranstaltung(const Meet& meet, Meldungssaetze saetze = Meldungssaetze::Belegte);

// The entries whose Name is one of `personen` (a swimmer's or a relay team's name
// record), in every event or in the events `wettkaempfe` only (in that order).
std::vector<Meldungseintrag> meldungenDerPersonen(const Meet& meet, const std::set<int>& personen,
                                          const std::vector<int>& wettkaempfe = {});
std::vector<Meldungseintrag> meldungenDerPerson(const Meet& meet, int person);

// The entries whose swimmer or relay team belongs to club `verein` (Namen.DAT read
// once), in every event or in the events `wettkaempfe` only. An entry naming a record
// beyond Namen.DAT belongs to no club.
std::vector<Meldungseintrag> meldungenDesVereins(const Meet& meet, int verein, const std::vector<int>& wettkaempfe = {});

// Writes `m.daten` back where it came from, through the write-back door: only over the
// record as it was read (`m.gelesen`); changed meanwhile, the fields changed here are
// applied to it as it is now. Where another station changed the same field, or the
// slot holds another entry now, nothing is written and the user is told (German
// message); the result says which. Afterwards `m` holds the record as stored.
Rueckschrieb schreibeMeldung(const Meet& meet, Meldungseintrag& m);

// A result written over entry `n` of `meldungen`, read as `gelesen`: through the same
// door, and the event's protocol marked out of date in the same step under the record
// lock (as schreibeErgebnis, wktitel.h) unless nothing was written. No message: the
// caller tells the user when the result is Abgewiesen. `aufbau`: the field table of
// the write (aufbauGeleerteMeldung for an entry deleted).
Rueckschrieb schreibeErgebnisUeberGelesenes(const Meet& meet, const RecordFile<Meldesatz>& meldungen, int event, qint64 n,
                                            Meldesatz& gelesen, Meldesatz& neu,
                                            const Satzaufbau& aufbau = aufbauMeldesatz());

} // namespace wellar
