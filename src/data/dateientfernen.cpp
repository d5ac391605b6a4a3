#include "dateientfernen.h"

#include "records.h"
#include "satzvergabe.h"
#include "tuerrecht.h"

namespace wellar {

void entferneDateiMitRecht(const Schreibrecht&, const RawRecordFile& datei) { datei.remove(); }

bool entferneUnterSatzsperre(const RawRecordFile& datei, const std::function<bool(const QByteArray& jetzt)>& darfWeg) {
    if (!datei.exists()) return false;
    bool entfernt = false;
    unterSatzsperre(datei, [&](const QByteArray& jetzt) {
        if (!darfWeg(jetzt)) return;
        entferneDateiMitRecht(Schreibrechtquelle::tuer(), datei);
        entfernt = true;
    });
    return entfernt;
}

bool nurLeereMeldungen(const QByteArray& jetzt) {
    for (const Meldesatz& m : RecordFile<Meldesatz>::split(jetzt))
        if (char(m.Status) != kStatusLeer) return false;
    return true;
}

} // namespace wellar
