// Record files the program makes itself: a file that a binding, a repair or a first
// write needs and finds missing is made with its first records (a template record 0,
// default records) like any other write: under its record lock, after the look at an
// operation over several files that every lock takes (vorgangsblick.h). A settled
// operation is completed first, a running one that names the file is waited for, and a
// damaged note refuses; so no file is made again beside an operation that removes it.
//
// A file appears whole: its first records are written beside it under a work name of
// this station and linked to its name. The work file of a station ended meanwhile is
// removed by the next taker of the meet lock, and no backup takes one.
#pragma once

#include "recordfile.h"

#include <QByteArray>
#include <QString>

#include <functional>

#include <sys/types.h>

namespace wellar {

// `arbeit` under the record lock of `datei`, the file made first where it is missing,
// holding `erste` (whole records, or none); an existing file without any bytes gets
// them too, one with bytes stays as it is. For a file made where missing and then grown
// or read under the same lock: an operation that removes the file between the two is
// waited for, never met as a missing file.
void unterAnlagesperre(const RawRecordFile& datei, const QByteArray& erste, const std::function<void()>& arbeit = {});

// The work name under which this station (process and thread) makes the file at `pfad`:
// "<pfad>.neu<process>-<thread>".
QString anlagedateiFuer(const QString& pfad);

// Whether `name` (a file name, or a path whose last part is one) is such a work file.
bool istAnlagedatei(const QString& name);

// Removes the work files that stations ended while making a file left in `ordner`; one a
// station still holds stays.
void raeumeAnlagerestenAuf(const QString& ordner);

#if defined(WELLAR_MEETDATA_INTERN)
namespace anlage {

// A file this station made (its device and inode).
struct Gemacht {
    dev_t dev = 0;
    ino_t ino = 0;
};

// Makes the missing file `pfad` (as bound; at `disk` on the disk) holding `erste`: only
// Satzsperre calls it, once its look at the note found no operation that names the file.
// Returns a descriptor open on the file and holding its record lock, taken before the file
// took its name (no station writes into it before this one's look); -1 where a file of the
// name exists meanwhile. A failure is the standard file error.
int legeAn(const QString& pfad, const QString& disk, const QByteArray& erste, Gemacht& gemacht);

// The file made so, and locked as `fd`, goes again (still under its lock) where an
// operation that names it began meanwhile: the operation finds it as it planned on it.
void nimmZurueck(const QString& pfad, const QString& disk, int fd, const Gemacht& gemacht);

// Takes the record lock of the open file `fd` at once (recordfile.cpp); false where
// another station holds it.
bool sperreSofort(int fd);

} // namespace anlage
#endif

} // namespace wellar
