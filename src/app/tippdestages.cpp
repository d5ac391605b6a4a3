#include "tippdestages.h"
#include "satzvergabe.h"

#include "fields.h"
#include "hinweis.h"
#include "meet/tippsdatei.h"
#include "paths.h"
#include "recordfile.h"

namespace wellar {

namespace {

struct Tippsatz {
    I16 Nummer;
    PStr<250> Text;
};
static_assert(sizeof(Tippsatz) == meet::kTippSatz);

} // namespace

int ShowTipOfTheDay(const QString& programmOrdner) {
    const RecordFile<Tippsatz> datei(joinPath(programmOrdner, QStringLiteral("Tipps.Dat")));
    if (!datei.exists()) return 0;
    const qint64 n = datei.count();
    if (n == 0) return 0;
    Tippsatz zaehler = datei.read(0);
    int a = int(zaehler.Nummer) + 1;
    int gezeigt = 0;
    if (a % 2 == 0) {
        const int k = a / 2 + 1;
        if (k >= 1 && k < n) {
            ZeigeMeldung(datei.read(k).Text.text(), 1, 1, skOK, 0, 0, 0, 'T', 3, k, false);
            gezeigt = k;
        } else {
            a = -1;
        }
    }
    // Only the counter, over the record as it is now, under the file's lock.
    aendereSatz(datei, 0, [&](Satzaenderung<Tippsatz>& t) { t.feld(&Tippsatz::Nummer) = int16_t(a); });
    return gezeigt;
}

} // namespace wellar
