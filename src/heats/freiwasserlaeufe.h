// Start waves of open-water events: the heat number stored in each entry
// (FreiwasserLaufNr, 0 = none). Every change is written at once, entry by entry.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace wellar {

class Meet;

// Age class of an age: "F" (0-7) ... "A" (16, 17), "Jun" (18, 19), the lower bound of
// the five-year band from 20, "125" up to 130; empty outside 0..130.
QString altersklasseVonAlter(int alter);
// Age class of a year of birth at the event's date ("dd.mm.yyyy"); empty for relays
// and years that are no number.
QString Altersklasse(const QString& prJahrgang, const QString& datum, bool staffel);

// Rows of the entries with `lauf` (0 = without a heat), withdrawn ones left out when
// `ohneAbmeldungen`: family, first name, year, "(class)", club, time or
// "abgemeldet", entry number.
QStringList freiwasserZeilen(const Meet& meet, int event, int lauf, bool ohneAbmeldungen);
// Rows ordered by year ('J'/'j') or entry time ('M'/'m'); upper case rising.
QStringList sortiereFreiwasserZeilen(const QStringList& zeilen, char art);

// The highest heat number in use, at least 1.
int hoechsterFreiwasserLauf(const Meet& meet, int event);
// Puts the entries into heat `lauf` (0 takes them out).
void setzeFreiwasserLauf(const Meet& meet, int event, const std::vector<int>& entries, int lauf);
// Opens an empty heat at `ab`: every heat >= ab moves up by one. False, with nothing
// written, when a heat would pass 255.
bool fuegeFreiwasserLaufEin(const Meet& meet, int event, int ab);
// Removes heat `lauf`: every heat >= lauf moves down by one.
void loescheFreiwasserLauf(const Meet& meet, int event, int lauf);

inline const QString kZuVieleLaeufe =
    QStringLiteral("Es sind höchstens 255 Läufe möglich !\n\nEs wurde kein Lauf eingefügt.");

} // namespace wellar
