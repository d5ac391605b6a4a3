// New records in record files that several workstations and programs write: the
// record number is chosen and the record written as one step under the file's
// advisory lock, and the record is built for the number it really gets.
#pragma once

#include "recordfile.h"

#include <array>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace wellar {

// The advisory lock of one record file, held from construction to destruction.
// Waits a few seconds at most, then throws MeetIoError. Nested locks of the same
// file in one thread share the outer one.
class Satzsperre {
public:
    explicit Satzsperre(const RawRecordFile& datei);
    // The lock of a file that may be missing: where it is, it is made holding `erste`
    // (dateianlage.h) once the look at an operation over several files found none that
    // names it, and then locked like any other (unterAnlagesperre).
    struct Anlegen {
        const QByteArray* erste = nullptr;
    };
    Satzsperre(const RawRecordFile& datei, Anlegen anlegen);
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

// Under the file's lock: `arbeite` gets the file's bytes as they are now (whole
// records, read from the disk, not from a Lesepuffer copy); the doors and appends it calls
// for this file share the lock. For a record changed only where it still holds what the
// caller computed it from; the Lesepuffer copy of the file is dropped afterwards.
void unterSatzsperre(const RawRecordFile& datei, const std::function<void(const QByteArray& jetzt)>& arbeite);
// The same for one record: `arbeite` gets record `nr` as the disk holds it now, read
// alone (not the whole file). A number beyond the file is the standard file error.
void unterSatzsperreSatz(const RawRecordFile& datei, qint64 nr, const std::function<void(const QByteArray& satz)>& arbeite);

// A file rebuilt as a whole by a run, from what it holds now: a sort's or a seeding's
// index list, a list with records dropped, inserted or put in another order. Under the
// file's lock `baue(jetzt)` gets the file as it is now and returns the new file (whole
// records; std::nullopt leaves it as it is); it is written beside the file and renamed
// over it. True when the file changed. The only whole-file write of a file other stations
// write while this one runs (the exclusive meet lock's, a new meet's and a work copy's
// take a Schreibrecht); never for changing a record from a copy read earlier, which is
// the write-back door's work (satzrueckschrieb.h), nor for fields changed in place
// (aendereSatz).
bool baueDateiNeuRaw(const RawRecordFile& datei, const std::function<std::optional<QByteArray>(const QByteArray& jetzt)>& baue);

template <typename R, typename B>
bool baueDateiNeu(const RecordFile<R>& datei, B baue) {
    return baueDateiNeuRaw(datei, [&](const QByteArray& jetzt) -> std::optional<QByteArray> {
        const std::optional<std::vector<R>> neu = baue(RecordFile<R>::split(jetzt));
        if (!neu) return std::nullopt;
        return RecordFile<R>::join(*neu);
    });
}

// Takes back the records this station appended (the file held `vorher` records before,
// `nachher` after its appends): cut off under the file's lock, only while it still ends
// with them, so a record another station appended after them stays (and so do they).
// True when cut.
bool nimmAnhangZurueck(const RawRecordFile& datei, qint64 vorher, qint64 nachher);

// A record that is a single field (an index slot, a path line, an amount) has no fields
// to name: it is changed through the write-back door over the value as read
// (schreibeWertUeberGelesenen, satzrueckschrieb.h), never assigned under the lock.
template <typename R> struct istEinFeld : std::false_type {};
template <> struct istEinFeld<U8> : std::true_type {};
template <> struct istEinFeld<Ch8> : std::true_type {};
template <> struct istEinFeld<Bool8> : std::true_type {};
template <typename T, int N> struct istEinFeld<LeInt<T, N>> : std::true_type {};
template <> struct istEinFeld<Real48> : std::true_type {};
template <> struct istEinFeld<F64> : std::true_type {};
template <int N> struct istEinFeld<PStr<N>> : std::true_type {};
template <int N> struct istEinFeld<Bytes<N>> : std::true_type {};

// A record being changed in place under its file's lock, as aendereSatz and aendereSaetze
// hand it to their closure: `jetzt()` is the record as the disk holds it now (with the
// closure's changes so far), `feld(&R::Name)` one field of it to change. The record as a
// whole cannot be assigned: a copy read earlier, written whole, would put back what
// another station saved in fields this change does not touch. Such a copy goes through
// the write-back door (satzrueckschrieb.h), which writes the fields it changed.
template <typename R>
class Satzaenderung {
    static_assert(!istEinFeld<R>::value,
                  "a record that is one field is written over its value as read (schreibeWertUeberGelesenen)");

public:
    explicit Satzaenderung(R& satz) : satz_(satz) {}
    Satzaenderung(const Satzaenderung&) = delete;
    Satzaenderung& operator=(const Satzaenderung&) = delete;

