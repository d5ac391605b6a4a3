// "Sonderwertung": disqualified swimmers with a ranking time are scored with that
// time (status 'A') or back as disqualified ('D').
#pragma once

#include "meet.h"

namespace wellar {

// Switches every matching entry of every event; returns how many changed. Each event
// with a changed entry is marked as needing a new protocol sort.
int ToggleSpecialScoring(const Meet& meet, bool einschalten);

} // namespace wellar
