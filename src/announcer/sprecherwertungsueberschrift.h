// The heading of one group of the announcer's results pages (category, year group,
// handicap class): the title in large bold type and, where the category's template
// shows them, the qualifying times in red.
#pragma once

#include "sprecherergebnisstand.h"

namespace wellar {

// Draws (`echterAusdruck`) or measures the heading of the group being drawn; the
// handicap separation is that of category `aktuelleWertung`, the qualifying time
// that of ResultsCategory. Measuring adds the heading's height to `*PlanLineY` and
// draws nothing. False, with nothing drawn or moved, when no entrant of the event
// falls into the group.
bool SprecherWertungsUeberschrift(SprecherErgebnisZustand& s, bool echterAusdruck, int aktuelleWertung,
                                  int* PlanLineY = nullptr);

} // namespace wellar
