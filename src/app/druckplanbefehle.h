// "Druckaufträge planen": the planning dialog and, after it, the plan run through
// the command registry; the profile group planning of the rankings; the start cards
// and their calibration.
#pragma once

#include "print/druckplanung.h"

namespace wellar {

class TForm1;

// Runs a plan's jobs as the main window's commands, each with its menu item as
// sender. A command not yet available says so and the plan goes on; a command
// that ended in an error ends the plan (its error has been shown, the final note
// is not).
class Befehlsplanausfuehrer : public Planausfuehrer {
public:
    explicit Befehlsplanausfuehrer(TForm1& fenster) : f_(fenster) {}
    bool fuehreAus(const Auftragsart& art) override;

private:
    TForm1& f_;
};

// Runs record `satzNr` of Druckplanung.dat through the commands; a plan beyond the
// file gives the standard error and runs nothing.
void fuehreDruckplanAus(TForm1& f, int satzNr);
// Runs the plan a dialog showed (`gezeigt`), its stored copy `gelesen` found again by
// its content where it stands now; one changed or deleted meanwhile is said and not run.
void fuehreDruckplanAus(TForm1& f, const DruckePlanenSatz& gelesen, const DruckePlanenSatz& gezeigt);

void registriereDruckplanBefehle(TForm1& fenster);

} // namespace wellar
