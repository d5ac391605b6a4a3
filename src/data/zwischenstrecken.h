// The split distances an output prints. Z-Zeiten.dat holds -1 for a distance not set
// up (a new event's record, or one the opening made anew for an event that lost it;
// the opening asks for them): printed, it would read "-1 m" or, summed over a relay's
// legs, "-4". An output takes each distance through here.
#pragma once

#include "records.h"

#include <QString>

namespace wellar {

// Distance `i` (1 to 31; 31 the event's or a leg's whole distance) of `z`, record `wk`
// of Z-Zeiten.dat at `pfad`. One not set up is the file's error naming the record and
// the dialog that sets it (MeetIoError).
int gesetzteStrecke(const Zwischenzeitensatz& z, int i, const QString& pfad, qint64 wk);

} // namespace wellar
