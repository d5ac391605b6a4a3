// Files of fixed-length records, addressed by record number.
//
// Each access opens the file, positions, reads or writes and closes it again, so
// several workstations can share a meet folder. Any I/O failure throws MeetIoError;
// the command layer turns it into the standard error message.
#pragma once

#include "fields.h"
#include "paths.h"

#include <QByteArray>
#include <QString>

#include <cstring>
#include <stdexcept>
#include <vector>

namespace wellar {

class MeetIoError : public std::runtime_error {
public:
    MeetIoError(const QString& path, const QString& detail);
    QString path() const { return path_; }
    QString detail() const { return detail_; }
    // German text for the standard error message.
    QString meldung() const;

private:
    QString path_;
    QString detail_;
};

// The proof that a whole file may be written over what other stations wrote: replacing,
// creating, cutting or removing it takes one, so the compiler finds every writer. The
// exclusive meet lock (sperren.h, ordnersperre.h) hands one out, and so do the sources of
// a Satzschreibrecht. A whole-file write is for a file rebuilt as a whole (a sort's or
// seeding's index list, a file replaced while no other station has the meet open, a new
// meet's files, a station's own work copy), never for changing a record of a file from a
// copy read earlier.
class Satzschreibrecht;
class Schreibrecht {
public:
    Schreibrecht(const Schreibrecht&) = default;
    Schreibrecht& operator=(const Schreibrecht&) = default;
#ifdef WELLAR_TESTZUGANG
    // Test programs only (their targets define the macro): fixtures write freely.
    static Satzschreibrecht fuerTests();
#endif
    // True for a file this right may write: any, or one inside the folder it was handed
    // out for (a new meet's folder, the TEMP folder of a station's work copies).
    bool erlaubt(const QString& pfad) const;

private:
    explicit Schreibrecht(const QString& bereich = QString()) : bereich_(bereich) {}
    QString bereich_;
    friend class Satzschreibrecht;
    friend struct Schreibrechtquelle;
};

// The proof that single records may be written in place as given: only in files no
// other station writes, the first files of a new meet and a station's own work copies
// (schreibrecht.h), and in the doors of src/data under the record lock (tuerrecht.h,
// which no code above src/data can include). The exclusive meet lock gives none: a
// record that other stations and programs change too (an entry, a lane, a person, a
// club) is changed above src/data only through the doors: the write-back door over the
// copy as read (satzrueckschrieb.h), named fields changed under the record lock
// (aendereSatz, satzvergabe.h) or an append (satzvergabe.h).
class Satzschreibrecht : public Schreibrecht {
public:
    Satzschreibrecht(const Satzschreibrecht&) = default;
    Satzschreibrecht& operator=(const Satzschreibrecht&) = default;

private:
    explicit Satzschreibrecht(const QString& bereich = QString()) : Schreibrecht(bereich) {}
    friend class Schreibrecht;
    friend struct Schreibrechtquelle;
};

#ifdef WELLAR_TESTZUGANG
inline Satzschreibrecht Schreibrecht::fuerTests() { return Satzschreibrecht(); }
#endif

class RawRecordFile {
public:
    RawRecordFile() = default;
    RawRecordFile(const QString& path, int recordSize) : path_(path), size_(recordSize) {}

    // The path as bound (canonical spelling).
    const QString& path() const { return path_; }
    // The path on disk: an existing case-insensitive match, else the bound path.
    QString diskPath() const { return resolvePath(path_); }
    int recordSize() const { return size_; }

    // Every read below hands over checked records only (lesepruefung.h): for a record
    // file of the meet, a record of bytes FF (or of zeros where the meet's table of
    // record files says so), a file cut inside a record, and a file the meet needs that
    // is missing or empty end with the standard file error naming file and record.
    // Only the opening, under a Schadensduldung (schadensduldung.h), reads past damage
    // its report has named.

    // Whether the file is there; a file of the meet's data that is missing while the
    // meet needs it (an event's file while the event has its others, WkTitel.Dat while
    // the first event's files lie beside it, the other data once the meet has events)
    // is the file's error, never a file to be read as empty.
    bool exists() const;
    // Number of records; throws when the file is missing, when it is cut inside a
    // record (damaged), and when the meet needs records it lacks (a file of its data
    // that is empty, WkTitel.Dat without any event while event files hold entries).
    qint64 count() const;
    // Number of whole records as the file lies on the disk, a cut record at the end
    // left out; 0 when the file is missing.
    qint64 wholeRecordsOnDisk() const;
    // Its length in bytes, a cut record included; -1 when it is missing. Inside a read
    // guard (Lesepuffer): the length of the copy, as every read of it then sees it.
    qint64 bytesOnDisk() const;
    QByteArray readRaw(qint64 n) const;
    // The same into `satz` (recordSize() bytes), without a copy of its own.
    void readInto(qint64 n, char* satz) const;
    // Reads records [from, from + n) in one access; fewer when the file is shorter. Read
    // whole, a file whose records must name records of another and that names none of
    // those (a protocol without the placed entries) lost them: its error.
    QByteArray readRangeRaw(qint64 from, qint64 n) const;
    // Reads every record.
    QByteArray readAllRaw() const;
    // The records as far as whole records go (see RecordFile::readWholeRecords).
    QByteArray readWholeRecordsRaw() const;
    // Appends one record; returns its number.
    qint64 appendRaw(const QByteArray& bytes) const;
    // Appends many records in one access.
    void appendManyRaw(const QByteArray& bytes) const;
    // Creates the file empty when it is missing. A file that exists (another station
    // may have created it and written to it a moment ago) is left as it is.
    void createIfMissing() const;
    // The same, and a file without any bytes then gets `first` (whole records, the
    // template record 0 for example) in one step under the record lock.
    void createIfMissingRaw(const QByteArray& first) const;