    const R& jetzt() const { return satz_; }
    template <typename F>
    F& feld(F R::*f) {
        return satz_.*f;
    }

private:
    R& satz_;
};

// A record that is an array (one count per section): each element is a field.
template <typename T, size_t N>
class Satzaenderung<std::array<T, N>> {
public:
    explicit Satzaenderung(std::array<T, N>& satz) : satz_(satz) {}
    Satzaenderung(const Satzaenderung&) = delete;
    Satzaenderung& operator=(const Satzaenderung&) = delete;

    const std::array<T, N>& jetzt() const { return satz_; }
    T& element(size_t i) { return satz_.at(i); }

private:
    std::array<T, N>& satz_;
};

template <typename R, typename A>
bool aendereSatz(const RecordFile<R>& datei, qint64 nr, A aendere);
template <typename R, typename A>
void aendereSaetze(const RecordFile<R>& datei, A aendere);
template <typename R, typename W, typename N>
bool entferneSaetze(const RecordFile<R>& datei, W weg, N nummeriere);

// The writes of the doors below that hand their closure a record to change: only these
// templates reach them. Their bodies are compiled wherever they are called, above
// src/data too, where no right of the doors is to be had otherwise.
class Tuerschreiber {
    static void schreibe(const RawRecordFile& datei, const std::vector<std::pair<qint64, QByteArray>>& saetze);
    static void ersetze(const RawRecordFile& datei, const QByteArray& alle);

