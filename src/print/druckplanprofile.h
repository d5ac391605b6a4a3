// Repair at opening: medal-table entries of the print job plans without a profile
// name get "- kein Profil -", so the plan runs the medal table without a profile
// instead of with whatever the dialog last used.
#pragma once

#include "meet.h"

namespace wellar {

// Returns the number of records written back.
int FillMissingMedalProfiles(const Meet& meet);

} // namespace wellar
