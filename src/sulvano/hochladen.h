// Sulvano's three uploads: the event order, the start lists and the results. They
// run in the window thread; each reads the meet files afresh (one MeetLeser per
// upload), reports through SulvanoDialoge and shows its progress through
// Fortschritt. A reading error of the meet files ends the upload with its message.
#pragma once

#include "anmeldung.h"

namespace wellar::sulvano {

// "WK-Folge aktualisieren": every event, its scoring templates and categories.
bool wkFolgeHochladen(const LiveSitzung& s, SulvanoDialoge& d, Fortschritt& f);

// Start list kind: 0 "Meldeergebnis" (seeded heats), 1 "Meldeliste".
struct MeldeergebnisAuswahl {
    int vonWk = 0;
    int bisWk = 0;
    int art = 0;
    QString vonText;   // the labels as chosen, for the log
    QString bisText;
};
bool meldeergebnisHochladen(const LiveSitzung& s, const MeldeergebnisAuswahl& a, SulvanoDialoge& d, Fortschritt& f);

struct ErgebnisAuswahl {
    bool kompletterWk = false;  // false: the heats vonLauf..bisLauf of vonWk
    int vonWk = 0;
    int bisWk = 0;
    int vonLauf = 0;
    int bisLauf = 0;
    bool offiziell = false;     // "Urkunden für diesen WK freigeben"
    QString vonText;
    QString bisText;
};
bool ergebnisseHochladen(const LiveSitzung& s, const ErgebnisAuswahl& a, SulvanoDialoge& d, Fortschritt& f);

} // namespace wellar::sulvano
