// Records by number: a number beyond the file is the standard file error naming the
// file (a file cut short by a crash during a write, or a stale link), never an empty
// record that an output would print as a blank line or write into an export.
//
// Which form to use:
// - one record now and then: RecordFile<R>::read(n) (it raises this error itself);
// - many look-ups in one file (a person per entry, a club per person): a Satzliste,
//   which reads the file once; or satzAus on records the caller already holds.
// Relay legs are reached through staffelbeine.h, never by number.
#pragma once

#include "lesepuffer.h"
#include "recordfile.h"

#include <map>
#include <utility>
#include <vector>

namespace wellar {

inline MeetIoError hinterDemDateiende(const QString& path, qint64 n) {
    return MeetIoError(path, QStringLiteral("Lesen hinter dem Dateiende (Satz %1)").arg(n));
}

// A record looked up by number that is damage rather than data (bytes FF, or zeros
// where the meet's table of record files says so, meetverweise.h) is the standard file
// error naming the file and the record: an output never prints it.
void pruefeGelesenenSatz(const QString& path, qint64 n, const void* satz, int laenge);

// Whether record n of `path`, as read, is such damage. Only the opening reads damage
// (past what its report named, schadensduldung.h): its checks leave such a record out
// and as it lies, for the next opening to name again.
bool satzBeschaedigt(const QString& path, qint64 n, const void* satz, int laenge);
template <typename R>
bool satzBeschaedigt(const RecordFile<R>& datei, qint64 n, const R& satz) {
    return satzBeschaedigt(datei.path(), n, &satz, int(sizeof(R)));
}
// The same for record n of `saetze`, the file read whole; a number beyond them is none.
template <typename R>
bool satzBeschaedigt(const RecordFile<R>& datei, const std::vector<R>& saetze, qint64 n) {
    return n >= 0 && n < qint64(saetze.size()) && satzBeschaedigt(datei, n, saetze[size_t(n)]);
}

// Record n of `path` as the disk holds it now, for a number beyond a copy read
// earlier: another workstation may have appended it since (a late entry naming a new
// swimmer while a list is printed). The record is kept per thread, so the reference
// stays valid; each miss reads the disk again. Beyond the file it throws.
template <typename R>
const R& satzNachgelesen(qint64 n, const QString& path) {
    static thread_local std::map<std::pair<QString, qint64>, R> nachgelesen;
    if (n >= 0) {
        const Lesepufferpause vomDatentraeger;
        const RecordFile<R> datei(path);
        if (datei.exists() && n < datei.count()) {
            R& platz = nachgelesen[{path, n}];
            platz = datei.read(n);
            pruefeGelesenenSatz(path, n, &platz, int(sizeof(R)));
            return platz;
        }
    }
    throw hinterDemDateiende(path, n);
}

// Record n of a file read whole into `records`; a number beyond them is looked up on
// the disk (the file may have grown since), and beyond the file it throws.
template <typename R>
const R& satzAus(const std::vector<R>& records, qint64 n, const QString& path) {
    if (n < 0 || n >= qint64(records.size())) return satzNachgelesen<R>(n, path);
    pruefeGelesenenSatz(path, n, &records[size_t(n)], int(sizeof(R)));
    return records[size_t(n)];
}

// The records of one file read once, looked up by number.
template <typename R>
class Satzliste {
public:
    Satzliste() = default;
    // Reads the whole file (a missing file throws, as a read of it would).
    explicit Satzliste(const RecordFile<R>& datei) : saetze_(datei.readAll()), pfad_(datei.path()) {}
    // Records the caller read whole from the file `pfad`.
    Satzliste(std::vector<R> saetze, const QString& pfad) : saetze_(std::move(saetze)), pfad_(pfad) {}

    // Record n; n beyond the file throws MeetIoError naming it.
    const R& satz(qint64 n) const { return satzAus(saetze_, n, pfad_); }
    // Whether record n exists (for code that offers a choice, not for output).
    bool hat(qint64 n) const { return n >= 0 && n < qint64(saetze_.size()); }
    qint64 anzahl() const { return qint64(saetze_.size()); }
    const std::vector<R>& saetze() const { return saetze_; }
    const QString& pfad() const { return pfad_; }

private:
    std::vector<R> saetze_;
    QString pfad_;
};

} // namespace wellar
