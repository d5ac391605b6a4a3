// The event order of the open meet, kept in the three lists of the open meet.
#pragma once

namespace wellar {

class Meet;

// Rebuilds Meet::listeWkFolge (each event's WkNrAlpha, blank-padded on the left to
// four characters, in record order), listeAbschnittVon (record numbers where a new
// section begins) and listeAbschnittBis (record numbers where a section ends) from
// WkTitel.Dat. With no meet open the lists stay empty. Read errors throw MeetIoError.
void SetzeListeWkFolge(Meet& meet);

} // namespace wellar
