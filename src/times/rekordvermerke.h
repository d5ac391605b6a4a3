// Record marks that the protocol sort set and that need a person's judgement:
// marks on several entries of one event, which may influence each other, and
// marks whose validity may depend on the swimmer's nationality.
//
// Kind letters of a mark's field: 'R' Rekord, 'r' weitereRekorde (the entry's
// swimmer or team), 'S' RekordSt, 's' weitereRekordeSt (the relay's lead-off swimmer).
#pragma once

#include "meet.h"

#include <QString>

#include <functional>
#include <vector>

namespace wellar {

struct RekordvermerkZeile {
    QString zeile;     // tab-separated columns as the list shows them
    QString vermerk;   // the mark, trimmed
    char art = 'R';
    int satzNr = 0;    // entry number in Meldung.
    int name = 0;      // the entry's swimmer or team (Name) when the list was built
};

struct RekordvermerkListe {
    QString ueberschrift;
    std::vector<RekordvermerkZeile> zeilen;
    // Entries that carry marks, each once, in list order ('L' lists only).
    std::vector<int> satzNrListe;
};

// Marks of event `wk` that may influence each other: heat, time, mark, name, year.
RekordvermerkListe baueVermerkListe(Meet& meet, int wk);
// The same marks with the nationalities of their swimmer.
RekordvermerkListe baueNationalitaetenListe(Meet& meet, int wk);

// Nationalities of a person as the list shows them ("GER   AUT"; "???" for none).
QString nationalitaetenText(const Meet& meet, int person);

// The field text without the whole ';'-separated marks equal to `vermerk`.
QString ohneVermerk(const QString& feld, const QString& vermerk);
// After a deletion: the first remaining mark stands in the main field, the others
// follow in the list field (swimmer and lead-off swimmer alike). False when the
// entry holds no mark at all (nothing to write).
bool ordneRekordvermerke(Meldesatz& m);

// Deletes the marks of the chosen lines from the entries of event `wk` and tidies
// each such entry; each entry is read once and written back through the write-back
// door. An entry that holds another swimmer now, or whose marks another station
// changed since the read, keeps what it holds, and the user is told.
// `nachDemLesen(nr)` runs after each entry's read (tests put another station there).
void loescheRekordvermerke(Meet& meet, int wk, const std::vector<RekordvermerkZeile>& gewaehlt,
                           const std::function<void(int)>& nachDemLesen = {});

} // namespace wellar
