// The heavy operations of a meet as the dialogs run them (the logic classes, no
// dialogs), and the least work each could do: the benchmark times both, the test of
// the large-meet generator runs the operations once.
#pragma once

#include "meet.h"

#include <QString>

namespace wellar::bench {

// ---- the operations

// Opening the meet as the meet list's OK does: files bound, folder completed, the
// data check with every check switched on, the checks after the opening.
void oeffneMitPruefungen(Meet& meet);
// Seeding all events with the seeding dialog's defaults. False when it was cancelled.
bool seedeAlle(Meet& meet);
// The protocol sort with placings of all events. False when it did not run through.
bool sortiereProtokolle(Meet& meet);
// The whole meet as one HTML protocol page; returns its size (-1 on failure).
qint64 schreibeHtmlProtokoll(Meet& meet, const QString& datei);
// A LENEX results file taken into `meet` as the import dialog does: file read, clubs
// created, athletes, results, splits and relay legs stored. Returns the number of
// entries the import created (-1 on failure).
int importiereLenex(Meet& meet, const QString& datei);

// The DSV 7 result lists of every club over all events, as the results export
// writes them into `ordner` (emptied by the caller). Returns the lists written (-1 on
// failure).
int schreibeDsvVereinslisten(Meet& meet, const QString& ordner);

// The DSV 7 club entry list of the club with the most persons and teams, written into
// `ordner`; returns the starts it lists (-1 on failure), `datei` its path.
int schreibeDsvMeldeliste(Meet& meet, const QString& ordner, QString* datei = nullptr);

// ---- what an operation did: the benchmark stops when it did less than the meet asks

// Entries (of a swimmer or team) that a file kind of every event lists at least once:
// wkdateien::Meldeerg after the seeding, wkdateien::Protokol after the sort.
int gelisteteMeldungen(const Meet& meet, const QString& art);

// ---- the floors

// Every file of the folder read once; returns the bytes read.
qint64 liesAlleDateien(const QString& ordner);
// Every file of one kind (e.g. "Meldung.") read once; returns the bytes read.
qint64 liesWettkampfdateien(const Meet& meet, const QString& art);
// The contents of every file of one kind, to be written back by the floor.
struct Dateiinhalte {
    QStringList pfade;
    QList<QByteArray> inhalte;
};
Dateiinhalte sammleWettkampfdateien(const Meet& meet, const QString& art);
// Every file of a folder, to be written again by a floor.
Dateiinhalte sammleOrdner(const QString& ordner);
// Writes them back as the program writes a rebuilt file (atomic replace, flushed).
void schreibeDateien(const Dateiinhalte& d);
// A file of `groesse` bytes written as the export writes its page (atomic, flushed).
void schreibeDateiDerGroesse(const QString& datei, qint64 groesse);
// One streaming pass of QXmlStreamReader over the file; returns the elements seen.
qint64 liesXmlStrom(const QString& datei);

} // namespace wellar::bench
