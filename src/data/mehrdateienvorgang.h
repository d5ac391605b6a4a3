// Work that changes several files of a meet folder in one go (the events renumbered,
// an event's entries deleted, an entry field copied onto other events): a kill at any
// moment leaves the old or the new state, whole, and no write another station reported
// as saved is lost to it.
//
// The operation is planned in full first: every file's new content and every file that
// goes, and what each file held when it was planned on. It is then carried out in steps:
// 1. a note in the meet folder (~Vorgang.jnl, vorgangsnotiz.h) names the operation and
//    every file it touches with its planned length and checksum, and each new content's;
//    it appears whole (written beside, then linked to its name) and is locked while the
//    operation runs;
// 2. every file is looked at once more under its record lock: one that another station
//    changed since it was planned on stops the operation before anything changed (a
//    station that writes looks for the note under that lock first, so none writes after);
// 3. every new content is written beside its file as "<name>~neu" (a file that only
//    takes another name is linked there, or copied where the file system has no links);
// 4. the note is marked settled (one byte);
// 5. every copy, checked against the note, is renamed over its file, the files that go
//    are removed;
// 6. the note goes.
// A note that a kill left behind is taken back before step 4 (the copies go, the files
// were not touched) and completed from step 4 on, by whoever next takes the meet lock,
// opens the meet or writes a record of it (vorgangsblick.h). Every byte of the note is
// checked: its checksum covers all but the one-byte mark of step 4, which the files
// confirm (every copy whole at the mark; a file that took its new content shows it was
// set). A completion never puts a copy in place that is not whole, nor replaces a file
// that changed since it was planned on; an operation is taken back only where it replaced
// and removed no file yet; otherwise the damage is named (Vorgangsschaden) and nothing
// changes, and a user may choose only a way that still ends in a whole meet. A reader
// meanwhile reads the state the note stands for (vorgangsblick.h).
#pragma once

#include "recordfile.h"
#include "vorgangsnotiz.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace wellar {

class Meet;
class Satzsperre;

class Mehrdateienvorgang {
public:
    // `bezeichnung`: the operation as the office knows it ("Wettkampf einfügen (lfd.
    // WK-Nr. 2)"); a station that completes or takes back an interrupted one names it.
    // The files are written over what other stations wrote: with the meet lock's right.
    Mehrdateienvorgang(const Meet& meet, const Schreibrecht& recht, const QString& bezeichnung);
    ~Mehrdateienvorgang();
    Mehrdateienvorgang(const Mehrdateienvorgang&) = delete;
    Mehrdateienvorgang& operator=(const Mehrdateienvorgang&) = delete;

    // For files that other programs write record by record without the meet lock (the
    // timing bridge its times): takes the record lock of `datei` (satzvergabe.h) and
    // holds it until fuehreAus has ended; returns the file's bytes as they are under it
    // (empty for a missing file, which is not locked). Plan on what it returns: a
    // station that writes a record of the file waits, so none of its writes falls
    // between this read and the replacement. The new content of a file locked so is
    // locked before it takes the file's name, so a waiting station goes on only once
    // every file of the operation is in place, with the new file. The locks are taken
    // in the order of the calls: an event's entry file before its other files, as a
    // station that hands over a heat takes them.
    QByteArray sperreUndLies(const RawRecordFile& datei);

    // File `name` (a plain name inside the meet folder; an existing file in the spelling
    // on disk) gets `inhalt` as a whole; a missing one is created. The new contents take
    // their names in the order of these calls (uebernimm's too), also when a kill
    // interrupted it. What the file holds at the first call that names it (or at
    // sperreUndLies) is what the operation plans on: a file another station changes after
    // that stops the operation, unchanged, with the standard file error naming it. A name
    // that is empty, not a plain name inside the folder, or a symbolic link is that error.
    void schreibe(const QString& name, const QByteArray& inhalt);
    // File `name` gets what file `von` holds now. Where `von` goes or takes another
    // content in the same operation (a move) it is linked, else copied.
    void uebernimm(const QString& name, const QString& von);
    // File `name` goes (nothing when it is missing).
    void entferne(const QString& name);
    bool leer() const { return ziele_.empty() && weg_.empty(); }

