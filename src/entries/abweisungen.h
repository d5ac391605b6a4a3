// Deleting the rejection marks of Ranking.Err, or the rejected entries with them.
#pragma once

#include "meet.h"

#include <QStringList>

namespace wellar {

// One line per record: club (20) [blank key] TAB person TAB "WK " event TAB
// reason TAB position (from 0).
QStringList abweisungsZeilen(const Meet& meet);

// Keeps the records named by the lines (last part), in the lines' order; the file
// is replaced atomically. Throws MeetIoError when it cannot be written.
void behalteAbweisungen(const Meet& meet, const QStringList& behalten);

// Empties every entry of each rejected person in its event (one message per mark
// that cannot be matched), marks changed events out of date and erases
// Ranking.Err (a failure is reported).
void loescheAbgewieseneMeldungen(Meet& meet);

} // namespace wellar
