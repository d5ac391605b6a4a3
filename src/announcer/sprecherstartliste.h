// The announcer's start list (list letter S): every heat of one event with its lanes,
// an estimated clock time per heat, relay members, records and qualifying times, and
// the withdrawn entries without lane. It keeps the heat positions in ME-Pixel.Dat
// (the screen highlights a clicked heat) and the event's end time in ME-Start.Dat.
#pragma once

#include "ansagerseiten.h"

#include <functional>

namespace wellar {

// Tests only: called once the heats' position records are found or appended, before
// the first position is written (another station may change the file there).
std::function<void()>& startlisteLaufsaetzeHaken();

void SprecherMeldeergebnis(Ansager& a);

// The page plan from `ersterSlot` at the current line: the last slot that may stand
// on this page (32767 = all fit, 0 = break before the next lane). `laufzahl`
// receives the heats counted from that slot.
int16_t SprecherLaufUmbruchPlanen(int y, int ersterSlot, int indexSaetze, int bahnen, int zeilenProLauf,
                                  bool seitenumbruch, int* laufzahl = nullptr);

// The clock of the start list: seconds added, hours wrapped into 0..23.
void SprecherUhrAddieren(AnnouncerOptions& opt, double sekunden);

// Minutes of a start-list special text ("SDST" + VOR./ANF./NACH.): its first record,
// when it begins with chr(11); what is no number counts 0.
int SondertextMinuten(const Meet& meet, char art, int wk);

} // namespace wellar
