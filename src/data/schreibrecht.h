// The sources of a Satzschreibrecht: files that no other station writes yet or ever, so
// records are written into them as given (and the files replaced whole).
#pragma once

#include "recordfile.h"

#include <QString>

namespace wellar {

class Meet;

// The first files of a new meet: its folder holds no meet yet (no Veranst.Tit), so no
// other station has it open. A folder that holds one is the standard file error.
Satzschreibrecht schreibrechtNeueVeranstaltung(const QString& ordner);

// A station's own work copy: a file in the meet's TEMP folder (or a folder below it)
// whose name carries this station's client number or that a run made for itself
// there. A path outside TEMP is the standard file error naming it.
Satzschreibrecht schreibrechtArbeitskopie(const Meet& meet, const QString& pfad);

} // namespace wellar
