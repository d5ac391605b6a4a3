// The announcer's medal table pages (list 'D'): how often each club or swimmer
// reached the first places of the chosen events and categories, counted by the
// medal table itself with the announcer's choices.
#pragma once

#include "ansagerseiten.h"

#include "rankings/medaillenspiegel.h"

namespace wellar {

// The medal table's options from the announcer's choices.
MedaillenOptionen SprecherMedaillenOptionen(const AnnouncerOptions& o);

// The builder of list 'D'.
void SprecherMedaillenspiegel(Ansager& a);

} // namespace wellar
