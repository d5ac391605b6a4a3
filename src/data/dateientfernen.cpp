#include "dateientfernen.h"

#include "records.h"
#include "satzvergabe.h"
#include "tuerrecht.h"

namespace wellar {

// Removing a record file is a whole-file write: outside the test programs the plain
// form is out of reach, so every removal goes through a door that takes a right.
template <typename D>
concept EntfernbarOhneRecht = requires(const D& d) { d.remove(); };
#if !defined(WELLAR_TESTZUGANG)
static_assert(!EntfernbarOhneRecht<RawRecordFile>);
static_assert(!EntfernbarOhneRecht<RecordFile<Meldesatz>>);
#endif

void entferneDateiMitRecht(const Schreibrecht& recht, const RawRecordFile& datei) { datei.removeMitRecht(recht); }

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
