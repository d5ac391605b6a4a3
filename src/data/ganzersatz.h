// A whole record read earlier and written back as a whole: through the write-back door,
// compared as one field, so a record another station changed since it was read is
// never overwritten.
#pragma once

#include "satzrueckschrieb.h"
#include "satzzugriff.h"

namespace wellar {

// Writes `neu` over record `nr`, read as `gelesen`, while the file still holds what was
// read (or already `neu`); otherwise nothing is written and the standard file error
// says that another station changed the record meanwhile, naming it by `welche`.
template <typename R>
void schreibeGanzUeberGelesenes(const RecordFile<R>& datei, qint64 nr, R gelesen, R neu, const QString& welche) {
    if (schreibeUeberGelesenes(datei, nr, gelesen, neu, Satzaufbau{}) == Rueckschrieb::Abgewiesen)
        throw MeetIoError(datei.path(), textSatzInzwischenGeaendert(QStringLiteral("Nicht gespeichert: ") + welche));
}

// The opening's repair of one record (a template's field, a name trimmed, a date put
// right, a link mended): while no other station has the meet open (the exclusive meet
// lock's right is the proof), over the record as the check read it, whole. Written only
// while the file still holds what was read: another program (Dovrak, say) that changed
// it meanwhile keeps its change, the standard file error says so, and the next opening
// repairs it again; `welche` names the record there. Nothing is written where the repair
// changes nothing, nor over a record that is damage (bytes FF, or zeros where the meet's
// table of record files says so): the opening's report named it, and it stays as it lies
// for the next report to name again. True when written.
template <typename R>
bool repariereUeberGelesenes(const Schreibrecht& meetsperre, const RecordFile<R>& datei, qint64 nr, const R& gelesen,
                             const R& neu, const QString& welche) {
    (void)meetsperre;
    if (recordBytes(neu) == recordBytes(gelesen) || satzBeschaedigt(datei, nr, gelesen)) return false;
    schreibeGanzUeberGelesenes(datei, nr, gelesen, neu, welche);
    return true;
}

} // namespace wellar
