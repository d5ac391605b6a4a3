// The note of an operation over several files (~Vorgang.jnl, mehrdateienvorgang.h) as
// it lies on disk: written, read and checked like a record file. The note holds its own
// checksum, and for every file it names the length and checksum the file had when the
// operation was planned and, for a file that gets a new content, those of its copy. A
// note that fails its check is damage: it is named, never guessed at.
//
// Only the record layer of src/data reads and writes notes.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace wellar::vorgangsnotiz {

inline const QString kName = QStringLiteral("~Vorgang.jnl");
// Suffix of the copies. It matches no clean-up pattern of the opening ("*.???-tmp")
// and no name of a meet file, so a copy is never taken for data or deleted unread.
inline const QString kKopie = QStringLiteral("~neu");

constexpr char kVorbereitet = 'V';
constexpr char kFestgelegt = 'F';

// A file's content as far as the note tells it: its length (-1: the file is missing) and
// checksum.
struct Inhalt {
    qint64 laenge = -1;
    QByteArray summe;
    bool fehlt() const { return laenge < 0; }
    bool operator==(const Inhalt& o) const { return laenge == o.laenge && summe == o.summe; }
};
Inhalt inhaltVon(const QByteArray& bytes);
inline Inhalt fehlend() { return Inhalt{}; }

struct Ziel {
    QString name;  // relative to the meet folder, one plain name
    Inhalt alt;    // as planned on
    Inhalt neu;    // its copy's
};
struct Weg {
    QString name;
    Inhalt alt;
};

struct Notiz {
    int version = 2;
    char stand = kVorbereitet;
    QString bezeichnung;
    std::vector<Ziel> ziele;  // in the order of their renames
    std::vector<Weg> weg;
};

// The note as written before its first copy (state "prepared").
QByteArray text(const Notiz& n);
// Where the state byte lies (one byte, written in place when the note is settled).
qint64 standStelle(const Notiz& n);

struct Gelesen {
    bool ganz = false;
    QString fehler;  // why not whole (German)
    Notiz notiz;     // whole: as written; else the lines that could be read whole
    // Of a damaged note, what stands where it was written: the first `ersteZiele` of
    // notiz.ziele are its first files in their order (read in a row from the line after
    // the operation's name), and `alleZeilen` says that every line was read whole in its
    // place up to the end line, each name a plain one and none twice: the note names every
    // file, and only its head, its checksum or the operation's name may be wrong. A line
    // holds each file's checksums, which the files themselves confirm or not.
    qsizetype ersteZiele = 0;
    bool alleZeilen = false;
};
Gelesen lies(const QByteArray& bytes);

// A name a note may hold: one plain file name inside the meet folder, no empty one, no
// "." or "..", no separator, no control character, neither a copy nor the note.
bool gueltigerName(const QString& name);

} // namespace wellar::vorgangsnotiz
