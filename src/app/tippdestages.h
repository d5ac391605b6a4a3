// The tip of the day before the meet choice: every second call shows the next tip of
// Tipps.Dat (program folder); record 0 counts the calls across program runs.
#pragma once

#include <QString>

namespace wellar {

// Returns the number of the tip shown, 0 when none.
int ShowTipOfTheDay(const QString& programmOrdner);

} // namespace wellar
