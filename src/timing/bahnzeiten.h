// The lane time takeover that the readers of result files follow: a pre-check over
// the whole working copy that lists every problem and lets the user stop, the
// clearing of the chosen heats and the import, which finds each lane's entry
// through Meldeerg. and writes split and final times into the entry record or the
// relay member records.
//
// Heats that another workstation has open are left alone: the takeover holds the
// heat locks of its range while it runs (the calling heat overview's own heat is
// free), lists the heats it cannot lock and neither clears nor writes them.
#pragma once

#include "staffelbeine.h"

#include "autozeit.h"

#include "laufsperre.h"
#include "zeiten.h"

#include <QString>

#include <functional>
#include <set>
#include <stdexcept>

namespace wellar {

// One data line as the device's line splitter leaves it.
struct Ergebniszeile {
    int autoLauf = 0;      // heat, from 1
    int autoStrecke = 0;   // distance from the start in metres (or time number)
    int autoBahn = 0;      // lane as shown, after the a/b mapping
    QString autoZeit = QStringLiteral(" 0:00,00");
    int BackupAbweichung = 0;  // hundredths between main and backup time
    // A time of the file longer than 99:59,99, as the file writes it: the line gives
    // no time, and the pre-check names it.
    QString zuLangeZeit;
};

// A column of a line that is not what it must be (by default: a whole number);
// the run stops before anything is written.
class Zeilenfehler : public std::runtime_error {
public:
    Zeilenfehler(int zeile, const QString& spalte, const QString& text,
                 const QString& grund = QStringLiteral("enthält keine ganze Zahl."));
    QString meldung() const { return meldung_; }

private:
    QString meldung_;
};

// Splits one line (every blank already removed) or throws Zeilenfehler.
using Zeilenzerleger = std::function<Ergebniszeile(const Dateizeile& zeile)>;

// Removes every blank (' ') in place.
void EntferneLeerzeichen(QString& zeile);

// Clears the final time, splits and decision of an entry before it takes a time
// from a file; a swum entry goes back to no result. Only a lane the file gives a
// usable time for is cleared, a withdrawal never.
void leereErgebniszeiten(Meldesatz& m);

// The heat locks of a range, held for the object's lifetime.
class Laufsperren {
public:
    Laufsperren(const Meet& meet, int wk, int vonLauf, int bisLauf, const QString& eigeneSperre);
    // Heats another workstation has open.
    bool belegt(int lauf) const { return belegt_.count(lauf) > 0; }
    const std::set<int>& belegte() const { return belegt_; }

private:
    std::vector<std::unique_ptr<Laufsperre>> gehalten_;
    std::set<int> belegt_;
};

class Bahnzeitenuebernahme {
public:
    Bahnzeitenuebernahme(Meet& meet, const Autozeitoptionen& optionen, Zeilenzerleger zerleger,
                         const Laufsperren& sperren);

    // The pre-check of every line after the first. False when the user stopped at
    // the error list (or nothing can be taken over).
    bool pruefe(const Arbeitskopie& kopie, Fehlerabfrage& abfrage);
    // Clears the chosen heats and writes the times. Each entry is written only over
    // what was read: where another station changed the same field meanwhile, or the
    // place holds another entry now, it is left as it is and the user is told (once).
    void lies(const Arbeitskopie& kopie);
    // Called with e after each read of an entry in lies, before it is written back:
    // where tests put another station's write.
    std::function<void(int e)> nachDemLesen;

private:
    Meldesatz liesMeldung(const RecordFile<Meldesatz>& datei, int e) const;
    // Relay entry e with its legs (none for a relay without member records), read
    // together before `nachDemLesen`; a withdrawn entry's legs are not read.
    Staffelmeldung liesStaffelmeldung(const RecordFile<Meldesatz>& datei, const RecordFile<Staffelsatz>& staffel, int e,
                                      int teilnehmer) const;
    // Entry e, read as `gelesen`, written back as `m` through the write-back door with
    // the protocol mark; afterwards `m` holds what is stored. False when refused.
    bool schreibe(const RecordFile<Meldesatz>& datei, int e, const Meldesatz& gelesen, Meldesatz& m);
    // A relay entry and its legs, read as `gelesen`, written back as `neu` in one step:
    // a leg's time and the team's final time go in together or not at all.
    bool schreibe(const RecordFile<Meldesatz>& datei, int e, Staffelmeldung gelesen, Staffelmeldung neu);
    // Tells the user which entry was not written, once per entry of a run.
    void meldeAbgewiesen(const Meldesatz& gelesen);
    struct Wettkampf;
    Wettkampf lade() const;
    bool verwendbar(const QString& zeile) const;

    Meet& meet_;
    const Autozeitoptionen& opt_;
    Zeilenzerleger zerleger_;
    const Laufsperren& sperren_;
    QStringList abgewiesen_;
};

// Text of the backup warning (and its first line "Zeit bei ... m").
QString backupWarnung(int lauf, int bahn, int strecke, int teilnehmer);

} // namespace wellar
