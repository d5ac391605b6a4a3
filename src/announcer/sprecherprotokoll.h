// The announcer's results pages (list letter P): below the event heading and the
// optional records block, per scoring category, year group and handicap class a
// heading and the entries in results order with place and winner title, name, club,
// splits, relay legs, records, points and ENM/RZÜ mark; the points standing after
// the event where a category asks for it.
#pragma once

#include "sprecherergebnisstand.h"

namespace wellar {

void SprecherProtokoll(Ansager& a);

// Planning of relay page breaks: the legs before which a new page starts (200 =
// none), from the current line y, the leg height H, n legs and the bottom B.
std::array<int, 5> PlanRelayPageBreaks(int y, int H, int n, int B);

} // namespace wellar
