// The sources of a Schreibrecht besides the exclusive meet lock (sperren.h): files that
// no other station writes yet or ever.
#pragma once

#include "recordfile.h"

#include <QString>

namespace wellar {

class Meet;

// The first files of a new meet: its folder holds no meet yet (no Veranst.Tit), so no
// other station has it open. A folder that holds one is the standard file error.
Schreibrecht schreibrechtNeueVeranstaltung(const QString& ordner);

// A station's own work copy: a file in the meet's TEMP folder (or a folder below it)
// whose name carries this station's client number or that a run made for itself
// there. A path outside TEMP is the standard file error naming it.
Schreibrecht schreibrechtArbeitskopie(const Meet& meet, const QString& pfad);

} // namespace wellar
