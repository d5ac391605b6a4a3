// Printing the team result sheets 104 and 105: the starts of a club's swimmers,
// their rows with times and points per discipline, the start rules, the team's
// totals; one print job per club and copy.
#pragma once

#include "dmsbogenzeichnung.h"

#include <functional>

namespace wellar {
class Druckauftraege;
}

namespace wellar::teams {

struct BogenOptionen {
    int verein = 0;
    char mannschaftSex = 'M';
    QString dmsJahr;
    QString liga;
    bool sgSchluessel = false;
    bool vorkampf = false;
    bool aufgabeWieDisqu = true;
    bool iso = false;
};

// One start of a club's swimmer (status 'A', 'D' or 'F').
struct DmsStart {
    QString familienname, vorname, jahrgang, wkPass;
    int wk = 0;
    int eintrag = 0;
    int name = 0;
};

// The starts of the club's swimmers in the events of the team's sex, ordered by
// swimmer (family name, first name, year) and event; each event read once.
std::vector<DmsStart> sammleStarts(Meet& meet, int verein, char mannschaftSex, int wkMax);

// The layout of the open meet's programme.
BogenLayout bogenLayoutDerVeranstaltung(const Meet& meet);

// Draws the whole sheet set of one club on the open document of `k` (from its
// current page on). Returns whether a start rule was broken.
bool druckeBogensatz(Druckkit& k, Meet& meet, BogenLayout l, const BogenOptionen& o);

// The printing run: for every club and copy one print job titled "DSV-Form 104 - "
// or "DSV-Form 105 - " + long name and key. `fortschritt` (done, total) runs twice
// a sheet set. False when the user cancelled.
bool DruckeDmsBoegen(Druckauftraege& a, Meet& meet, const std::vector<int>& vereine, int kopien, BogenOptionen o,
                     const std::function<void(int, int, int, int)>& fortschritt = {});

} // namespace wellar::teams
