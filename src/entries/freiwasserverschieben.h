// Moving open-water entries from one race to another: the entry, its text, its relay
// legs and every start-number record follow it, so the swimmers keep their numbers.
#pragma once

#include "listenordnung.h"
#include "meet.h"

#include <QString>

#include <functional>
#include <vector>

namespace wellar {

// One line of the entry list: "family\tfirst\tclub+SG\tstart number\t#record".
struct FwListenEintrag {
    QString text;
    int satz = 0;       // entry record of the source event
    Meldesatz gelesen{}; // that record as the list read it: a move goes only over this
};

// The entries of event `wk` in the order 'F'/'f' (family name), 'V'/'v' (club),
// 'S'/'s' (start number); lower case is descending. An entry without a start-number
// record (relay position 0) gets one with a blank number appended to Start_Nr.dat,
// which is created with its record 0 when missing.
std::vector<FwListenEintrag> FreiwasserMeldungsliste(const Meet& meet, int wk, char ListeSortiertNach);

// True when none of the entries `saetze` of event `quelle` names a swimmer that
// already has an entry in event `ziel`.
bool ohneFehler(const Meet& meet, int quelle, int ziel, const std::vector<int>& saetze);

// Moves the entries of the list lines `gezeigt` (records of Meldung. of `quelle`, in
// this order, each as the list read it) to
// `ziel`: the text record is copied to the end of the target's text file, the legs
// and the entry are appended to the target and emptied at the source, the source's
// list, heat and protocol positions of a moved entry become 0, and every start-number
// record of the entry names the target and its new record. Both events are marked for
// a new protocol sort. Returns the new record numbers in `ziel`. All of it is one
// operation over several files (mehrdateienvorgang.h): a kill leaves every entry in
// the source or in the target, and a file error changes nothing (MeetIoError). An entry
// another station changed since the list read it, or that holds another entry now, is
// not moved (`nachDemLesen(n)` runs for each line before the files are locked and read:
// where tests put another station's write); the user is told once, after the move.
std::vector<int> verschiebeFreiwasserMeldungen(const Meet& meet, int quelle, int ziel,
                                               const std::vector<FwListenEintrag>& gezeigt,
                                               const std::function<void(int)>& nachDemLesen = {});

// "Name, Disziplin" title of an event under its choice: name, the exercise kind and
// the gender (", männlich", ", weiblich", ", mixed").
QString FreiwasserWkTitel(const WkTitelSatz& wk);

} // namespace wellar
