// The club dialog's actions on a club in master-data upkeep, without widgets: give
// the club's entries its placeholder, delete its entries, delete its unused names,
// move its names to another club, delete the club. Every write is one positioned
// write of a whole record; each event whose entries changed is marked out of date.
#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace wellar {

class Meet;
struct Vereinssatz;

// Called per event walked: (event, events).
using VereinsFortschritt = std::function<void(int, int)>;

// In the chosen events every entry of the club gets the club's placeholder name
// and a zero entry time; in relay events its legs get the placeholder too, each only
// while it still names the swimmer read (`nachDemLesen(event)` runs after the legs' read).
void gibMeldungenPlatzhalter(Meet& meet, int verein, const std::vector<int>& wettkaempfe,
                             const VereinsFortschritt& fortschritt = {},
                             const std::function<void(int)>& nachDemLesen = {});
// In the chosen events the club's entries leave the three index files (lanes stay
// as 0) and become empty templates; relay legs of the club lose their swimmer.
// An entry another station changed since the run read its event (`nachDemLesen(event)`
// runs right after that read) stays, with its places; the user is told once.
void loescheMeldungenDesVereins(Meet& meet, int verein, const std::vector<int>& wettkaempfe,
                                const VereinsFortschritt& fortschritt = {},
                                const std::function<void(int)>& nachDemLesen = {});
// The writes below go only over the records as the action read them at its start:
// a record another station changed meanwhile (the same field, or another person in
// its place) stays as it is, is not counted, and the user is told once what was not
// saved. `nachDemLesen` runs after that read (tests put another station there).

// Names of the club used by no entry and no relay leg of any event become free
// records; returns how many. Runs under the meet lock: -1 (the user told, nothing
// freed) while another workstation is registered.
int loescheUnbenutzteNamen(Meet& meet, int verein, const std::function<void()>& nachDemLesen = {});
// The same for the names of all clubs.
int loescheUnbenutzteNamen(Meet& meet);
// Every name record of `von` (relay teams and placeholders too) now belongs to `nach`;
// false when one was not moved.
bool verschiebeNamen(Meet& meet, int von, int nach, const std::function<void()>& nachDemLesen = {});
// Empties the club's names with all their entries, blanks its judges and frees the
// club record, in that order: a failure part-way never leaves names or judges
// pointing at a free club record. While a person or judge of the club stays (changed
// elsewhere meanwhile, or given the club meanwhile), the club record stays: false.
bool loescheVerein(Meet& meet, int verein, const VereinsFortschritt& fortschritt = {},
                   const std::function<void()>& nachDemLesen = {});
// The club deletion refuses when the name, SG key or archive name shown differ
// from the stored club (trimmed).
bool angezeigterVereinStimmt(const Vereinssatz& gespeichert, const QString& bezeichnung, const QString& sgSchluessel,
                             const QString& archiv);

} // namespace wellar
