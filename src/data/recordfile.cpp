#include "recordfile.h"
#include "satzzugriff.h"
#include "lesepuffer.h"
#include "satzweise.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QThread>

#include <cstring>

namespace wellar {

// ---------------------------------------------------------------- read cache

struct Lesepuffer::Daten {
    struct Abbild {
        bool vorhanden = false;
        QByteArray bytes;
    };
    QHash<QString, Abbild> dateien;
    // Files met under a pause: guarded by a short lock of their own, never kept.
    QSet<QString> ungepuffert;
    int pausen = 0;
};

namespace {

thread_local Lesepuffer::Daten* aktiverLesepuffer = nullptr;

// Meet folders are matched case-insensitively: one copy per file, whatever spelling.
QString pufferSchluessel(const QString& path) {
    QString k = path;
    k.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return k.toCaseFolded();
}

// A file this large is loaded whole only for a read of many records: single records
// of it (an event title among hundreds) are cheaper read directly.
constexpr qint64 kEinzelzugriffGrenze = 1024 * 1024;

// The copy of the file for a read, loaded on first use; null without an active
// cache (or for a file that cannot be opened: the direct read reports that).
// `ganz`: the caller reads many records at once.
const Lesepuffer::Daten::Abbild* abbild(const QString& path, bool ganz = false) {
    Lesepuffer::Daten* d = aktiverLesepuffer;
    if (!d) return nullptr;
    const QString k = pufferSchluessel(path);
    if (d->pausen > 0) {
        d->ungepuffert.insert(k);
        d->dateien.remove(k);
        return nullptr;
    }
    if (d->ungepuffert.contains(k)) return nullptr;
    auto it = d->dateien.find(k);
    if (it != d->dateien.end()) return &it.value();
    Lesepuffer::Daten::Abbild a;
    const QString disk = resolvePath(path);
    const QFileInfo info(disk);
    if (info.isFile()) {
        if (!ganz && info.size() > kEinzelzugriffGrenze) return nullptr;
        QFile f(disk);
        if (!f.open(QIODevice::ReadOnly)) return nullptr;
        a.bytes = f.readAll();
        if (f.error() != QFileDevice::NoError) return nullptr;
        a.vorhanden = true;
    }
    return &d->dateien.insert(k, std::move(a)).value();
}

// Around a write: the copy is taken out before the write reaches the disk, so a
// failed write leaves no copy behind; `nachher` brings a kept copy up to date.
class Schreibvorgang {
public:
    explicit Schreibvorgang(const QString& path) : d_(aktiverLesepuffer) {
        if (!d_) return;
        k_ = pufferSchluessel(path);
        if (d_->pausen > 0) {
            d_->ungepuffert.insert(k_);
            d_->dateien.remove(k_);
            d_ = nullptr;
            return;
        }
        auto it = d_->dateien.find(k_);
        if (it == d_->dateien.end()) {
            d_ = nullptr;
            return;
        }
        a_ = std::move(it.value());
        d_->dateien.erase(it);
    }
    // The file after the write: `setze` changes the copy as the write changed the file.
    template <typename F>
    void nachher(F setze) {
        if (!d_) return;
        setze(a_);
        d_->dateien.insert(k_, std::move(a_));
    }

private:
    Lesepuffer::Daten* d_;
    QString k_;
    Lesepuffer::Daten::Abbild a_;
};

// Code run from the event loop while a run waits in processEvents (a timer, the
// timing console, a queued call) is no part of the run and must read what is on
// disk: each event delivered on the run's thread drops every copy.
class Ereignissperre : public QObject {
public:
    bool eventFilter(QObject*, QEvent*) override {
        if (aktiverLesepuffer) aktiverLesepuffer->dateien.clear();
        return false;
    }
};

Ereignissperre* ereignissperre() {
    static Ereignissperre* s = new Ereignissperre;
    return s;
}

QCoreApplication* appImSelbenThread() {
    QCoreApplication* app = QCoreApplication::instance();
    return app && app->thread() == QThread::currentThread() ? app : nullptr;
}

// The bytes at `pos` replaced by `bytes`, the file grown where they reach beyond it.
void setzeAn(Lesepuffer::Daten::Abbild& a, qint64 pos, const QByteArray& bytes) {
    if (a.bytes.size() < pos + bytes.size()) a.bytes.resize(pos + bytes.size());
    std::memcpy(a.bytes.data() + pos, bytes.constData(), size_t(bytes.size()));
}

} // namespace

Lesepuffer::Lesepuffer() {
    if (!aktiverLesepuffer) {
        eigene_ = new Daten;
        aktiverLesepuffer = eigene_;
        if (QCoreApplication* app = appImSelbenThread()) {
            Ereignissperre* e = ereignissperre();
            if (e->thread() == app->thread()) app->installEventFilter(e);
        }
    }
}

Lesepuffer::~Lesepuffer() {
    if (eigene_) {
        if (QCoreApplication* app = appImSelbenThread()) app->removeEventFilter(ereignissperre());
        aktiverLesepuffer = nullptr;
        delete eigene_;
    }
}

bool Lesepuffer::aktiv() { return aktiverLesepuffer && aktiverLesepuffer->pausen == 0; }

void Lesepuffer::vergiss(const QString& path) {
    if (aktiverLesepuffer) aktiverLesepuffer->dateien.remove(pufferSchluessel(path));
}

Lesepufferpause::Lesepufferpause() : d_(aktiverLesepuffer) {
    if (d_) ++d_->pausen;
}

Lesepufferpause::~Lesepufferpause() {
    if (d_ && d_ == aktiverLesepuffer) --d_->pausen;
}

// ---------------------------------------------------------------- record files

MeetIoError::MeetIoError(const QString& path, const QString& detail)
    : std::runtime_error((path + QStringLiteral(": ") + detail).toStdString()), path_(path), detail_(detail) {}

QString MeetIoError::meldung() const {
    return QStringLiteral("Fehler beim Zugriff auf die Datei\n\n%1\n\n(%2)").arg(path_, detail_);
}

void RawRecordFile::fail(const QString& detail) const { throw MeetIoError(path_, detail); }

namespace {

// Why a record file did not open: a missing file in German, else the system's text.
QString oeffnungsfehler(const QFile& f) {
    return QFileInfo::exists(f.fileName()) ? f.errorString() : QStringLiteral("Datei nicht gefunden");
}

} // namespace

bool RawRecordFile::exists() const {
    if (const auto* a = abbild(path_)) return a->vorhanden;
    return QFileInfo(diskPath()).isFile();
}

qint64 RawRecordFile::count() const {
    if (const auto* a = abbild(path_); a && a->vorhanden) return a->bytes.size() / size_;
    QFileInfo fi(diskPath());
    if (!fi.isFile()) fail(QStringLiteral("Datei nicht gefunden"));
    return fi.size() / size_;
}

QByteArray RawRecordFile::readRaw(qint64 n) const {
    if (const auto* a = abbild(path_); a && a->vorhanden) {
        if (n < 0 || (n + 1) * size_ > a->bytes.size()) throw hinterDemDateiende(path_, n);
        return a->bytes.mid(n * size_, size_);
    }
    QFile f(diskPath());
    if (!f.open(QIODevice::ReadOnly)) fail(oeffnungsfehler(f));
    if (n < 0 || (n + 1) * size_ > f.size()) throw hinterDemDateiende(path_, n);
    if (!f.seek(n * size_)) fail(f.errorString());
    QByteArray b = f.read(size_);
    if (b.size() != size_) fail(QStringLiteral("Satz %1 unvollständig gelesen").arg(n));
    return b;
}

QByteArray RawRecordFile::readRangeRaw(qint64 from, qint64 n) const {
    if (const auto* a = abbild(path_, true); a && a->vorhanden) {
        if (from < 0) fail(QStringLiteral("ungültige Satznummer %1").arg(from));
        const qint64 have = a->bytes.size() / size_;
        const qint64 take = std::max<qint64>(0, std::min(n, have - from));
        if (take == 0) return {};
        return a->bytes.mid(from * size_, take * size_);
    }
    QFile f(diskPath());
    if (!f.open(QIODevice::ReadOnly)) fail(oeffnungsfehler(f));
    if (from < 0) fail(QStringLiteral("ungültige Satznummer %1").arg(from));
    const qint64 have = f.size() / size_;
    const qint64 take = std::max<qint64>(0, std::min(n, have - from));
    if (take == 0) return {};
    if (!f.seek(from * size_)) fail(f.errorString());
    QByteArray b = f.read(take * size_);
    if (b.size() != take * size_) fail(QStringLiteral("Datei unvollständig gelesen"));
    return b;
}

void RawRecordFile::writeRaw(qint64 n, const QByteArray& bytes) const {
    if (bytes.size() != size_) fail(QStringLiteral("falsche Satzlänge %1").arg(bytes.size()));
    Schreibvorgang puffer(path_);
    QFile f(diskPath());
    if (!f.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) fail(oeffnungsfehler(f));
    const qint64 have = f.size() / size_;
    if (n < 0 || n > have) fail(QStringLiteral("Schreiben hinter dem Dateiende (Satz %1)").arg(n));
    if (!f.seek(n * size_)) fail(f.errorString());
    if (f.write(bytes) != size_) fail(f.errorString());
    if (!f.flush()) fail(f.errorString());
    puffer.nachher([&](auto& a) { setzeAn(a, n * size_, bytes); });
}

void schreibeSaetzeRaw(const RawRecordFile& datei, const std::vector<std::pair<qint64, QByteArray>>& saetze) {
    if (saetze.empty()) return;
    const int size = datei.recordSize();
    auto fail = [&](const QString& detail) { throw MeetIoError(datei.path(), detail); };
    for (const auto& s : saetze)
        if (s.second.size() != size) fail(QStringLiteral("falsche Satzlänge %1").arg(s.second.size()));
    Schreibvorgang puffer(datei.path());
    QFile f(datei.diskPath());
    // Unbuffered: each record reaches the file in one write of its own.
    if (!f.open(QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered)) fail(oeffnungsfehler(f));
    qint64 laenge = f.size();
    for (const auto& [n, bytes] : saetze) {
        if (n < 0 || n > laenge / size) fail(QStringLiteral("Schreiben hinter dem Dateiende (Satz %1)").arg(n));
        if (!f.seek(n * size)) fail(f.errorString());
        if (f.write(bytes) != size) fail(f.errorString());
        laenge = std::max(laenge, (n + 1) * size);
    }
    puffer.nachher([&](auto& a) {
        for (const auto& [n, bytes] : saetze) setzeAn(a, n * size, bytes);
    });
}

qint64 RawRecordFile::appendRaw(const QByteArray& bytes) const {
    if (bytes.size() != size_) fail(QStringLiteral("falsche Satzlänge %1").arg(bytes.size()));
    Schreibvorgang puffer(path_);
    QFile f(diskPath());
    if (!f.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) fail(oeffnungsfehler(f));
    const qint64 n = f.size() / size_;
    if (!f.seek(n * size_)) fail(f.errorString());
    if (f.write(bytes) != size_) fail(f.errorString());
    if (!f.flush()) fail(f.errorString());
    puffer.nachher([&](auto& a) { setzeAn(a, n * size_, bytes); });
    return n;
}

void RawRecordFile::appendManyRaw(const QByteArray& bytes) const {
    if (bytes.size() % size_ != 0) fail(QStringLiteral("falsche Satzlänge %1").arg(bytes.size()));
    if (bytes.isEmpty()) return;
    Schreibvorgang puffer(path_);
    QFile f(diskPath());
    if (!f.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) fail(oeffnungsfehler(f));
    const qint64 n = f.size() / size_;
    if (!f.seek(n * size_)) fail(f.errorString());
    if (f.write(bytes) != bytes.size()) fail(f.errorString());
    if (!f.flush()) fail(f.errorString());
    puffer.nachher([&](auto& a) { setzeAn(a, n * size_, bytes); });
}

void RawRecordFile::create() const {
    Schreibvorgang puffer(path_);
    QFile f(diskPath());
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) fail(oeffnungsfehler(f));
    f.close();
    puffer.nachher([](auto& a) {
        a.vorhanden = true;
        a.bytes.clear();
    });
}

void RawRecordFile::truncate(qint64 n) const {
    Schreibvorgang puffer(path_);
    QFile f(diskPath());
    if (!f.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) fail(oeffnungsfehler(f));
    if (!f.resize(n * size_)) fail(f.errorString());
    puffer.nachher([&](auto& a) {
        const qsizetype alt = a.bytes.size();
        a.bytes.resize(n * size_);
        if (a.bytes.size() > alt) std::memset(a.bytes.data() + alt, 0, size_t(a.bytes.size() - alt));
    });
}

void RawRecordFile::replaceAllRaw(const QByteArray& bytes) const {
    Schreibvorgang puffer(path_);
    QString err;
    if (!writeFileAtomically(diskPath(), bytes, &err)) fail(err);
    puffer.nachher([&](auto& a) {
        a.vorhanden = true;
        a.bytes = bytes;
    });
}

void RawRecordFile::remove() const {
    Schreibvorgang puffer(path_);
    const QString p = diskPath();
    if (QFileInfo::exists(p) && !QFile::remove(p)) fail(QStringLiteral("Datei kann nicht gelöscht werden"));
    puffer.nachher([](auto& a) {
        a.vorhanden = false;
        a.bytes.clear();
    });
}

} // namespace wellar
