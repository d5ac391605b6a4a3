// Code above src/data that changes a record of a file other stations write: the build
// of this file is a test (src/data/tests/CMakeLists.txt). Compiled as any program code
// (without the test programs' access), each refused case must fail to compile with its
// own diagnostic, and the allowed forms beside them must compile.
#include "meet.h"
#include "satzrueckschrieb.h"
#include "satzvergabe.h"
#include "satzweise.h"
#include "sperren.h"

namespace wellar {

void schreibprobe(Meet& meet, Meetsperre& sperre, const Vereinssatz& kopie, const IndexSatz& wert) {
    const RecordFile<Vereinssatz> vereine = meet.vereineDatei();
    const RecordFile<IndexSatz> startliste = meet.meldeergDatei();
    const Schreibrecht meetsperre = sperre.recht();
    (void)meetsperre;
    (void)wert;
#if defined(SCHREIBPROBE_ERLAUBT)
    // A named field over the record as it is now; the copy as read through the door; a
    // whole file with the exclusive meet lock's right.
    aendereSatz(vereine, 1, [&](Satzaenderung<Vereinssatz>& s) { s.feld(&Vereinssatz::Ort) = kopie.Ort; });
    Vereinssatz gelesen = kopie, neu = kopie;
    neu.Ort.set(QStringLiteral("Kiel"));
    schreibeUeberGelesenes(vereine, 1, gelesen, neu, aufbauVereinssatz());
    schreibeWertUeberGelesenen(startliste, 1, wert, IndexSatz(0));
    vereine.replaceAllMitRecht(meetsperre, {kopie});
#elif defined(SCHREIBPROBE_GANZER_SATZ)
    // A copy read earlier assigned whole inside aendereSatz.
    aendereSatz(vereine, 1, [&](Satzaenderung<Vereinssatz>& s) { s = kopie; });
#elif defined(SCHREIBPROBE_SATZ_ALS_REFERENZ)
    // The closure of the old form, which got the whole record to assign.
    aendereSatz(vereine, 1, [&](Vereinssatz& v) { v = kopie; });
#elif defined(SCHREIBPROBE_EIN_FELD)
    // A record that is one field (an index slot) set under the lock without the value read.
    aendereSatz(startliste, 1, [&](auto& s) { s.feld(&IndexSatz::b); });
#elif defined(SCHREIBPROBE_WRITE_MIT_MEETSPERRE)
    // A plain write of an existing record with the exclusive meet lock's right.
    vereine.writeMitRecht(meetsperre, 1, kopie);
#elif defined(SCHREIBPROBE_WRITE_OHNE_RECHT)
    // A plain write without any right.
    vereine.write(1, kopie);
#elif defined(SCHREIBPROBE_WRITE_RAW)
    vereine.writeRaw(1, recordBytes(kopie));
#elif defined(SCHREIBPROBE_SAETZE_MIT_MEETSPERRE)
    schreibeSaetze(meetsperre, vereine, {{qint64(1), kopie}});
#endif
}

} // namespace wellar

#if defined(SCHREIBPROBE_TUERRECHT)
// The doors' own right, from above src/data.
#include "tuerrecht.h"
#endif