    // Carries the operation out. Before anything is written every file is checked: a
    // folder or a symbolic link where a file goes, a copy name in use, a missing source or
    // a file changed since it was planned on is the standard file error, and nothing
    // changes. An error before the note is settled takes back what was written; one after
    // it leaves the note, which the next station completes. An interrupted operation of an
    // earlier note is completed or taken back first (and said so); a note whose operation
    // still runs is the error.
    void fuehreAus();

private:
    struct UnterSatzsperren {};
    Mehrdateienvorgang(const Meet& meet, UnterSatzsperren, const QString& bezeichnung);
    friend void fuehreUnterSatzsperrenAus(const Meet& meet, const QString& bezeichnung,
                                          const std::function<void(Mehrdateienvorgang& vorgang)>& plane);

    struct Ziel {
        QByteArray inhalt;
        QString von;  // path on disk of the file whose content it takes; empty: `inhalt`
    };
    QString pfad(const QString& name) const;
    // Under record locks alone: `p` must have been read through sperreUndLies.
    void pruefeGesperrt(const QString& p) const;
    void gibSperrenFrei();
    // What the file at `pfad` holds now, as the operation plans on it (kept from the
    // first time the file is named).
    void merkeStand(const QString& pfad);

    Schreibrecht recht_;
    QString ordner_;
    QString bezeichnung_;
    std::map<QString, Ziel> ziele_;  // by path on disk
    // The files in the order they were given, which is the order of their renames: a
    // file whose records others name goes before those (entries before the heats), so
    // a station that reads meanwhile never meets a number beyond a file.
    std::vector<QString> reihenfolge_;
    std::set<QString> weg_;
    // The record locks held (sperreUndLies), and the record size of each file locked,
    // by path on disk: its copy is locked the same way.
    std::vector<std::unique_ptr<Satzsperre>> sperren_;
    std::map<QString, int> gesperrt_;
    // Length and checksum of each file named (a target, a file that goes, a source) as
    // the operation planned on it; by path on disk.
    std::map<QString, vorgangsnotiz::Inhalt> geplant_;
    // Without the meet lock (fuehreUnterSatzsperrenAus): the files read under their
    // record locks (sperreUndLies), missing ones included; only these may be named.
    bool nurGesperrte_ = false;
    std::set<QString> unterSperreGelesen_;
};

// An operation over files that other stations write record by record, carried out while
// they work in the meet: no meet lock is needed. `plane` reads every file it gives a new
// content, takes over or removes through sperreUndLies first and plans on what that
// returns; the record locks, held until the operation has ended, are its right to
// replace those files whole, as baueDateiNeu's lock is for one file: no station writes
// one of them meanwhile, and each finds the note under that lock when it writes next. A
// file named without being read so is a program error (std::logic_error). `plane` may
// leave the operation empty; then nothing is written. Errors as fuehreAus.
void fuehreUnterSatzsperrenAus(const Meet& meet, const QString& bezeichnung,
                               const std::function<void(Mehrdateienvorgang& vorgang)>& plane);

enum class Vorgangsstand {
    Keiner,        // no note
    Laeuft,        // a note whose operation runs (here or at another station)
    Unterbrochen,  // a note a kill left behind
};

// What the meet folder holds; reads nothing but the note's lock.
Vorgangsstand vorgangsstand(const QString& meetOrdner);
// The operation a note names (empty without one), read without its lock.
QString vorgangsbezeichnung(const QString& meetOrdner);

