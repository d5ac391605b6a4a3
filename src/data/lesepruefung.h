// The checks every read of a record file runs, built from the meet's table of record
// files (meetverweise.h). Only src/data includes this header: the record file's reads
// call them, and src/data's own damage finding reads raw through Duldungsquelle.
#pragma once

#include "schadensduldung.h"

#include <QString>

namespace wellar {

struct Duldungsquelle {
    // `lesen` run with the records handed over as they lie (for the damage finding,
    // which names what it sees, and for repairs that leave a damaged record alone).
    template <typename F>
    static auto unter(F&& lesen) {
        const Schadensduldung duldung;
        return lesen();
    }
};

namespace lesepruefung {

// Records `ab` .. `ab + anzahl - 1` of file `path` (records of `satzlaenge` bytes at
// `satz`) as a read hands them over: a record the table names damage (bytes FF, zeros)
// is the standard file error naming the file and the record.
void pruefeSaetze(const QString& path, int satzlaenge, qint64 ab, const char* satz, qint64 anzahl);

// File `path`, found to hold `anzahl` whole records: empty where the meet needs its
// records (a file of the meet's data, the per-event files of an event that has its
// others), or WkTitel.Dat without any event while the entries of its first events lie
// in the folder, is the file's error.
void pruefeAnzahl(const QString& path, int satzlaenge, qint64 anzahl);

// File `path` read whole (`alle`, its records): a file whose records must name records
// of another (a protocol names every swum entry that holds a place) and that names
// none of them, while the other holds such records, lost them: the file's error.
void pruefeGanzeDatei(const QString& path, int satzlaenge, const QByteArray& alle);

// File `path` is missing: where the meet needs it, the file's error.
void pruefeFehlend(const QString& path, int satzlaenge);

// Whether `path` is a record file of the meet's table (of `satzlaenge` bytes): a cut
// there is damage for every read, not the end of a record still being written.
bool imMeet(const QString& path, int satzlaenge);

} // namespace lesepruefung

} // namespace wellar
