// The printout of a computed ranking: the title block with the heading and the
// selection notes, then group by group a heading and one line per swimmer or
// team, optionally with the single results; lines and groups kept together at
// page ends. One call prints one copy as a complete printer job.
#pragma once

#include "ranglistengruppen.h"

namespace wellar {

class Druckauftraege;

struct RanglistenDruck {
    RanglistenAusgabe ausgabe;
    int AbSeite = 1;                 // first page number, 1..999
    bool CheckBeste = false;
    int Beste = 3;
    bool CheckEintraege = false;     // " Anzahl der Einträge"
    bool CheckAlleEintraege = false; // " alle Einträge"
    bool CheckSGSchluessel = false;  // " SG-Schlüssel"
};

// Prints copy `KopieNr` of `Kopienzahl`; false when the job could not start or
// was cancelled (the warning was shown, the job thrown away).
bool DruckeRangliste(Druckauftraege& auftraege, const RanglistenOptionen& o, const RanglistenDruck& d, const Rangliste& r,
                     int KopieNr, int Kopienzahl);

} // namespace wellar
