// The files that belong to one event, and the meet files that keep one entry per
// event.
#pragma once

#include "meet.h"
#include "records.h"
#include "satzrueckschrieb.h"

#include <QStringList>

namespace wellar {

// Rewrites the six per-event files of the event bound by AssignEventFiles so that
// each holds only its record 0 template, then clears the event's victory ceremony
// entries. Missing files are created. With the caller's right (the meet lock, a new
// meet); without one under the meet lock this program holds or takes for the write,
// and the standard file error while another station works on the meet.
void CreateEventFiles(Meet& meet, const Schreibrecht& recht);
void CreateEventFiles(Meet& meet);

// Appends the mark "out of date" (1) to PRSPERRE until it has one byte per record
// of WkTitel.Dat; never shortens it. Creates it with record 0 = 0 when missing.
void ExtendProtocolLockFile(Meet& meet);

// Writes the split distances of event n into ZZeiten.dat over the record as read
// (`gelesen`; a record the file lacked is read as empty): only the distances the caller
// changed, and refused where another station changed one of them meanwhile (the door's
// rule, satzrueckschrieb.h). The records up to it that the file lacks are added empty
// under the file's lock. Creates the file with an empty record 0 when missing.
Rueckschrieb schreibeZwischenzeiten(const Meet& meet, int n, Zwischenzeitensatz& gelesen, Zwischenzeitensatz& z);
// The split distances of the event n this run has just appended (its record was taken in
// the same step): written as given, distance by distance, on the record as it is now.
void setzeZwischenzeitenNeuerWettkampf(const Meet& meet, int n, const Zwischenzeitensatz& z);

// Ranking profiles (RangProf.Dat, 20322-byte records): an event switch per event
// 1..200 and, per event, one switch per scoring category.
inline const QString kRangProfDat = dateien::RangProfDat;
inline const QString kRangProfilgruppenDat = dateien::RangProfilgruppenDat;
constexpr int kRangProfSatz = 20322;
constexpr int kRangProfName = 0;          // string of 40
constexpr int rangProfWkWahl(int event) { return 44 + event; }
constexpr int rangProfWertung(int event, int k) { return 401 + 99 * event + k; }
constexpr int kProfilgruppenSatz = int(sizeof(DruckePlanenSatz));

// Record 0 of a profile group file: "## neue Gruppe ##" and 50 empty entries.
QByteArray profilgruppenVorlage();

// The list of the set-up's ranking-profile choice: a blank entry, then every
// profile name, trimmed, in record order. Creates RangProf.Dat empty and
// Rang_Profilgruppen.dat with its template record when they are missing.
QStringList ranglistenProfilAuswahl(const Meet& meet);

} // namespace wellar