struct Vorgangsabschluss {
    Vorgangsstand vorher = Vorgangsstand::Keiner;
    QString bezeichnung;
    bool abgeschlossen = false;  // with Unterbrochen: completed, else taken back
    // Relative to the meet folder. Taken back: the files that changed since the operation
    // planned on them, those whose copies were not whole, and those whose copies are
    // links. Completed on a user's word: the files whose changes it replaced.
    QStringList geaendert;
    QStringList unvollstaendig;
    QStringList verknuepft;
    // The message that names what was done ("... wurde unterbrochen ... abgeschlossen").
    QString text() const;
    // Why it was taken back, the files named by their reasons (empty where none).
    QString gruende() const;
};

// A note that fails its check, or an interrupted operation whose files reach no whole
// state by themselves (a file changed after another already took its new content, a
// copy not whole after a rename): the standard file error of the note, whose detail
// names what lies where. Nothing is changed, the note stays.
class Vorgangsschaden : public MeetIoError {
public:
    Vorgangsschaden(const QString& notiz, const QString& detail, const QString& befund, const QString& bezeichnung,
                    const QStringList& dateien, bool abschliessbar, const QStringList& verloren, bool zuruecknehmbar);
    const QString& bezeichnung() const { return bezeichnung_; }
    // The damage and what lies where, without the advice that ends the detail.
    const QString& befund() const { return befund_; }
    // The note and the copies that lie beside it (relative to the meet folder).
    const QStringList& dateien() const { return dateien_; }
    // The ways a user may choose (beantworteVorgangsschaden), each only where it ends in
    // a whole meet. Completing: every file the note names is known, and holds its new
    // content or has a whole copy of it (its checksum and its record check), so the meet
    // is in the new state; `verlorenBeimAbschluss` names files changed since the
    // operation planned on them, whose changes it replaces.
    bool abschliessbar() const { return abschliessbar_; }
    const QStringList& verlorenBeimAbschluss() const { return verloren_; }
    // Taking back: the operation replaced and removed no file yet; the copies and the
    // note go, and the meet is in the state before it.
    bool zuruecknehmbar() const { return zuruecknehmbar_; }

private:
    QString befund_;
    QString bezeichnung_;
    QStringList dateien_;
    bool abschliessbar_ = false;
    QStringList verloren_;
    bool zuruecknehmbar_ = false;
};

// Completes or takes back the operation of a note that a kill left behind, with the
// meet lock's right; a running one (Laeuft) and a folder without note are left alone.
// A step that fails is the standard file error and leaves the note for the next try;
// a note or files that can be brought to no whole state are a Vorgangsschaden.
Vorgangsabschluss vollendeUnterbrochenenVorgang(const QString& meetOrdner, const Schreibrecht& recht);

enum class Vorgangsausweg { Abschliessen, Zuruecknehmen };

// After the user chose a way a Vorgangsschaden offered: the operation completed or taken
// back, with the meet lock's right. The files are looked at anew under the note's lock:
// where the way no longer ends in a whole meet, it is the Vorgangsschaden as things lie
// now, and nothing changes.
Vorgangsabschluss beantworteVorgangsschaden(const QString& meetOrdner, const Schreibrecht& recht, Vorgangsausweg weg);

// Whether a file of the meet folder (its name, or its path relative to the folder with
// '/' or '\\') belongs to an operation over several files rather than to the meet: the
// note, a draft of one, a copy ("<name>~neu", also an older version's). No backup
// carries one and no restore brings one back, so that a restored meet holds no operation
// to be completed over what the backup put back.
bool istVorgangsdatei(const QString& dateiname);

// Files that operations over several files of older program versions left behind when
// they were ended midway: "<name>~neu" (a new content not yet in place) and
// "<name>~alt" (a file moved aside), with no note naming them. Names relative to the
// meet folder, sorted; none while a note lies in the folder (its copies are its own).
// They may hold data the meet files lack, and they block the next operation.
QStringList vorgangsreste(const QString& meetOrdner);

// Tests: called before each step that changes the disk (the note, each copy, the mark,
// each rename and removal, the note's removal) with its running number from 1; in a
// completion, before each of its steps, numbered anew.
std::function<void(int schritt)>& mehrdateienSchrittHaken();

} // namespace wellar
