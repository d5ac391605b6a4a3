// The printed entry list ("Meldungsliste") and open-water start list
// ("Meldeergebnis") of a range of events, on the print surface.
#pragma once

#include "meldungslistenlauf.h"

#include "print/druckauftrag.h"

namespace wellar {

// One copy (one printer document). False when it did not start or was cancelled
// (the cancel in the progress dialog, or the year-group dialog cancelled).
bool AusdruckMeldungsliste(Druckauftraege& auftraege, Meet& meet, const MlAusgabeOptionen& opt,
                           MeldungslistenFragen& fragen, int kopieNr, int kopienZahl);

// The page plan of a list: the last position that may still be printed on the page
// (32767 all fit, 0 none: the list starts on a new page). `frei` lines are free,
// `anzahl` entries are left from `startRecord` on (0 = the event's first block;
// it then counts as 1). A list never leaves fewer than four lines at the foot of a
// page or carries fewer than four to the next.
int LetzteDruckZeileME(int frei, int anzahl, int startRecord);

} // namespace wellar
