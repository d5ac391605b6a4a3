// The stored ranking data file Ranglist.STO of the meet folder: every store adds
// the lines of a computed ranking into it. A person or team already there (the
// same ten key fields, compared whole) gets the new total added and one more
// entry counted; a new one is appended. A later ranking can be built from it.
#pragma once

#include "ranglistenberechnung.h"

namespace wellar {

// StoreRankingDataFile. `gruppenlauf`: the store is part of a profile group run;
// `gruppenStart`: the first store of that run, cleared here so only that one asks
// whether an existing file is to be deleted. The file is read once and written
// once, beside the old one and renamed over it. True when a line was stored.
bool StoreRankingDataFile(const Meet& meet, const Rangliste& r, bool gruppenlauf, bool& gruppenStart);

// The key of a line: club number, club, club key, name, first name, family name,
// name addition, year, handicap class and sex, texts with their length.
QByteArray datenDateiSchluessel(const Listensatz& s);

} // namespace wellar
