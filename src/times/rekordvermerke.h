// Record marks that the protocol sort set and that need a person's judgement:
// marks on several entries of one event, which may influence each other, and
// marks whose validity may depend on the swimmer's nationality.
//
// Kind letters of a mark's field: 'R' Rekord, 'r' weitereRekorde (the entry's
// swimmer or team), 'S' RekordSt, 's' weitereRekordeSt (the relay's lead-off swimmer).
#pragma once

#include "meet.h"

#include <QString>

#include <vector>

namespace wellar {

struct RekordvermerkZeile {
    QString zeile;     // tab-separated columns as the list shows them
    QString vermerk;   // the mark, trimmed
    char art = 'R';
    int satzNr = 0;    // entry number in Meldung.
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

// Deletes the marks of the chosen lines from the entries of event `wk`.
void loescheRekordvermerke(Meet& meet, int wk, const std::vector<RekordvermerkZeile>& gewaehlt);

} // namespace wellar
