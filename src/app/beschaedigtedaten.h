// Damage that outputs would stop at, reported by the data check at opening.
#pragma once

#include "meet.h"

#include <QStringList>

namespace wellar {

// Record files that are not a whole number of records long (cut by a crash during a
// write), whole records of bytes FF or zeros that no program writes (meet title,
// events, clubs, officials, persons), and entries or relay members naming a person
// beyond Namen.DAT. One line per file and kind, naming its records; nothing is
// changed.
QStringList BeschaedigteDaten(const Meet& meet);
// Shows those lines in one message; false when there were none.
bool MeldeBeschaedigteDaten(const Meet& meet);

} // namespace wellar
