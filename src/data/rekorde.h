// The records check: the meet names up to ten record files (RekFiles.dat), each a
// record CSV file or a LENEX record list. An event's records are listed for the
// start lists and protocols; a final time is checked against them, and every new
// record is noted in NeueRekorde.dat, so later events of the meet compare with the
// new best time.
//
// Record CSV format (Windows-1252, one record a line, fields separated by ';'):
//   Rekord;Bahn;min. Alter;max. Alter;Disziplin;Geschlecht;Zeit;Handicap
// Bahn is the pool length (25, 50, 20, 16, 33), max. Alter 0 means no upper limit,
// Disziplin the distance and stroke letter (100F, 4x50L), Zeit m:ss,hh.
#pragma once

#include "meet.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace wellar {

inline const QString kNeueRekordeDat = QStringLiteral("NeueRekorde.dat");
inline const QString kRekordCsvKopf = QStringLiteral("Rekord;Bahn;min. Alter;max. Alter;Disziplin;Geschlecht;Zeit;Handicap");

// One record that applies to an event (list mode).
struct RekordZeile {
    QString code;
    int minAlter = 0;   // as shown
    int maxAlter = 0;   // as shown; -1 or 0 for no upper limit
    QString text;       // handicap class, in mixed events with the gender letter
    QString zeit;       // the record time, or a better time set earlier in this meet
    // "code#min#max#text#time", the line form the printouts read.
    QString alsText() const;
};

// One records check over many swims (a protocol sort): every record file is read
// once, and a file that is missing or cannot be read is reported once and left out
// as a whole.
class Rekordpruefung {
public:
    Rekordpruefung();
    ~Rekordpruefung();
    Rekordpruefung(const Rekordpruefung&) = delete;
    Rekordpruefung& operator=(const Rekordpruefung&) = delete;
    struct Speicher;
    std::unique_ptr<Speicher> speicher_;
};

// Checks the event `wk` (number `wkNr`, the record in memory):
//  - check mode (`listMode` off): the final time `zeit` of one entry against every
//    record of its category; returns four blanks followed by "code    " for each
//    record equalled or beaten, and notes each in NeueRekorde.dat.
//  - list mode: fills `liste` (when given) with the records that apply to the event;
//    returns four blanks.
// `geschlecht`: the event's gender for relays and in list mode, else the swimmer's.
// `klasse` is the swimmer's handicap class when the event fixes the handicap
// position, else the class is read from swimmer record `schwimmer`.
// A relay (check mode) passes its members' years of birth in `staffelJahrgaenge`:
// an age-limited list (LENEX AGEGROUP, CSV ages) takes it only when every member's
// age lies in the range (calculate TOTAL: the sum of the ages); without all the
// members' years only lists without an age limit apply.
// A record file that is missing, malformed or holds a non-numeric age is reported
// with its slot (and line) and left out as a whole; the check goes on with the next
// slot. With `pruefung` the files are read and reported once for all its calls.
QString CheckRecords(const Meet& meet, const WkTitelSatz& wk, int wkNr, const QString& zeit, const QString& jahrgang,
                     char geschlecht, const QString& klasse, int schwimmer, bool listMode,
                     std::vector<RekordZeile>* liste = nullptr, Rekordpruefung* pruefung = nullptr,
                     const QStringList* staffelJahrgaenge = nullptr);

// The records of an event for its heading (list mode). An output over many events
// passes one `pruefung` for its whole run, so a missing or broken record file is
// reported once per run, not once per heading.
std::vector<RekordZeile> rekordListe(const Meet& meet, const WkTitelSatz& wk, int wkNr, Rekordpruefung* pruefung = nullptr);

// The codes of a check-mode result ("    DR    LR    " gives DR, LR).
QStringList rekordCodes(const QString& ergebnis);

// Record time of a CSV file or NeueRekorde.dat in its normal form ("59,12" gives
// " 0:59,12", "1:02,3" gives " 1:02,30").
QString normalisiereRekordzeit(const QString& zeit);

// Removes the lines of event `wkNr` from NeueRekorde.dat (and lines without an
// event number), so a re-sorted event is not compared with its own earlier new
// records. The file is replaced as a whole; false when that failed.
bool entferneNeueRekordeDesWettkampfs(const Meet& meet, int wkNr);

// The bytes of NeueRekorde.dat after the events were renumbered: each line takes the
// new number `neu` gives its event's old number; the line of an event that is gone
// (`neu` 0) goes with it. Lines that name no event stay as they are. A line keeping
// its old number would count for the event now on that number: a record swum later
// in the meet would stop an earlier event's record, and the sort of that event would
// remove it.
QByteArray neueRekordeUmnummeriert(const QByteArray& alt, const std::function<int(int)>& neu);

} // namespace wellar
