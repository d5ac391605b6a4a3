// The printouts behind the start cards dialog: the card texts, the start order
// list (mode 'L') and the finish-judge slips (mode 'Z'), each read from the
// dialog's controls.
#pragma once

#include "startreihenfolge.h"
#include "zielrichterzettel.h"

namespace wellar {

class TAusdruckStartkarten;

StartreihenfolgeOptionen startreihenfolgeOptionen(const TAusdruckStartkarten& d);
ZielrichterOptionen zielrichterOptionen(const TAusdruckStartkarten& d);

// Mode 'L': the lane lists.
void StartreihenfolgeAusDialog(TAusdruckStartkarten& d);
// Mode 'Z': the slips for every judge's name or every copy, each after its question.
void ZielrichterZettelAusDialog(TAusdruckStartkarten& d);

// Installs the card filler and the dialog's 'L' and 'Z' printouts.
void installiereStartkartenDrucke();

} // namespace wellar
