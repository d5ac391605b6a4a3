// The announcer's participant pages (list 'T'): every swimmer of one club with the
// events of a range, as names only ('N'), with entry-list positions ('M'), start-list
// positions ('S') or results ('P'). The swimmers come from the participant lists'
// name buffer, built and sorted in memory.
#pragma once

#include "ansagerseiten.h"

namespace wellar {

// The page limit for a swimmer's block of `zeilen` lines that starts at y: a short
// block that does not fit starts a new page, the last four lines of a long one go
// over together.
int TeilnehmerSeitengrenze(int y, int zeilen);

// The builder of list 'T'.
void SprecherTeilnehmerliste(Ansager& a);

} // namespace wellar
