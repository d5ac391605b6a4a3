// Hand-over of a stored heat into the main program's meet files ("Daten direkt
// speichern"): status, final and split times of each lane's entry, relay members'
// split times, a note for a disqualification, the protocol's out-of-date mark and,
// once every heat is swum, the sort request; and the section end time.
//
// Dovrak takes none of the main program's lock files: it relies on the shared
// open mode and writes every record in one piece.
#pragma once

#include "laufspeicher.h"
#include "records.h"

#include <QString>
#include <QTime>

#include <functional>

namespace wellar::dovrak {

struct UebergabeErgebnis {
    bool ergebnis = false;     // at least one lane received a result
    bool importdatei = false;  // double occupancy: the heat went to the import file
    bool sortiert = false;     // sortpro.dat was written
    QString fehler;            // what failed (also logged); empty when all went well
};

// `alleRundenAlsZwischenzeiten`: the program was started with "-n" as first
// parameter: every lap but the last becomes a split time. `jetzt` stamps the
// disqualification note. Each lane's entry and legs are written only over what was
// read: a lane another station changed the same field of meanwhile is not written,
// not counted as a result, and named in `fehler` (then `ergebnis` is false).
// `nachDemLesen(bahn)` runs between a lane's read and its write (tests put another
// station's change there).
UebergabeErgebnis WriteResultsToMeetFiles(const QString& meet, const LaufzeitenSatz& satz,
                                          bool alleRundenAlsZwischenzeiten = false,
                                          const QTime& jetzt = QTime::currentTime(),
                                          const std::function<void(int bahn)>& nachDemLesen = {});
// True when the first program argument is "-n". `programmArgumente` as
// QCoreApplication::arguments() gives them: the program itself first.
bool ersterParameterIstN(const QStringList& programmArgumente);

// The event's byte of PRSPERRE; nothing when the file is missing.
void SetProtocolOutdatedFlag(const QString& meet, int wettkampf, uint8_t wert);
// Writes the text record (appended when `satzNr` <= 0; else over record `satzNr` as read,
// `gelesen`: only the lines changed, refused where another station changed one of them
// too); the record's number + 1, or 0 when Meldtext. is missing or the write was refused.
int AppendEntryText(const QString& meet, int wettkampf, const Meldetextsatz& text, int satzNr,
                    const Meldetextsatz& gelesen = Meldetextsatz{});
// Every heat of the event has a lane with status 'A' (and there is a heat).
bool AllHeatsSwum(const QString& meet, int wettkampf);
// "ZUV-DOVRAK" and the event's label twice into DOVRAK/sortpro.dat, atomically,
// retried for a few seconds.
bool WriteSortRequest(const QString& meet, int wettkampf, QString* fehler = nullptr);

// Section end: the meet's end time after its last event, else the section's.
bool WriteSectionEnd(const QString& meet, int wettkampf, const QTime& zeit, QString* fehler = nullptr);
bool WriteSectionEndTime(const QString& meet, int abschnitt, bool letzterWettkampf, const QTime& zeit,
                         QString* fehler = nullptr, const QTime& jetzt = QTime::currentTime());
// A section-end record as Dovrak creates it.
AbschnittEndeSatz neuerAbschnittEndeSatz();

} // namespace wellar::dovrak
