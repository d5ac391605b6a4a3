// Removing a meet's record file is a write like any whole-file write: it takes a right,
// or it happens under the file's record lock when what the file holds now is nothing
// worth keeping.
#pragma once

#include "recordfile.h"

#include <QByteArray>

#include <functional>

namespace wellar {

// Removes the file with the right that the exclusive meet lock, the creation of a new
// meet or a station's own work copy hand out (sperren.h, schreibrecht.h).
void entferneDateiMitRecht(const Schreibrecht& recht, const RawRecordFile& datei);

// Removes the file under its record lock when `darfWeg` finds, in what the file holds
// now, nothing worth keeping (only empty records, or exactly what the caller took out
// of it): a record another station writes meanwhile waits for the lock and keeps the
// file, or finds it gone and says so; it never goes with the file unseen. `darfWeg` may
// write other files meanwhile (the records it takes out of this one, to where they
// go). True when the file went (a missing file: false).
bool entferneUnterSatzsperre(const RawRecordFile& datei, const std::function<bool(const QByteArray& jetzt)>& darfWeg);

// True when the bytes of an entry file hold only empty records (the template's
// status): a swim-off file like that goes.
bool nurLeereMeldungen(const QByteArray& jetzt);

} // namespace wellar
