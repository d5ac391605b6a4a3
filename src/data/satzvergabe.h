// New records in record files that several workstations and programs write: the
// record number is chosen and the record written as one step under the file's
// advisory lock, and the record is built for the number it really gets.
#pragma once

#include "recordfile.h"
#include "satzweise.h"
#include "tuerrecht.h"

#include <functional>
#include <vector>

namespace wellar {

// The advisory lock of one record file, held from construction to destruction.
// Waits a few seconds at most, then throws MeetIoError. Nested locks of the same
// file in one thread share the outer one.
class Satzsperre {
public:
    explicit Satzsperre(const RawRecordFile& datei);
    ~Satzsperre();
    Satzsperre(const Satzsperre&) = delete;
    Satzsperre& operator=(const Satzsperre&) = delete;
    // The open file the lock is held on (reads and writes go through it).
    int fd() const { return fd_; }

private:
    QString key_;
    int fd_ = -1;
};

// A run that writes many records of a few files (an import): while it lives, a file's
// lock taken by one record's write stays held after it and serves the next ones, so
// the lock is taken about once per file for the batch, not once per record. Locks not
// in use are given back every quarter of a second, before this station waits for a
// lock another holds, and before a message waits for the user: no other station waits
// long on the batch, and none that takes locks in the usual order waits on it in a
// circle. All are given back at its end. Nests; per thread.
class Sammelsperre {
public:
    Sammelsperre();
    ~Sammelsperre();
    Sammelsperre(const Sammelsperre&) = delete;
    Sammelsperre& operator=(const Sammelsperre&) = delete;
    // Gives back every lock kept for a batch that no write is using now.
    static void gibFrei();
};

// Whether a station waits for the record lock of `datei` now (a waiting station
// announces itself on the file): a test that holds a lock knows the other is held.
bool stationWartetAufSatzsperre(const RawRecordFile& datei);

// Under the file's lock: `waehle` gets the file's bytes as they are now and returns
// the record number to take (the record count appends; -1: nothing is written);
// without `waehle` the record is appended. `baue(n)` returns the record for number n
// (or several records when they are appended). Returns n, or -1.
qint64 belegeSatzRaw(const RawRecordFile& datei, const std::function<qint64(const QByteArray&)>& waehle,
                     const std::function<QByteArray(qint64)>& baue);

// A file that ends inside a record (`laenge` bytes, as the user was told): what an
// append leaves when its station is ended during the write. Cuts that unfinished
// record off under the file's lock, only while the file still ends inside that record;
// the records before it stay as they are. True when the file now ends with a whole
// record: cut here, or by another station that met the same record (and may have
// appended since, which stays). False, nothing cut, where it ends inside another record.
bool schneideUnvollstaendigenSatzAb(const RawRecordFile& datei, qint64 laenge);

// Writes whole records (`bytes`) from record `ab` on in one positioned write under the
// file's lock; `ab` may be at most the record count (the part past the end appends).
void schreibeGesperrtRaw(const RawRecordFile& datei, qint64 ab, const QByteArray& bytes);

// Under the file's lock: `arbeite` gets the file's bytes as they are now (whole
// records, read from the disk, not from a Lesepuffer copy) and may write records of
// the file meanwhile (schreibeSaetzeRaw and the other writes of this thread share the
// lock). For a record changed only where it still holds what the caller computed it
// from; the Lesepuffer copy of the file is dropped afterwards.
void unterSatzsperre(const RawRecordFile& datei, const std::function<void(const QByteArray& jetzt)>& arbeite);
// The same for one record: `arbeite` gets record `nr` as the disk holds it now, read
// alone (not the whole file). A number beyond the file is the standard file error.
void unterSatzsperreSatz(const RawRecordFile& datei, qint64 nr, const std::function<void(const QByteArray& satz)>& arbeite);

// The read-modify-write under the record lock: the same, and `arbeite` gets the right
// to write records of this file (and of no other) while the lock is held, read fresh
// under it: the records it writes are computed from what the file holds now.
inline void unterSatzsperre(const RawRecordFile& datei,
                            const std::function<void(const QByteArray& jetzt, const Schreibrecht& recht)>& arbeite) {
    unterSatzsperre(datei, [&](const QByteArray& jetzt) { arbeite(jetzt, Schreibrechtquelle::tuer()); });
}
inline void unterSatzsperreSatz(const RawRecordFile& datei, qint64 nr,
                                const std::function<void(const QByteArray& satz, const Schreibrecht& recht)>& arbeite) {
    unterSatzsperreSatz(datei, nr, [&](const QByteArray& satz) { arbeite(satz, Schreibrechtquelle::tuer()); });
}

// Changes record `nr` in place: `aendere(r)` gets it as the disk holds it now, under the
// file's lock, and changes the fields the caller changes; it is written only when it
// changed. A number beyond the file is the standard file error. True when written.
template <typename R, typename A>
bool aendereSatz(const RecordFile<R>& datei, qint64 nr, A aendere) {
    bool geschrieben = false;
    unterSatzsperreSatz(datei, nr, [&](const QByteArray& vorher) {
        R r = recordFromBytes<R>(vorher);
        aendere(r);
        const QByteArray nachher = recordBytes(r);
        if (nachher == vorher) return;
        schreibeSaetzeRaw(Schreibrechtquelle::tuer(), datei, {{nr, nachher}});
        geschrieben = true;
    });
    return geschrieben;
}

// Appends the record `baue(n)` built for the number n it really gets.
template <typename R, typename B>
qint64 haengeSatzAn(const RecordFile<R>& datei, B baue) {
    return belegeSatzRaw(datei, {}, [&](qint64 n) { return recordBytes(R(baue(n))); });
}

// Appends the records `baue(first)` (a vector) built for the number of the first.
template <typename R, typename B>
qint64 haengeSaetzeAn(const RecordFile<R>& datei, B baue) {
    return belegeSatzRaw(datei, {}, [&](qint64 n) { return RecordFile<R>::join(baue(n)); });
}

// A new record that carries its own number in the field `nummer`: numbered and
// appended in one step under the file's lock; it keeps the number it got. A stored
// one is written back over the record as read (satzrueckschrieb.h), never here.
template <typename R, typename N>
void haengeMitNummerAn(const RecordFile<R>& datei, R& satz, N R::*nummer) {
    satz.*nummer = N(haengeSatzAn(datei, [&](qint64 nr) {
        R neu = satz;
        neu.*nummer = N(nr);
        return neu;
    }));
}

// Takes the record number `waehle(records)` returns (their count appends, -1 takes
// none) and writes `baue(n)` there, both under the file's lock.
template <typename R, typename W, typename B>
qint64 belegeSatz(const RecordFile<R>& datei, W waehle, B baue) {
    return belegeSatzRaw(datei, [&](const QByteArray& alle) { return qint64(waehle(RecordFile<R>::split(alle))); },
                         [&](qint64 n) { return recordBytes(R(baue(n))); });
}

// Grows a file whose records stand for numbers given from outside (one per event, say)
// to at least `anzahl` records, appending `fuell(n)` as each missing record n; all under
// the file's lock, so two stations growing it at once never append twice. A file that
// long already is left alone. A fill of many records is written whole beside the old
// file and renamed over it: a station ended during a fill of thousands of records
// leaves the old file or the whole new one, never one that ends inside a record.
template <typename R, typename F>
void fuelleAuf(const RecordFile<R>& datei, qint64 anzahl, F fuell) {
    // A fill of a few pages is one append as before.
    constexpr qint64 kGrosseFuellung = 64 * 1024;
    const auto waehle = [&](const QByteArray& alle) {
        const qint64 da = alle.size() / qint64(sizeof(R));
        return da < anzahl ? da : qint64(-1);
    };
    const auto baue = [&](qint64 n) {
        std::vector<R> neu;
        for (; n < anzahl; ++n) neu.push_back(R(fuell(n)));
        return RecordFile<R>::join(neu);
    };
    if (anzahl * qint64(sizeof(R)) <= kGrosseFuellung) {
        belegeSatzRaw(datei, waehle, baue);
        return;
    }
    unterSatzsperre(datei, [&](const QByteArray& jetzt, const Schreibrecht& recht) {
        const qint64 n = waehle(jetzt);
        if (n >= 0) datei.replaceAllRawMitRecht(recht, jetzt + baue(n));
    });
}

// A record kept under its name (a profile chosen by name in a list to be overwritten):
// written where a record of that name (`name(r)`) stands now, at `index` while it stands
// there, else the first of that name, and numbered for that place (`nummeriere(r, n)`,
// for records that carry their own number); found and written under the file's lock,
// since another station's deletion moves the later records up. Returns its number, or
// -1 when no record carries its name any more (nothing written).
template <typename R, typename N, typename Z>
qint64 schreibeUnterNamen(const RecordFile<R>& datei, qint64 index, R satz, N name, Z nummeriere) {
    if (!datei.exists()) return -1;
    const auto gesucht = name(satz);
    qint64 ziel = -1;
    unterSatzsperre(datei, [&](const QByteArray& alle) {
        const qint64 g = qint64(sizeof(R));
        const auto traegt = [&](qint64 i) {
            return i >= 0 && (i + 1) * g <= alle.size() && name(recordFromBytes<R>(alle.mid(i * g, g))) == gesucht;
        };
        if (traegt(index)) ziel = index;
        for (qint64 i = 0; ziel < 0 && (i + 1) * g <= alle.size(); ++i)
            if (traegt(i)) ziel = i;
        if (ziel < 0) return;
        nummeriere(satz, ziel);
        schreibeSaetzeRaw(Schreibrechtquelle::tuer(), datei, {{ziel, recordBytes(satz)}});
    });
    return ziel;
}

// As schreibeUnterNamen for records without a number of their own; a negative `index`
// appends the record as a new one (creating a missing file empty).
template <typename R, typename N>
qint64 speichereUnterNamen(const RecordFile<R>& datei, qint64 index, const R& satz, N name) {
    if (index < 0) {
        datei.createIfMissing();
        return haengeSatzAn(datei, [&](qint64) { return satz; });
    }
    return schreibeUnterNamen(datei, index, satz, name, [](R&, qint64) {});
}

// Changes records in place: `aendere(r, nr)` gets each record as the file holds it
// under its lock and may change it; only the changed ones are written, each in its
// place, never the whole file over the records other stations write.
template <typename R, typename A>
void aendereSaetze(const RecordFile<R>& datei, A aendere) {
    unterSatzsperre(datei, [&](const QByteArray& jetzt) {
        std::vector<std::pair<qint64, QByteArray>> neu;
        const qint64 g = qint64(sizeof(R));
        for (qint64 i = 0; (i + 1) * g <= jetzt.size(); ++i) {
            const QByteArray vorher = jetzt.mid(i * g, g);
            R r = recordFromBytes<R>(vorher);
            aendere(r, i);
            QByteArray nachher = recordBytes(r);
            if (nachher != vorher) neu.emplace_back(i, std::move(nachher));
        }
        schreibeSaetzeRaw(Schreibrechtquelle::tuer(), datei, neu);
    });
}

// Drops the records `weg(r, nr)` picks (nr: the record's number now) and renumbers
// the others (`nummeriere(r, n)` for the new number n), the file replaced whole under
// its lock: a record another station appends meanwhile waits for it and lands in the
// new file. True when any went.
template <typename R, typename W, typename N>
bool entferneSaetze(const RecordFile<R>& datei, W weg, N nummeriere) {
    bool entfernt = false;
    unterSatzsperre(datei, [&](const QByteArray& jetzt) {
        std::vector<R> neu;
        const std::vector<R> alle = RecordFile<R>::split(jetzt);
        for (size_t i = 0; i < alle.size(); ++i) {
            if (weg(alle[i], qint64(i))) continue;
            R r = alle[i];
            nummeriere(r, neu.size());
            neu.push_back(r);
        }
        entfernt = qint64(neu.size()) * qint64(sizeof(R)) != jetzt.size();
        if (entfernt) datei.replaceAllMitRecht(Schreibrechtquelle::tuer(), neu);
    });
    return entfernt;
}

// Takes the record number `waehle(records)` returns (their count appends, -1 takes
// none) and writes the records `baue(n)` (a vector) from there, both under the file's
// lock; several records go only to the end (an append).
template <typename R, typename W, typename B>
qint64 belegeSaetze(const RecordFile<R>& datei, W waehle, B baue) {
    return belegeSatzRaw(datei, [&](const QByteArray& alle) { return qint64(waehle(RecordFile<R>::split(alle))); },
                         [&](qint64 n) { return RecordFile<R>::join(baue(n)); });
}

} // namespace wellar
