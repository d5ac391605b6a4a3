// A relative link path of VERANST.OPT (the HTML lists' links to their neighbours and
// to the certificates) written back from a dialog.
#pragma once

#include "meet.h"

#include <QString>

namespace wellar {

// Writes `neu` into the field only when the user changed it from `gelesen` (the text the
// dialog showed, compared without outer blanks), over record 0 as it is now: a path left
// as shown keeps what another station stored meanwhile. False when another station
// changed the field too: nothing is written, the caller names it.
bool schreibeLinkpfad(const Meet& meet, PStr<70> VeranstaltungOptSatz::*feld, const QString& gelesen, const QString& neu);

} // namespace wellar
