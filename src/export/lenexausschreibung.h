// The event order for the clubs as a LENEX 3 announcement: the meet with its
// deadline, contact and fees, the sessions with the chosen events and the time
// standard lists, packed into an .LXF archive.
#pragma once

#include "lenexschreiber.h"
#include "meldeanschrift.h"

namespace wellar {

// "240512-Bad_Koeln-Wk": the last event's date and the meet's place, where every
// character but letters, digits and '_' becomes '_'.
QString lenexAusschreibungsName(const Meet& meet);

struct LenexAusschreibungsErgebnis {
    bool geschrieben = false;
    QString pfad;  // the .LXF
};

// Asks before overwriting an .LEF or .LXF of the name in `exportOrdner`, stores
// the entry address, writes the document there, packs it into `zielOrdner` (the
// archive written beside its name and renamed into place) and removes the
// document. Reports the outcome through ZeigeMeldung; throws MeetIoError on a
// meet file that cannot be read.
LenexAusschreibungsErgebnis ErstelleWkAusschreibungsdatei_Lenex2(Meet& meet, LenexFrager& frager, MeldeprogrammAngaben& angaben,
                                                                 const QString& exportOrdner, const QString& zielOrdner);

} // namespace wellar
