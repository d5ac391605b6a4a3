// The announcer's points standing page (list letter U): the club points standing
// drawn by the points standing printout onto the announcer pages.
#pragma once

#include "ansagerseiten.h"

namespace wellar {

void SprecherPunktestand(Ansager& a);

} // namespace wellar
