#include "siegerehrung.h"
#include "dateientfernen.h"
#include "ordnerarbeit.h"
#include "lesepuffer.h"
#include "tuerrecht.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

#include <algorithm>

namespace wellar {

namespace {

// Blanks at both ends removed (only blanks, as the stored keys are padded with them).
QString ohneRandblanks(const QString& s) {
    int a = 0, e = int(s.size());
    while (a < e && s.at(a) == QLatin1Char(' ')) ++a;
    while (e > a && s.at(e - 1) == QLatin1Char(' ')) --e;
    return s.mid(a, e - a);
}

// A key as the record would hold it: cut to 50 characters, then trimmed.
QString schluessel(const QString& s) { return ohneRandblanks(s.left(50)); }

void sichereDatei(const RecordFile<SiegerehrungSatz>& f) {
    f.createIfMissing(leereSiegerehrung());
}

// The ceremonies of one event, found by their first key.
std::function<bool(const SiegerehrungSatz&)> desWettkampfs(int event, const QString& wkNrAlpha) {
    const QString key = schluessel(siegerehrungsSchluessel(event, wkNrAlpha));
    return [key](const SiegerehrungSatz& s) { return s.Schluessel1.trimmed() == key; };
}

constexpr int kSperreWarteMs = 3000;
constexpr int kSperreVeraltetMs = 8000;

} // namespace

SiegerehrungSatz leereSiegerehrung() {
    SiegerehrungSatz s;
    s.Schluessel1.setPadded(QString());
    s.Schluessel2.setPadded(QString());
    s.Schluessel3.setPadded(QString());
    for (auto& n : s.Name) n.setPadded(QString());
    for (auto& v : s.Verein) v.setPadded(QString());
    for (auto& l : s.Leistung) l.set(QString(15, QLatin1Char(' ')));
    return s;
}

RecordFile<SiegerehrungSatz> siegerehrungDatei(const Meet& meet) {
    return meet.file<SiegerehrungSatz>(kSiegerehrungDat);
}

QString siegerehrungsSchluessel(int event, const QString& wkNrAlpha) {
    return QStringLiteral("W#") + QString::number(event).rightJustified(4, QLatin1Char('0')) + QLatin1Char('#') +
           wkNrAlpha;
}

// `schreiben` gets the right to write records of the ceremony file while its lock is
// held: it reads the file afresh under the lock and writes what it computed from that.
// A lock older than a few seconds counts as left behind; the wait is bounded and ends in
// MeetIoError.
static void mitSiegerehrungsSperre(const Meet& meet, const std::function<void(const Satzschreibrecht& recht)>& schreiben) {
    const QString pfad = meet.path(kSiegerehrungSperre);
    // Inside the meet folder only: a meet deleted or moved meanwhile is not made again.
    ensureSubfolder(meet.folder(), QFileInfo(kSiegerehrungSperre).path());
    QLockFile sperre(pfad);
    sperre.setStaleLockTime(kSperreVeraltetMs);
    if (!sperre.tryLock(kSperreWarteMs))
        throw MeetIoError(meet.path(kSiegerehrungDat),
                          QStringLiteral("Die Siegerehrungsdatei wird gerade von einem anderen Arbeitsplatz "
                                         "bearbeitet. Bitte versuchen Sie es gleich noch einmal."));
    // QLockFile releases the lock in its destructor on every way out. The file is
    // read afresh under each hold of the lock, also inside a cached run.
    Lesepufferpause frisch;
    schreiben(Schreibrechtquelle::tuer());
}

void mitSiegerehrungsSperreFuerTests(const Meet& meet, const std::function<void()>& waehrend) {
    mitSiegerehrungsSperre(meet, [&](const Satzschreibrecht&) { waehrend(); });
}

void EnsureCeremonyFile(const Meet& meet) {
    const auto f = siegerehrungDatei(meet);
    if (f.exists() && f.count() >= 1) return;
    mitSiegerehrungsSperre(meet, [&](const Satzschreibrecht&) { sichereDatei(f); });
}

void RemoveCeremonyEntries(const Meet& meet, char kind, int event, const QString& key1, const QString& key2,
                           const QString& key3) {
    std::function<bool(const SiegerehrungSatz&)> trifft;
    if (kind == 'P' || kind == 'R') {
        const QString k1 = schluessel(key1), k2 = schluessel(key2), k3 = schluessel(key3);
        trifft = [=](const SiegerehrungSatz& s) {
            return s.Schluessel1.trimmed() == k1 && s.Schluessel2.trimmed() == k2 && s.Schluessel3.trimmed() == k3;
        };
    } else if (kind == 'W') {
        const auto titel = meet.wkTitelDatei();
        if (event >= 0 && event < titel.count()) trifft = desWettkampfs(event, titel.read(event).WkNrAlpha.text());
    } else if (kind == 'p' || kind == 'r' || kind == 'w') {
        const QChar art = QChar::fromLatin1(kind).toUpper();
        trifft = [=](const SiegerehrungSatz& s) { return s.Schluessel1.text().startsWith(art); };
    }
    const auto f = siegerehrungDatei(meet);
    if (trifft && kind != 'A' && f.exists() && f.count() >= 1) {
        // A sort asks this for every event: where nothing matches, nothing is locked
        // or written.
        const auto alle = f.readAll();
        if (std::none_of(alle.begin() + 1, alle.end(), trifft)) return;
    }
    mitSiegerehrungsSperre(meet, [&](const Satzschreibrecht& recht) {
        sichereDatei(f);
        if (kind == 'A') {
            entferneDateiMitRecht(recht, f);
            return;
        }
        if (!trifft) return;
        const auto alle = f.readAll();
        const SiegerehrungSatz& leer = alle[0];
        for (size_t i = 1; i < alle.size(); ++i)
            if (trifft(alle[i])) f.writeMitRecht(recht, qint64(i), leer);
    });
}

void leereSiegerehrungenDesWettkampfs(std::vector<SiegerehrungSatz>& saetze, int event, const QString& wkNrAlpha) {
    if (saetze.empty()) return;
    const auto trifft = desWettkampfs(event, wkNrAlpha);
    for (size_t i = 1; i < saetze.size(); ++i)
        if (trifft(saetze[i])) saetze[i] = saetze[0];
}

namespace {
// An event whose alphanumeric number holds a capital N has no ceremony. The rule is
// the event's: a ranking or standing whose title holds an N ("Nachwuchs") has one.
bool ohneSiegerehrung(const QString& schluessel1) {
    return schluessel1.startsWith(QLatin1String("W#")) && schluessel1.contains(QLatin1Char('N'));
}
} // namespace

void StoreCeremonyPlaces(const Meet& meet, const SiegerehrungEintrag& entry) {
    if (ohneSiegerehrung(entry.Schluessel1)) return;
    if (entry.Platz < 1 || entry.Platz > 3) return;
    const QString k1 = schluessel(entry.Schluessel1), k2 = schluessel(entry.Schluessel2),
                  k3 = schluessel(entry.Schluessel3);
    const auto f = siegerehrungDatei(meet);
    mitSiegerehrungsSperre(meet, [&](const Satzschreibrecht& recht) {
        sichereDatei(f);
        // One read of the whole list; the target is found and written under the lock.
        const auto alle = f.readAll();
        qint64 ziel = -1;
        for (size_t i = 1; i < alle.size() && ziel < 0; ++i) {
            const SiegerehrungSatz& s = alle[i];
            if (s.Schluessel1.trimmed() == k1 && s.Schluessel2.trimmed() == k2 && s.Schluessel3.trimmed() == k3)
                ziel = qint64(i);
        }
        for (size_t i = 1; i < alle.size() && ziel < 0; ++i)
            if (alle[i].Schluessel1.trimmed().isEmpty()) ziel = qint64(i);
        if (ziel < 0) ziel = qint64(alle.size());
        SiegerehrungSatz s = ziel < qint64(alle.size()) ? alle[size_t(ziel)] : alle[0];
        s.Schluessel1.set(entry.Schluessel1.left(50));
        s.Schluessel2.set(entry.Schluessel2.left(50));
        s.Schluessel3.set(entry.Schluessel3.left(50));

        auto tausche = [&s](int a, int b) {
            std::swap(s.Platz[size_t(a)], s.Platz[size_t(b)]);
            std::swap(s.Name[size_t(a)], s.Name[size_t(b)]);
            std::swap(s.Verein[size_t(a)], s.Verein[size_t(b)]);
            std::swap(s.Leistung[size_t(a)], s.Leistung[size_t(b)]);
        };
        auto platz = [&s](int k) { return int(uint8_t(s.Platz[size_t(k)])); };
        // Slot 4 (index 3) takes the entry when it is free or holds a worse place;
        // then the entry moves up past free slots and worse places.
        if (platz(3) == 0 || platz(3) > entry.Platz) {
            s.Platz[3] = uint8_t(entry.Platz);
            s.Name[3].set(entry.Name.left(50));
            s.Verein[3].set(entry.Verein.left(50));
            s.Leistung[3].set(entry.Leistung.left(20));
            for (int k = 3; k >= 1; --k)
                if (platz(k - 1) == 0 || platz(k - 1) > platz(k)) tausche(k - 1, k);
        }
        f.writeMitRecht(recht, ziel, s);
    });
}

void ClearCeremonyEntry(const Meet& meet, const SiegerehrungEintrag& entry) {
    if (ohneSiegerehrung(entry.Schluessel1)) return;
    const QString k1 = entry.Schluessel1.left(50);
    const QString k3 = schluessel(entry.Schluessel3);
    const auto f = siegerehrungDatei(meet);
    mitSiegerehrungsSperre(meet, [&](const Satzschreibrecht& recht) {
        sichereDatei(f);
        const auto alle = f.readAll();
        for (size_t i = 1; i < alle.size(); ++i)
            if (alle[i].Schluessel1.text() == k1 && alle[i].Schluessel3.trimmed() == k3)
                f.writeMitRecht(recht, qint64(i), alle[0]);
    });
}

bool SetzeCeremonyGeehrt(const Meet& meet, qint64 nr, const QString& key1, const QString& key2, const QString& key3,
                         bool geehrt) {
    bool geschrieben = false;
    const QString k1 = schluessel(key1), k2 = schluessel(key2), k3 = schluessel(key3);
    const auto f = siegerehrungDatei(meet);
    mitSiegerehrungsSperre(meet, [&](const Satzschreibrecht& recht) {
        if (!f.exists() || nr < 1 || nr >= f.count()) return;
        SiegerehrungSatz s = f.read(nr);
        if (k1.isEmpty() || s.Schluessel1.trimmed() != k1 || s.Schluessel2.trimmed() != k2 ||
            s.Schluessel3.trimmed() != k3)
            return;
        s.geehrt = geehrt;
        f.writeMitRecht(recht, nr, s);
        geschrieben = true;
    });
    return geschrieben;
}

} // namespace wellar