    // Writes record n in place; n may be at most count() (writing at count() appends).
    // Only in a file no other station writes, or by a door of src/data. A right handed
    // out for another folder than the file's is the standard file error.
    void writeRawMitRecht(const Satzschreibrecht& recht, qint64 n, const QByteArray& bytes) const {
        pruefeRecht(recht);
        writeRaw(n, bytes);
    }
    // Over what other stations wrote, hence only with a Schreibrecht:
    // replaces the whole file atomically with the given bytes;
    void replaceAllRawMitRecht(const Schreibrecht& recht, const QByteArray& bytes) const {
        pruefeRecht(recht);
        replaceAllRaw(bytes);
    }
    // creates the file empty (or empties an existing one);
    void createMitRecht(const Schreibrecht& recht) const {
        pruefeRecht(recht);
        create();
    }
    // cuts the file to n records;
    void truncateMitRecht(const Schreibrecht& recht, qint64 n) const {
        pruefeRecht(recht);
        truncate(n);
    }
    // removes the file (entferneDateiMitRecht, dateientfernen.h, is the door for it).
    void removeMitRecht(const Schreibrecht& recht) const {
        pruefeRecht(recht);
        remove();
    }
    // The standard file error for a right handed out for another folder.
    void pruefeRecht(const Schreibrecht& recht) const;

    // The plain forms below: only the test programs' fixtures (WELLAR_TESTZUGANG) write
    // without a right; for the programs the compiler refuses every such writer.
#if !defined(WELLAR_TESTZUGANG)
private:
#endif
    void writeRaw(qint64 n, const QByteArray& bytes) const;
    void replaceAllRaw(const QByteArray& bytes) const;
    void create() const;
    void truncate(qint64 n) const;
    void remove() const;

private:
    [[noreturn]] void fail(const QString& detail) const;
    // The file as it lies: whether it is there, and its whole records (a record still
    // being appended waited for, a cut one the file's error).
    bool vorhanden() const;
    qint64 ganzeSaetze() const;
    // Whether a length that is no whole number of records is this file's damage for
    // every read, not only for one that reaches the cut record.
    bool schnittIstSchaden() const;

    QString path_;
    int size_ = 1;
};

template <typename R>
class RecordFile : public RawRecordFile {
public:
    RecordFile() : RawRecordFile(QString(), int(sizeof(R))) {}
    explicit RecordFile(const QString& path) : RawRecordFile(path, int(sizeof(R))) {}

    R read(qint64 n) const {
        R r;
        readInto(n, reinterpret_cast<char*>(&r));
        return r;
    }
    qint64 append(const R& r) const { return appendRaw(recordBytes(r)); }

    std::vector<R> readAll() const { return split(readAllRaw()); }
    // The records as far as whole records go, a cut one at the end left out: for a
    // reader that waits for a record still being written (a file outside the meet's
    // table of record files) and for the opening's damage check, which names the cut
    // itself. A record file of the meet read so otherwise is read as readAll reads it,
    // except that a missing one (where the meet does not need it) is empty.
    std::vector<R> readWholeRecords() const { return split(readWholeRecordsRaw()); }
    void appendAll(const std::vector<R>& rs) const { appendManyRaw(join(rs)); }
    // Writes record n in place: only in a file no other station writes, or by a door of src/data.
    void writeMitRecht(const Satzschreibrecht& recht, qint64 n, const R& r) const {
        writeRawMitRecht(recht, n, recordBytes(r));
    }
    // Over what other stations wrote, hence only with a Schreibrecht: creates the file anew
    // holding exactly these records (atomic replace);
    void replaceAllMitRecht(const Schreibrecht& recht, const std::vector<R>& rs) const {
        replaceAllRawMitRecht(recht, join(rs));
    }
    // creates the file anew with the single record 0.
    void createWithMitRecht(const Schreibrecht& recht, const R& r0) const {
        replaceAllMitRecht(recht, std::vector<R>{r0});
    }
#if defined(WELLAR_TESTZUGANG)
    void write(qint64 n, const R& r) const { writeRaw(n, recordBytes(r)); }
    void replaceAll(const std::vector<R>& rs) const { replaceAllRaw(join(rs)); }
    void createWith(const R& r0) const { replaceAll(std::vector<R>{r0}); }
#endif
    // A missing (or empty) file gets these records; any other stays as it is.
    using RawRecordFile::createIfMissing;
    void createIfMissing(const R& r0) const { createIfMissingRaw(recordBytes(r0)); }
    void createIfMissing(const std::vector<R>& rs) const { createIfMissingRaw(join(rs)); }

    static std::vector<R> split(const QByteArray& all) {
        // Straight from the file's bytes into the records: no copy per record.
        const size_t n = size_t(all.size()) / sizeof(R);
        std::vector<R> out(n);
        for (size_t i = 0; i < n; ++i)
            std::memcpy(static_cast<void*>(&out[i]), all.constData() + i * sizeof(R), sizeof(R));
        return out;
    }
    static QByteArray join(const std::vector<R>& rs) {
        QByteArray b;
        b.reserve(qsizetype(rs.size() * sizeof(R)));
        for (const R& r : rs) b.append(reinterpret_cast<const char*>(&r), qsizetype(sizeof(R)));
        return b;
    }
};

} // namespace wellar
