// Work that changes several files of a meet folder in one go (the events renumbered,
// an event's entries deleted, an entry field copied onto other events): a kill at any
// moment leaves the old or the new state, whole.
//
// The operation is planned in full first: every file's new content and every file that
// goes. It is then carried out in steps, each of which can run again:
// 1. a note in the meet folder (~Vorgang.jnl) names the operation and every file it
//    touches; it is written and synced before the first change and locked while the
//    operation runs;
// 2. every new content is written beside its file as "<name>~neu" (a file that only
//    takes another name is linked there, or copied where the file system has no links);
// 3. the note is marked settled (one byte);
// 4. every copy is renamed over its file, the files that go are removed;
// 5. the note goes.
// A note that a kill left behind is taken back before step 3 (the copies go, the files
// were not touched) and completed from step 3 on (every new content exists whole),
// by whoever next takes the meet lock or opens the meet.
#pragma once

#include "recordfile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <set>

namespace wellar {

class Meet;

class Mehrdateienvorgang {
public:
    // `bezeichnung`: the operation as the office knows it ("Wettkampf einfügen (lfd.
    // WK-Nr. 2)"); a station that completes or takes back an interrupted one names it.
    // The files are written over what other stations wrote: with the meet lock's right.
    Mehrdateienvorgang(const Meet& meet, const Schreibrecht& recht, const QString& bezeichnung);

    // File `name` (relative to the meet folder; an existing file in the spelling on disk)
    // gets `inhalt` as a whole; a missing one is created.
    void schreibe(const QString& name, const QByteArray& inhalt);
    // File `name` gets what file `von` holds now. Where `von` goes or takes another
    // content in the same operation (a move) it is linked, else copied.
    void uebernimm(const QString& name, const QString& von);
    // File `name` goes (nothing when it is missing).
    void entferne(const QString& name);
    bool leer() const { return ziele_.empty() && weg_.empty(); }

    // Carries the operation out. Before anything is written every file is checked: a
    // folder where a file goes, a copy name in use or a missing source is the standard
    // file error, and nothing changes. An error before the note is settled takes back
    // what was written; one after it leaves the note, which the next taking of the
    // meet lock completes. An interrupted operation of an earlier note is completed or
    // taken back first (and said so); a note whose operation still runs is the error.
    void fuehreAus();

private:
    struct Ziel {
        QByteArray inhalt;
        QString von;  // path on disk of the file whose content it takes; empty: `inhalt`
    };
    QString pfad(const QString& name) const;

    Schreibrecht recht_;
    QString ordner_;
    QString bezeichnung_;
    std::map<QString, Ziel> ziele_;  // by path on disk
    std::set<QString> weg_;
};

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
    // The message that names what was done ("... wurde unterbrochen ... abgeschlossen").
    QString text() const;
};

// Completes or takes back the operation of a note that a kill left behind, with the
// meet lock's right; a running one (Laeuft) and a folder without note are left alone.
// A step that fails is the standard file error and leaves the note for the next try.
Vorgangsabschluss vollendeUnterbrochenenVorgang(const QString& meetOrdner, const Schreibrecht& recht);

// Tests: called before each step that changes the disk (the note, each copy, the mark,
// each rename and removal, the note's removal) with its running number from 1; in a
// completion, before each of its steps, numbered anew.
std::function<void(int schritt)>& mehrdateienSchrittHaken();

} // namespace wellar
