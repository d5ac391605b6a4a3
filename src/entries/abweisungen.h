// Deleting the rejection marks of Ranking.Err, or the rejected entries with them.
#pragma once

#include "meet.h"
#include "meldungsbestand.h"

#include <QStringList>

#include <functional>

namespace wellar {

// One line per record: club (20) [blank key] TAB person TAB "WK " event TAB
// reason TAB position (from 0).
QStringList abweisungsZeilen(const Meet& meet);

// Keeps the records named by the lines (last part), in the lines' order; the file
// is replaced atomically. Throws MeetIoError when it cannot be written.
void behalteAbweisungen(const Meet& meet, const QStringList& behalten);

// Empties every entry of each rejected person in its event (one message per mark
// that cannot be matched), marks changed events out of date and erases
// Ranking.Err (a failure is reported). Each entry is emptied only while it is as
// read: one another station changed meanwhile stays, the user is told once, and
// the marks of those entries stay in Ranking.Err. `nachDemLesen` is called with each
// entry after it is read and before it is emptied: where tests put another
// station's write.
void loescheAbgewieseneMeldungen(Meet& meet, const std::function<void(const Meldungseintrag&)>& nachDemLesen = {});

} // namespace wellar