    template <typename R, typename A>
    friend bool aendereSatz(const RecordFile<R>& datei, qint64 nr, A aendere);
    template <typename R, typename A>
    friend void aendereSaetze(const RecordFile<R>& datei, A aendere);
    template <typename R, typename W, typename N>
    friend bool entferneSaetze(const RecordFile<R>& datei, W weg, N nummeriere);
};

// Changes record `nr` in place: `aendere(s)` gets it (a Satzaenderung) as the disk holds
// it now, under the file's lock, and changes the fields it names; it is written only when
// it changed. A number beyond the file is the standard file error. True when written.
template <typename R, typename A>
bool aendereSatz(const RecordFile<R>& datei, qint64 nr, A aendere) {
    static_assert(std::is_invocable_v<A&, Satzaenderung<R>&>,
                  "aendereSatz hands its closure a Satzaenderung: fields are changed by name, the record is never assigned");
    bool geschrieben = false;
    unterSatzsperreSatz(datei, nr, [&](const QByteArray& vorher) {
        R r = recordFromBytes<R>(vorher);
        Satzaenderung<R> s(r);
        aendere(s);
        const QByteArray nachher = recordBytes(r);
        if (nachher == vorher) return;
        Tuerschreiber::schreibe(datei, {{nr, nachher}});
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

// Takes a free record or a new one: the record number `waehle(records)` returns (their
// count appends, -1 takes none) gets `baue(n)`, both under the file's lock. Only a
// record `frei(record)` calls free is taken; one that holds something (a club, a
// profile, a judge found by name) is never written here: the standard file error, for
// it is changed over the copy that was read (satzrueckschrieb.h), in the locked step
// that reads it (aendereSatz), or under its name (schreibeUnterNamen). A file whose
// records are only appended passes nurAnhaengen.
template <typename R, typename F, typename W, typename B>
qint64 belegeSatz(const RecordFile<R>& datei, F frei, W waehle, B baue) {
    return belegeSatzRaw(
        datei,
        [&](const QByteArray& alle) {
            const std::vector<R> saetze = RecordFile<R>::split(alle);
            const qint64 n = qint64(waehle(std::as_const(saetze)));
            if (n >= 0 && n < qint64(saetze.size()) && !frei(saetze[size_t(n)]))
                throw MeetIoError(datei.path(), QStringLiteral("Satz %1 ist belegt").arg(n));
            return n;
        },
        [&](qint64 n) { return recordBytes(R(baue(n))); });
}

// No record of the file counts as free: belegeSatz only appends or takes none.
inline constexpr auto nurAnhaengen = [](const auto&) { return false; };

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
    baueDateiNeuRaw(datei, [&](const QByteArray& jetzt) -> std::optional<QByteArray> {
        const qint64 n = waehle(jetzt);
        if (n < 0) return std::nullopt;
        return jetzt + baue(n);
    });
}

// A record kept under its name (a profile chosen by name in a list to be overwritten):
// written where a record of that name (`traegtNamen(record)`) stands now, at `index` while
// it stands there, else the first of that name, as `neu(ziel)` builds it for that place;
// found and written under the file's lock, since another station's deletion moves the
// later records up. Returns its number, or -1 when no record carries its name any more
// (nothing written; the caller tells the user).
qint64 schreibeUnterNamenRaw(const RawRecordFile& datei, qint64 index, const std::function<QByteArray(qint64 ziel)>& neu,
                             const std::function<bool(const QByteArray& satz)>& traegtNamen);

// As schreibeUnterNamenRaw for a record `satz` found by `name(r)` and numbered for its
// place (`nummeriere(s, n)`, a Satzaenderung, for records that carry their own number).
template <typename R, typename N, typename Z>
qint64 schreibeUnterNamen(const RecordFile<R>& datei, qint64 index, R satz, N name, Z nummeriere) {
    const auto gesucht = name(satz);
    return schreibeUnterNamenRaw(
        datei, index,
        [&](qint64 ziel) {
            Satzaenderung<R> s(satz);
            nummeriere(s, ziel);
            return recordBytes(satz);
        },
        [&](const QByteArray& r) { return name(recordFromBytes<R>(r)) == gesucht; });
}

// As schreibeUnterNamen for records without a number of their own; a negative `index`
// appends the record as a new one (creating a missing file empty).
qint64 speichereUnterNamenRaw(const RawRecordFile& datei, qint64 index, const QByteArray& satz,
                              const std::function<bool(const QByteArray& satz)>& traegtNamen);

template <typename R, typename N>
qint64 speichereUnterNamen(const RecordFile<R>& datei, qint64 index, const R& satz, N name) {
    const auto gesucht = name(satz);
    return speichereUnterNamenRaw(datei, index, recordBytes(satz),
                                  [&](const QByteArray& r) { return name(recordFromBytes<R>(r)) == gesucht; });
}

// Changes records in place: `aendere(s, nr)` gets each record (a Satzaenderung) as the
// file holds it under its lock and may change fields it names; only the changed ones are
// written, each in its place, never the whole file over the records other stations write.
template <typename R, typename A>
void aendereSaetze(const RecordFile<R>& datei, A aendere) {
    static_assert(std::is_invocable_v<A&, Satzaenderung<R>&, qint64>,
                  "aendereSaetze hands its closure a Satzaenderung: fields are changed by name, the record is never assigned");
    unterSatzsperre(datei, [&](const QByteArray& jetzt) {
        std::vector<std::pair<qint64, QByteArray>> neu;
        const qint64 g = qint64(sizeof(R));
        for (qint64 i = 0; (i + 1) * g <= jetzt.size(); ++i) {
            const QByteArray vorher = jetzt.mid(i * g, g);
            R r = recordFromBytes<R>(vorher);
            Satzaenderung<R> s(r);
            aendere(s, i);
            QByteArray nachher = recordBytes(r);
            if (nachher != vorher) neu.emplace_back(i, std::move(nachher));
        }
        if (!neu.empty()) Tuerschreiber::schreibe(datei, neu);
    });
}

// Drops the records `weg(r, nr)` picks (nr: the record's number now) and renumbers
// the others (`nummeriere(s, n)`, a Satzaenderung, for the new number n), the file
// replaced whole under its lock: a record another station appends meanwhile waits for it
// and lands in the new file. True when any went.
template <typename R, typename W, typename N>
bool entferneSaetze(const RecordFile<R>& datei, W weg, N nummeriere) {
    bool entfernt = false;
    unterSatzsperre(datei, [&](const QByteArray& jetzt) {
        std::vector<R> neu;
        const std::vector<R> alle = RecordFile<R>::split(jetzt);
        for (size_t i = 0; i < alle.size(); ++i) {
            if (weg(alle[i], qint64(i))) continue;
            R r = alle[i];
            Satzaenderung<R> s(r);
            nummeriere(s, neu.size());
            neu.push_back(r);
        }
        entfernt = qint64(neu.size()) * qint64(sizeof(R)) != jetzt.size();
        if (entfernt) Tuerschreiber::ersetze(datei, RecordFile<R>::join(neu));
    });
    return entfernt;
}

// The same for records that carry no number of their own.
template <typename R, typename W>
bool entferneSaetze(const RecordFile<R>& datei, W weg) {
    return baueDateiNeu(datei, [&](const std::vector<R>& alle) -> std::optional<std::vector<R>> {
        std::vector<R> neu;
        for (size_t i = 0; i < alle.size(); ++i)
            if (!weg(alle[i], qint64(i))) neu.push_back(alle[i]);
        if (neu.size() == alle.size()) return std::nullopt;
        return neu;
    });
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
