// Runs a saved print plan through the main window's commands, each exactly as if it
// had been chosen from the menu, with the plan entry's values as planned-job
// parameters.
#pragma once

namespace wellar {

class TForm1;

// A cancelled dialog goes on with the next entry; a command that ends with an error
// ends the plan (its error has been shown, the final note is not).
void fuehreDruckplanAus(TForm1& f, int satzNr);

} // namespace wellar
