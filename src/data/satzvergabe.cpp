// The doors of satzvergabe.h that write records other stations write too, each under the
// file's lock with the doors' own right (tuerrecht.h).
#include "satzvergabe.h"

#include "satzweise.h"
#include "tuerrecht.h"

namespace wellar {

void Tuerschreiber::schreibe(const RawRecordFile& datei, const std::vector<std::pair<qint64, QByteArray>>& saetze) {
    schreibeSaetzeRaw(Schreibrechtquelle::tuer(), datei, saetze);
}

void Tuerschreiber::ersetze(const RawRecordFile& datei, const QByteArray& alle) {
    datei.replaceAllRawMitRecht(Schreibrechtquelle::tuer(), alle);
}

bool baueDateiNeuRaw(const RawRecordFile& datei, const std::function<std::optional<QByteArray>(const QByteArray& jetzt)>& baue) {
    bool ersetzt = false;
    unterSatzsperre(datei, [&](const QByteArray& jetzt) {
        const std::optional<QByteArray> neu = baue(jetzt);
        if (!neu || *neu == jetzt) return;
        if (neu->size() % datei.recordSize() != 0)
            throw MeetIoError(datei.path(), QStringLiteral("falsche Satzlänge %1").arg(neu->size()));
        datei.replaceAllRawMitRecht(Schreibrechtquelle::tuer(), *neu);
        ersetzt = true;
    });
    return ersetzt;
}

bool nimmAnhangZurueck(const RawRecordFile& datei, qint64 vorher, qint64 nachher) {
    bool geschnitten = false;
    if (vorher < 0 || nachher <= vorher) return false;
    unterSatzsperre(datei, [&](const QByteArray& jetzt, const Satzschreibrecht& recht) {
        if (jetzt.size() != nachher * datei.recordSize()) return;
        datei.truncateMitRecht(recht, vorher);
        geschnitten = true;
    });
    return geschnitten;
}

qint64 schreibeUnterNamenRaw(const RawRecordFile& datei, qint64 index, const std::function<QByteArray(qint64 ziel)>& neu,
                             const std::function<bool(const QByteArray& satz)>& traegtNamen) {
    if (!datei.exists()) return -1;
    qint64 ziel = -1;
    unterSatzsperre(datei, [&](const QByteArray& alle, const Satzschreibrecht& recht) {
        const qint64 g = datei.recordSize();
        const auto traegt = [&](qint64 i) { return i >= 0 && (i + 1) * g <= alle.size() && traegtNamen(alle.mid(i * g, g)); };
        if (traegt(index)) ziel = index;
        for (qint64 i = 0; ziel < 0 && (i + 1) * g <= alle.size(); ++i)
            if (traegt(i)) ziel = i;
        if (ziel >= 0) schreibeSaetzeRaw(recht, datei, {{ziel, neu(ziel)}});
    });
    return ziel;
}

qint64 speichereUnterNamenRaw(const RawRecordFile& datei, qint64 index, const QByteArray& satz,
                              const std::function<bool(const QByteArray& satz)>& traegtNamen) {
    if (index < 0) {
        datei.createIfMissing();
        return belegeSatzRaw(datei, {}, [&](qint64) { return satz; });
    }
    return schreibeUnterNamenRaw(datei, index, [&](qint64) { return satz; }, traegtNamen);
}

} // namespace wellar
