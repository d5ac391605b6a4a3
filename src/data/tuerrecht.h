// The doors' own right to write records. Only the sources of src/data include this
// header (the meetdata target defines WELLAR_MEETDATA_INTERN for them alone): the
// write-back door, the record-lock helpers and satzvergabe write records of files that
// other stations change, each under the file's lock and only as their contracts say; the
// sources of schreibrecht.h and sperren.h hand a right out on their proof. Code above
// src/data gets its right from those, never from here: the compiler refuses it.
#pragma once

#if !defined(WELLAR_MEETDATA_INTERN)
#error "tuerrecht.h belongs to src/data: above it records are written through its doors"
#endif

#include "recordfile.h"
#include "satzvergabe.h"

#include <functional>

namespace wellar {

struct Schreibrechtquelle {
    // The doors' right: records in place, under the file's lock.
    static Satzschreibrecht tuer() { return Satzschreibrecht(); }
    // The right to write the files inside `bereich` (a new meet's folder, TEMP).
    static Satzschreibrecht fuer(const QString& bereich) { return Satzschreibrecht(bereich); }
    // The right of a whole-file lock (the exclusive meet lock, the folder lock): whole
    // files only; the records in them are changed through the doors.
    static Schreibrecht ganzeDatei() { return Schreibrecht(); }
};

// The read-modify-write under the record lock inside src/data: `arbeite` gets the file
// (or record `nr`) as it is now and the right to write records of this file (and of no
// other) while the lock is held.
inline void unterSatzsperre(const RawRecordFile& datei,
                            const std::function<void(const QByteArray& jetzt, const Satzschreibrecht& recht)>& arbeite) {
    unterSatzsperre(datei, [&](const QByteArray& jetzt) { arbeite(jetzt, Schreibrechtquelle::tuer()); });
}
inline void unterSatzsperreSatz(const RawRecordFile& datei, qint64 nr,
                                const std::function<void(const QByteArray& satz, const Satzschreibrecht& recht)>& arbeite) {
    unterSatzsperreSatz(datei, nr, [&](const QByteArray& satz) { arbeite(satz, Schreibrechtquelle::tuer()); });
}

// Writes whole records (`bytes`) from record `ab` on in one positioned write under the
// file's lock; `ab` may be at most the record count (the part past the end appends).
void schreibeGesperrtRaw(const RawRecordFile& datei, qint64 ab, const QByteArray& bytes);

} // namespace wellar
