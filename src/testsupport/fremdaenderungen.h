// What another station saves into an entry between a writer's read and its write:
// the shared cases of the write-back tests.
#pragma once

#include "records.h"
#include "satzvergabe.h"

#include <QString>

#include <functional>

namespace wellar::test {

// Fields no result writer touches: they stay beside the writer's time.
inline void nachweisUndMeldegeldfrei(Meldesatz& x) {
    x.Wertung[0].Nachweis = 1u;
    x.keinMeldegeld = true;
}
inline void disqualifiziert(Meldesatz& x) { x.Status = 'D'; }
inline void endzeitKorrigiert(Meldesatz& x) { x.Endzeit.set(QStringLiteral(" 1:02,22")); }
// The place freed and taken by another swimmer's entry.
inline void andererSchwimmer(Meldesatz& x) { x.Name = U16(uint16_t(x.Name) + 1); }

// One case of a write-back table: the other station's change and whether the writer
// must refuse its own write over it.
struct Fremdaenderung {
    const char* name;
    std::function<void(Meldesatz&)> andererPlatz;
    bool abgewiesen;
};

// Another station's change of record `nr`: read, changed by `aendere` and written back
// whole under the file's lock, as a station of an older program or a test fixture does.
template <typename R, typename A>
void aendereFremd(const RecordFile<R>& datei, qint64 nr, A aendere) {
    const Satzsperre sperre(datei);
    R r = datei.read(nr);
    aendere(r);
    datei.write(nr, r);
}

} // namespace wellar::test
