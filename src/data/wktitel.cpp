#include "wktitel.h"
#include "satzweise.h"
#include "tuerrecht.h"

#include "satzvergabe.h"

namespace wellar {

uint8_t GetLaneCount(const Meet& meet) {
    const WkTitelSatz wk = meet.wkTitelDatei().read(meet.aktuellerWk());
    uint8_t bahnen = wk.Bahnen;
    if (wk.Doppelbelegung) bahnen = uint8_t(bahnen * 2);
    return bahnen;
}

uint8_t GetEventSection(const Meet& meet, int n) { return meet.wkTitelDatei().read(n).Abschnitt; }

bool StartsNewSection(const Meet& meet, int n) {
    if (n == 1) return true;
    return GetEventSection(meet, n - 1) != GetEventSection(meet, n);
}

QString GetEventNumberText(const Meet& meet, int n) {
    const auto f = meet.wkTitelDatei();
    if (n < 0 || n >= f.count()) return QStringLiteral("????");
    return f.read(n).WkNrAlpha.text();
}

int FindEventIndex(const Meet& meet, const QString& text) {
    const QString key = text.left(4).rightJustified(4, QLatin1Char(' '));
    const int i = int(meet.listeWkFolge.indexOf(key));
    return i < 0 ? -1 : i + 1;
}

QString GetSectionDate(const Meet& meet, int section) {
    return meet.abschnittDatei().read(section).Datum.text().left(10);
}

int ToDisplayedLane(const Meet& meet, int lane) { return meet.puffer().titel.BahnenAbNull ? lane - 1 : lane; }

int FromDisplayedLane(const Meet& meet, int shown) { return meet.puffer().titel.BahnenAbNull ? shown + 1 : shown; }

RecordFile<MeldezeitGrenzenSatz> PrepareEntryTimeLimitsFile(Meet& meet) {
    MeldezeitGrenzenSatz& g = meet.puffer().grenzen;
    for (auto& z : g.Grenze) z.set(QStringLiteral(" 0:00:00,00"));
    const auto f = meet.grenzenDatei();
    f.createIfMissing(g);
    fuelleAuf(f, meet.wkTitelDatei().count(), [&](qint64) { return g; });
    return f;
}

QString AssignPointsTableFile(const ProgramContext& ctx, char kind, const QString& current) {
    switch (kind) {
    case '2': return ctx.veranFolder() + QStringLiteral("FINA1000.25");
    case '5': return ctx.veranFolder() + QStringLiteral("FINA1000.50");
    case 'D': return ctx.veranFolder() + QStringLiteral("1000_PKT");
    default: return current;
    }
}

void setzeProtokollSperre(const RecordFile<U8>& datei, int event, uint8_t value) {
    // Under the lock: events beyond the end are filled with the mark "out of date",
    // then the event's own mark is written, only where it differs (every result of
    // an import marks its event).
    unterSatzsperre(datei, [&](const QByteArray& jetzt, const Satzschreibrecht& recht) {
        static_assert(sizeof(U8) == 1);
        const qint64 da = jetzt.size();
        if (event < da) {
            if (uint8_t(jetzt[event]) != value) schreibeSaetzeRaw(recht, datei, {{qint64(event), recordBytes(U8(value))}});
            return;
        }
        std::vector<U8> neu(size_t(event - da + 1), U8(1));
        neu.back() = U8(value);
        schreibeGesperrtRaw(datei, da, RecordFile<U8>::join(neu));
    });
}

void setzeProtokollSperre(const Meet& meet, int event, uint8_t value) {
    const auto f = meet.prSperreDatei();
    f.createIfMissing(U8(0));
    setzeProtokollSperre(f, event, value);
}

void schreibeErgebnis(const Satzschreibrecht& recht, const Meet& meet, const RecordFile<Meldesatz>& meldungen, int event, qint64 n,
                      const Meldesatz& m) {
    Satzsperre sperre(meldungen);
    meldungen.writeMitRecht(recht, n, m);
    setzeProtokollSperre(meet, event, 1);
}

QByteArray mitProtokollSperre(const QByteArray& jetzt, int event, uint8_t value) {
    QByteArray neu = jetzt.isEmpty() ? QByteArray(1, '\0') : jetzt;
    if (event < 0) return neu;
    if (event >= neu.size()) neu.append(QByteArray(event - neu.size() + 1, '\1'));
    neu[event] = char(value);
    return neu;
}

uint8_t protokollSperre(const Meet& meet, int event) {
    const auto f = meet.prSperreDatei();
    // An event without its mark (the file lost it, or the event is newer than the file)
    // is out of date, as the opening marks it: sorting again is safe, printing an
    // unsorted protocol as sorted is not.
    if (!f.exists() || event >= f.count()) return 1;
    return f.read(event);
}

} // namespace wellar
