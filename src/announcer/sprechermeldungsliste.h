// The announcer's entry list (list letter M) of one event, and with
// FreiwasserMeldeergebnis the open-water start list by start waves: heading,
// records, qualifying times and start time, then the entries in groups (all years,
// each year, age classes; optionally per handicap class), each group ordered in
// memory, divided into heats when asked, and the withdrawn entries at the end.
#pragma once

#include "ansagerseiten.h"

#include <vector>

namespace wellar {

void SprecherMeldungsliste(Ansager& a);

// The page-break mark of the entry lines: the last position that may stand on the
// page (32767 all fit, 0 break before the next entry). `vomAnfang` plans before the
// lines of the list begin; `anzahl` counts the positions from `start` to the end.
int16_t SprecherUmbruchMarke(int y, bool vomAnfang, int start, int anzahl);

// Orders positions 1.. of `liste` (index 0 the header) by the keys within blocks
// of `n` positions; equal keys keep their order.
void SprecherStartnummernInBloecken(std::vector<int>& liste, int n, const std::function<QString(int)>& schluessel);

// The start-number key: the start number trimmed, filled with '0' in front to 20.
QString SprecherStartnummerSchluessel(const QString& startnummer);

} // namespace wellar
