// Meet files made with default records, and those records, in one place: the binding
// makes the files a meet may lack (meet.h, OeffneVeranstaltungsdateien), and after the
// opening's question the same records repair such a file that is missing, was emptied
// or lost records at its end.
#pragma once

#include "meet.h"
#include "meetverweise.h"

#include <QString>

#include <vector>

namespace wellar {

// Record 0 of Kari.dat: an official without name, club or section.
Kampfrichtersatz leererKampfrichter();

// A record of Z-Zeiten.dat for an event without splits: every distance -1.
Zwischenzeitensatz ohneZwischenzeiten();

// The handicap class names of Schaden.Kla as the binding makes a missing one: "ohne",
// "AB", S1 .. S15, SB1 .. SB15, SM1 .. SM15, then "???" up to the number of classes the
// meet's table asks for.
std::vector<Klassensatz> neueHandicapKlassen();

// The page footer lines (Werbe.Dat) of a new meet: the two slogan lines, the system
// the program runs on and an empty address line.
inline const QString kWerbezeileSystem = QStringLiteral("für Linux");
Werbezeilensatz werbezeilenVorlage();

// Makes file `art` of the meet whole with its default records: a missing or empty file
// gets the records a new one holds, and a file that holds fewer records than the table
// says (`mindestzahl`) gets those it lost at its end: the out-of-date mark of each event
// (PRSPERRE: the protocol is sorted again before it is printed), the handicap class
// names of a new file, "--- nicht ausgewählt ---" in a list of files. Appended under the
// file's record lock; the records it holds stay as they are. A file cut inside a record
// is its own file error. False where the default records of `art` are not kept here
// (the data check makes those files).
bool ergaenzeFehlendeVorgabesaetze(const Meet& meet, const Satzdatei& art);

} // namespace wellar
