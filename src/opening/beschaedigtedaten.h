// Damage that outputs would stop at, reported by the data check at opening.
#pragma once

#include "meet.h"

#include <QStringList>

namespace wellar {

// Record files that are not a whole number of records long (cut by a crash during a
// write), whole records of bytes FF or zeros that no program writes (meet title,
// events, clubs, officials, persons), and numbers beyond the file they name: entries
// or relay members naming a person beyond Namen.DAT, persons and relay teams naming a
// club beyond Vereine.Dat, remarks beyond Meldtext.NNN, relay entries whose legs lie
// beyond Staffel.NNN, heat and protocol places naming entries beyond Meldung.NNN,
// events naming scoring templates beyond Wertung.Dat or sections beyond
// Abschnitt.Dat. One line per file and kind, naming its records. The files are read
// as they lie, up to a cut record: nothing is changed and no damage ends the check.
// `abgeschnitten` (optional) tells whether a file is cut inside a record.
QStringList BeschaedigteDaten(const Meet& meet, bool* abgeschnitten = nullptr);
// Shows those lines in one message; false when there were none. The opening runs it
// after a choice, before the files are bound and before any repair. A file cut inside
// a record is read by no part of the program and changed by no repair: the message
// then says that the meet is not opened and points to the backup, and
// `nichtOeffnen` (optional) is set.
bool MeldeBeschaedigteDaten(const Meet& meet, bool* nichtOeffnen = nullptr);

} // namespace wellar
