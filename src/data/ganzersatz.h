// A whole record read earlier and written back as a whole: through the write-back door,
// compared as one field, so a record another station changed since it was read is
// never overwritten.
#pragma once

#include "satzrueckschrieb.h"

namespace wellar {

// Writes `neu` over record `nr`, read as `gelesen`, while the file still holds what was
// read (or already `neu`); otherwise nothing is written and the standard file error
// says that another station changed the record meanwhile, naming it by `welche`.
template <typename R>
void schreibeGanzUeberGelesenes(const RecordFile<R>& datei, qint64 nr, R gelesen, R neu, const QString& welche) {
    if (schreibeUeberGelesenes(datei, nr, gelesen, neu, Satzaufbau{}) == Rueckschrieb::Abgewiesen)
        throw MeetIoError(datei.path(), textSatzInzwischenGeaendert(QStringLiteral("Nicht gespeichert: ") + welche));
}

} // namespace wellar
