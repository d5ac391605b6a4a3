// The announcer's event order (list letter W): the event lines of a range with
// their section headings, the same lines as the printed event order.
#pragma once

#include "ansagerseiten.h"

namespace wellar {

// Draws every event from `von` to `bis`; `mitUhrzeit` adds the estimated times.
void DrawAnnouncerEventSequence(Ansager& a, int von, int bis, bool mitUhrzeit);

} // namespace wellar
