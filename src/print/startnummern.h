// Start numbers: the slots of Start_Nr.dat (one per individual entry, one per relay
// position), the entry list of the start number dialog, typing, deleting and the
// assistant that numbers all selected entries from a mask. Without widgets.
//
// A slot is identified by (event, entry, relay position); record 0 is the template
// ("0", 0, 0, 0). The dialog runs under the meet's exclusive lock, so the file is
// read once per action into a table and changed through it.
#pragma once

#include "meet.h"
#include "records.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <map>
#include <set>
#include <tuple>
#include <vector>

namespace wellar {

struct Startnummernschluessel {
    int wk = 0;
    int satz = 0;
    int pos = 0;   // relay position; 0 for an individual entry
    auto operator<=>(const Startnummernschluessel&) const = default;
};

// The key of a list line ("#12-5*0"); nullopt when the line has none.
std::optional<Startnummernschluessel> schluesselAusZeile(const QString& zeile);
QString schluesselText(const Startnummernschluessel& k);

// Start_Nr.dat in memory. Creating the table creates a missing file with record 0.
class Startnummerntabelle {
public:
    explicit Startnummerntabelle(const Meet& meet);

    // SucheStartnummernSatz: the slot of the key; a new slot (Nr " ") is added at
    // the end when there is none. New slots reach the file with speichereNeue().
    int suche(const Startnummernschluessel& k);
    // The slot of the key, or -1.
    int finde(const Startnummernschluessel& k) const;
    const Startnummernsatz& satz(int nr) const { return saetze_[size_t(nr)]; }
    int anzahl() const { return int(saetze_.size()); }
    // The first slot other than `ausser` holding exactly `nr`; -1 when none.
    int inhaber(const QString& nr, int ausser) const;
    // Writes a number into a slot (one positioned write of the record).
    void setzeNummer(int slot, const QString& nr);
    // Appends the new slots in one write under the file's lock; true when other
    // stations had added slots meanwhile (the table is read again, slot numbers move).
    bool speichereNeue();
    // Clears the slots of the keys and writes the file without them, replaced as a
    // whole; record 0 and every other slot stay in their order.
    void loesche(const std::vector<Startnummernschluessel>& keys);

private:
    void lade();

    RecordFile<Startnummernsatz> datei_;
    std::vector<Startnummernsatz> saetze_;
    std::map<Startnummernschluessel, int> index_;
    QHash<QString, std::vector<int>> nummern_;
    int gespeichert_ = 0;
};

// StartnummerSortierschluessel: leading digits padded to 10 with '0', the rest to
// 10 with blanks ("12" → "0000000012" + 10 blanks; "A5" sorts before "1").
QString StartnummerSortierschluessel(const QString& nr);

// What the entry list shows.
struct Startnummernauswahl {
    int vonWk = 1;
    int bisWk = 1;
    // Events by kind and gender: [0] individual, [1] relay; each 'W', 'M', 'X'.
    std::array<std::array<bool, 3>, 2> art{{{true, true, true}, {true, true, true}}};
    char geschlecht = 0;   // mixed individual events: 0 all, else 'W', 'M' or 'D'
    int posVon = 1;
    int posBis = 99;
    std::set<int> vereine; // selected club records
    char sortiert = 'F';   // 'F' name, 'V' club, 'W' event, 'S' number; lower case descending
};

// The club list line: club text + tab + record number; deleted clubs left out, and
// "-- ohne Verein --" (record 0) first when a person has no club.
QStringList Vereinszeilen(const Meet& meet);
// Club text of a list line: Bezeichnung and SG key, cut to 24, trimmed.
QString startnummernVereinText(const Vereinssatz& v);

// SetzeSchwimmerliste: the lines of the entry list (seven tab fields: family name,
// first name, club, event, relay position, number, key), creating missing slots.
QStringList SetzeSchwimmerliste(const Meet& meet, const Startnummernauswahl& a);

// The line after its number changed.
QString zeileMitNummer(const QString& zeile, const QString& nr);
// The first three fields: one person within the list.
QString PersonenSchluessel(const QString& zeile);

// PruefungDoppelteStartnummer: true when `nr` may go to `slot`. With `abfrage` a
// number held elsewhere is asked about, naming its holder.
bool PruefungDoppelteStartnummer(const Meet& meet, const Startnummerntabelle& t, int slot, const QString& nr,
                                 bool abfrage);

// Typing one number (mode E): the line's slot gets `nr` after the duplicate check;
// the line is returned changed, nullopt when the check said no.
std::optional<QString> SchreibeEingabe(const Meet& meet, const QString& zeile, const QString& nr);

// LoescheStartnummern (mode L): after its question the slots of the selected lines
// are removed; the lines show a blank number. False when the question said no.
bool LoescheStartnummern(const Meet& meet, QStringList& zeilen, const std::vector<bool>& gewaehlt);

// The assistant's mask.
struct Startnummernmaske {
    QString praefix;
    QString suffix;
    int laenge = 6;          // counter length 2..6
    bool vornullen = false;
    int startwert = 1;
    int schritt = 1;
    bool staffelSuffix = false;
    enum Pro { PersonAuswahl, PersonGlobal, Meldung } pro = PersonAuswahl;
    std::array<bool, 10> ziffern{true, true, true, true, true, true, true, true, true, true};
};

// The number of counter `zaehler` as the mask builds it, and cut to the 6 characters a
// slot holds (the sample of the mask).
QString StartnummerUngekuerzt(const Startnummernmaske& m, int zaehler, int staffelpos);
QString BildeStartnummer(const Startnummernmaske& m, int zaehler, int staffelpos);
bool ZiffernErlaubt(const Startnummernmaske& m, int zaehler);
// The counter length prefix and suffix leave (6 − both), or nullopt below 2.
std::optional<int> zaehlerLaengeFuer(const QString& praefix, const QString& suffix);

// Chooses one of several numbers a person holds (TdoppelteStartnummer).
using StartnummerWahl = std::function<QString(const QString& name, const QString& verein, const QStringList& nummern)>;

// WeiseStartnummernZu: numbers the selected lines in order; lines that got a
// number are changed and deselected. Returns the numbers written.
int WeiseStartnummernZu(const Meet& meet, QStringList& zeilen, std::vector<bool>& gewaehlt, const Startnummernmaske& m,
                        const StartnummerWahl& waehle);

} // namespace wellar
