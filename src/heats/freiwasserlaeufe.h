// Start waves of open-water events: the heat number stored in each entry
// (FreiwasserLaufNr, 0 = none). Every change is written at once, entry by entry.
#pragma once

#include "records.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <vector>

namespace wellar {

class Meet;

// Age class of an age: "F" (0-7) ... "A" (16, 17), "Jun" (18, 19), the lower bound of
// the five-year band from 20, "125" up to 130; empty outside 0..130.
QString altersklasseVonAlter(int alter);
// Age class of a year of birth at the event's date ("dd.mm.yyyy"); empty for relays
// and years that are no number.
QString Altersklasse(const QString& prJahrgang, const QString& datum, bool staffel);

// The entries a list shows, by number, as read when it was filled.
using GeleseneMeldungen = std::map<int, Meldesatz>;

// Rows of the entries with `lauf` (0 = without a heat), withdrawn ones left out when
// `ohneAbmeldungen`: family, first name, year, "(class)", club, time or
// "abgemeldet", entry number. `gelesen` (when given) receives the listed entries.
QStringList freiwasserZeilen(const Meet& meet, int event, int lauf, bool ohneAbmeldungen,
                             GeleseneMeldungen* gelesen = nullptr);
// Rows ordered by year ('J'/'j') or entry time ('M'/'m'); upper case rising.
QStringList sortiereFreiwasserZeilen(const QStringList& zeilen, char art);

// The highest heat number in use, at least 1.
int hoechsterFreiwasserLauf(const Meet& meet, int event);
// Puts the listed entries (numbers, as read in `gelesen`) into heat `lauf` (0 takes
// them out), each only over the entry as listed: one whose heat another station
// changed meanwhile, or whose record holds another entry now, stays as it is, and
// the user is told once. Returns the number written.
int setzeFreiwasserLauf(const Meet& meet, int event, const std::vector<int>& entries, const GeleseneMeldungen& gelesen,
                        int lauf);
// Called with an entry's number after the heat move read it and before it is written
// back: where tests put another station's write.
using FreiwasserNachDemLesen = std::function<void(int)>;
// Opens an empty heat at `ab`: every heat >= ab moves up by one. False, with nothing
// written, when a heat would pass 255. Entries are moved as `setzeFreiwasserLauf`
// writes them.
bool fuegeFreiwasserLaufEin(const Meet& meet, int event, int ab, const FreiwasserNachDemLesen& nachDemLesen = {});
// Removes heat `lauf`: every heat >= lauf moves down by one.
void loescheFreiwasserLauf(const Meet& meet, int event, int lauf, const FreiwasserNachDemLesen& nachDemLesen = {});

inline const QString kZuVieleLaeufe =
    QStringLiteral("Es sind höchstens 255 Läufe möglich !\n\nEs wurde kein Lauf eingefügt.");

} // namespace wellar
