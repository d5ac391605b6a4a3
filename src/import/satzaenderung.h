// A club, person or judge record that an import completes (contact, coach, nations,
// handicaps, sections): read, changed and written back through the write-back door,
// so a change another station saved meanwhile is never overwritten. Where another
// station changed the same field, nothing is written and the import reports it.
#pragma once

#include "records.h"
#include "satzrueckschrieb.h"

#include <QFileInfo>

#include <functional>

namespace wellar {

// Runs between the read of a record and its write-back (file name and record
// number): tests put another station there.
using NachDemLesen = std::function<void(const QString& datei, qint64 nr)>;

// Reads record `nr` of `datei`, applies `aendere` to a copy and writes it back over
// what was read, all in one step under the file's lock (another station's write waits
// for it). False when it was refused (nothing written). `jetzt`, when given, receives
// the record as the file holds it afterwards.
template <typename R, typename A>
bool aendereImportSatz(const RecordFile<R>& datei, qint64 nr, const Satzaufbau& aufbau, A aendere,
                       const NachDemLesen& nachDemLesen, R* jetzt = nullptr) {
    const Satzsperre sperre(datei);
    R gelesen = datei.read(nr);
    R neu = gelesen;
    aendere(neu);
    if (nachDemLesen) nachDemLesen(QFileInfo(datei.path()).fileName(), nr);
    return schreibeUeberGelesenes(datei, nr, gelesen, neu, aufbau, jetzt) != Rueckschrieb::Abgewiesen;
}

// The same for a person's second record (Namen2.dat), which says nothing of whose it
// is: written only while the person of that number is still the one that stood there
// when the record was read. A person another station deleted or replaced meanwhile
// gets nothing; the import reports it like any refusal.
template <typename A>
bool aendereImportNamen2(const RecordFile<Namensatz>& namen, const RecordFile<Namen2Satz>& datei, qint64 nr, A aendere,
                         const NachDemLesen& nachDemLesen) {
    // The person's lock before the record's, as the door takes them, held from the read
    // to the write.
    const Satzsperre personSperre(namen);
    const Satzsperre sperre(datei);
    const QByteArray person = namen.readRaw(nr);
    Namen2Satz gelesen = datei.read(nr);
    Namen2Satz neu = gelesen;
    aendere(neu);
    if (nachDemLesen) nachDemLesen(QFileInfo(datei.path()).fileName(), nr);
    return schreibeUeberGelesenes(eignerPerson(namen, nr, person), datei, nr, gelesen, neu, aufbauNamen2Satz()) !=
           Rueckschrieb::Abgewiesen;
}

// What an import reports for such a refusal, naming the line or the person.
inline QString textAngabenNichtUebernommen(const QString& welche) {
    return QStringLiteral("Angaben wurden nicht übernommen:\n") + textSatzInzwischenGeaendert(welche);
}

} // namespace wellar
