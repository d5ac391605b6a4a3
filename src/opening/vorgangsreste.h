// Files that operations over several files of older program versions left in the meet
// folder when they were ended midway: the opening names them and removes them only
// after a question that names them.
#pragma once

#include "meet.h"

namespace wellar {

// Names the leftovers of the meet (mehrdateienvorgang.h) and asks whether they go; "Ja"
// removes them under the meet lock and says so. Nothing while there are none.
void FrageNachVorgangsresten(Meet& meet);

} // namespace wellar
