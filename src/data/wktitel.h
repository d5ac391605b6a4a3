// Small readers of single fields of the event records.
#pragma once

#include "meet.h"

namespace wellar {

// Lanes of the current event; doubled (in 8 bits) with double occupancy.
uint8_t GetLaneCount(const Meet& meet);
uint8_t GetEventSection(const Meet& meet, int n);
bool StartsNewSection(const Meet& meet, int n);
// WkNrAlpha of event n, or "????" when n is not below the file size.
QString GetEventNumberText(const Meet& meet, int n);
// Position (from 1) of an event number in the event order list, or -1.
int FindEventIndex(const Meet& meet, const QString& text);

// Date of a section ("dd.mm.yyyy").
QString GetSectionDate(const Meet& meet, int section);

// Lane numbers as shown (" Bahn 0 bis 4" shows lane 1 as 0) and back.
int ToDisplayedLane(const Meet& meet, int lane);
int FromDisplayedLane(const Meet& meet, int shown);

// Fills the entry-time limits buffer with the defaults, creates the file when
// missing and extends it to one record per WkTitel.Dat record.
RecordFile<MeldezeitGrenzenSatz> PrepareEntryTimeLimitsFile(Meet& meet);

// The 1000-point table of the data folder for kind '2' (25 m), '5' (50 m) or 'D';
// any other letter keeps `current`.
QString AssignPointsTableFile(const ProgramContext& ctx, char kind, const QString& current);

// Sets or reads the out-of-date mark of an event's results protocol (1: out of date;
// an event the file holds no mark for reads as out of date).
void setzeProtokollSperre(const Meet& meet, int event, uint8_t value);
// The same in an existing PrSperre file (the helper programs' way to it).
void setzeProtokollSperre(const RecordFile<U8>& datei, int event, uint8_t value);
uint8_t protokollSperre(const Meet& meet, int event);
// The bytes of a PrSperre file as `jetzt` holds them with the mark of `event` set to
// `value`, events beyond the end marked out of date (as setzeProtokollSperre writes
// them; an empty `jetzt` is a missing file): the new content of the marks in an
// operation over several files, so that an operation taken back leaves them as they were.
QByteArray mitProtokollSperre(const QByteArray& jetzt, int event, uint8_t value);

// A result written into entry record n of the event's entry file `meldungen`: under
// the file's record lock, the event's protocol marked out of date in the same step.
// The protocol sort takes that lock to write its places and clear the mark, so it
// never writes over the result and never counts the event as sorted without it. The
// entry is written whole: with the caller's right.
void schreibeErgebnis(const Satzschreibrecht& recht, const Meet& meet, const RecordFile<Meldesatz>& meldungen, int event, qint64 n,
                      const Meldesatz& m);

} // namespace wellar
