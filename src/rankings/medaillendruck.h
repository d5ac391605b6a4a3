// The medal table printout: title band, chosen categories and events, the place
// columns and one line per row; the last three rows are kept together at a page
// end. Every copy counts the table afresh.
#pragma once

#include "medaillendateien.h"

namespace wellar {

class Druckauftraege;

// Prints copy `KopieNr` of `Kopienzahl` from page `AbSeite`; false when the job
// could not start or was cancelled (the warning was shown).
bool Ausdruck(Druckauftraege& auftraege, const MedaillenAusgabe& a, int AbSeite, int KopieNr, int Kopienzahl);

} // namespace wellar
