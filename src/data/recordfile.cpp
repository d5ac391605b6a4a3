#include "recordfile.h"
#include "dateianlage.h"
#include "dateiaenderungen.h"
#include "dateioeffnungen.h"
#include "satzzugriff.h"
#include "lesepuffer.h"
#include "ordnerpuffer.h"
#include "satzvergabe.h"
#include "satzweise.h"
#include "platform/systemgrund.h"
#include "tuerrecht.h"
#include "hinweis.h"
#include "lesepruefung.h"
#include "vorgangsblick.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wellar {

// ---------------------------------------------------------------- read cache

struct Lesepuffer::Daten {
    struct Abbild {
        bool vorhanden = false;
        QByteArray bytes;
        // A file too large to be loaded for a single record, kept open as first met:
        // loaded through it when the run reads it whole, so it is opened once per run.
        struct Offen {
            int fd = -1;
            QByteArray name;  // as opened
            ~Offen() { ::close(fd); }
        };
        std::shared_ptr<const Offen> offen;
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
    // Asked for at every read of a run: plain ASCII paths, the usual case, are folded
    // here, the rest by Qt's tables.
    QString k(path.size(), Qt::Uninitialized);
    QChar* z = k.data();
    for (qsizetype i = 0; i < path.size(); ++i) {
        const char16_t c = path.at(i).unicode();
        if (c >= 0x80) {
            k = path;
            k.replace(QLatin1Char('\\'), QLatin1Char('/'));
            return k.toCaseFolded();
        }
        z[i] = QChar(c == u'\\' ? u'/' : (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c);
    }
    return k;
}

bool liesGanz(int fd, QByteArray& bytes, qint64 laenge, qint64 ab);

// Whether a cut of record file `f` is damage for every read (a record file of the
// meet), asked once per read and only where a length is no whole number of records:
// `gemerkt` keeps the answer (-1 before it is asked).
bool schnittSchadet(const RawRecordFile& f, int& gemerkt) {
    if (gemerkt < 0) gemerkt = lesepruefung::imMeet(f.path(), f.recordSize()) ? 1 : 0;
    return gemerkt == 1;
}
// The descriptor of a lock this thread holds on the file of the key (see
// gehaltenerDeskriptor); -1 otherwise.
int gehaltenerDeskriptorFuer(const QString& schluessel);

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
    if (it != d->dateien.end()) {
        Lesepuffer::Daten::Abbild& g = it.value();
        if (!g.offen) return &g;
        if (!ganz) return nullptr;  // single records of it are read directly
        // Loaded as it is now: a file another station replaced meanwhile is opened anew.
        struct stat st {}, jetzt {};
        const int fd = g.offen->fd;
        const bool gelesen = ::fstat(fd, &st) == 0 && ::stat(g.offen->name.constData(), &jetzt) == 0 && st.st_ino == jetzt.st_ino &&
                             st.st_dev == jetzt.st_dev && liesGanz(fd, g.bytes, st.st_size, 0);
        g.offen.reset();
        if (gelesen) {
            g.vorhanden = true;
            return &g;
        }
        d->dateien.erase(it);
    }
    Lesepuffer::Daten::Abbild a;
    // A file this thread holds the lock of (a batch keeps it) is loaded through the
    // locked descriptor: no station changes it meanwhile, and a run that writes a file
    // record by record does not open it again for every copy it takes anew.
    if (const int gehalten = gehaltenerDeskriptorFuer(k); gehalten >= 0) {
        struct stat st {};
        if (::fstat(gehalten, &st) == 0 && S_ISREG(st.st_mode)) {
            // Single records of a large one are read through that descriptor as well.
            if (!ganz && st.st_size > kEinzelzugriffGrenze) return nullptr;
            if (liesGanz(gehalten, a.bytes, st.st_size, 0)) {
                a.vorhanden = true;
                return &d->dateien.insert(k, std::move(a)).value();
            }
        }
        a.bytes.clear();
    }
    // The name as bound first; the case-insensitive look-up only where it is missing.
    // Opened and measured once: a run loads hundreds of files this way. A settled
    // operation over several files gives the file its copy, or takes it away (leseInfo).
    QString lese = vorgangsLesepfad(path);
    if (lese.isNull()) return &d->dateien.insert(k, std::move(a)).value();
    QByteArray name = QFile::encodeName(lese);
    zaehleDateioeffnung(path);
    int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    int fehler = fd < 0 ? errno : 0;
    if (fd < 0 && fehler == ENOENT && lese != path) {
        // The copy was put in place meanwhile: the file holds it now.
        lese = vorgangsLesepfad(path);
        if (lese.isNull()) return &d->dateien.insert(k, std::move(a)).value();
        name = QFile::encodeName(lese);
        zaehleDateioeffnung(path);
        fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
        fehler = fd < 0 ? errno : 0;
    }
    if (fd < 0 && fehler == ENOENT && lese == path) {
        // The look-up of another spelling sets errno of its own: only a second open's
        // failure replaces the first one's.
        const QString disk = andereSchreibweise(path);
        if (disk != path) {
            name = QFile::encodeName(disk);
            zaehleDateioeffnung(path);
            fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
            fehler = fd < 0 ? errno : 0;
        }
    }
    if (fd < 0 && fehler != ENOENT && fehler != ENOTDIR) return nullptr;  // the direct read reports it
    if (fd >= 0) {
        struct stat st {};
        const bool gelesen = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
                             (ganz || st.st_size <= kEinzelzugriffGrenze) && liesGanz(fd, a.bytes, st.st_size, 0);
        const bool keineDatei = !gelesen && S_ISDIR(st.st_mode);
        if (!gelesen && !keineDatei && S_ISREG(st.st_mode) && !ganz && st.st_size > kEinzelzugriffGrenze) {
            auto offen = std::make_shared<Lesepuffer::Daten::Abbild::Offen>();
            offen->fd = fd;
            offen->name = name;
            a.offen = std::move(offen);
            d->dateien.insert(k, std::move(a));
            return nullptr;
        }
        ::close(fd);
        if (!gelesen && !keineDatei) return nullptr;
        a.vorhanden = gelesen;
    }
    return &d->dateien.insert(k, std::move(a)).value();
}

// Around a write: the copy is taken out before the write reaches the disk, so a
// failed write leaves no copy behind; `nachher` brings a kept copy up to date.
class Schreibvorgang {
public:
    explicit Schreibvorgang(const QString& path) : d_(aktiverLesepuffer) {
        meldeDateiaenderung(path);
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
        // Only a loaded copy is brought up to date; a file merely kept open is met anew.
        if (a_.offen) d_ = nullptr;
    }
    // The write's effect on the copy is unknown: the copy stays out.
    void verwerfen() { d_ = nullptr; }
    // Length of the kept copy; -1 without one.
    qint64 laenge() const { return d_ && a_.vorhanden ? a_.bytes.size() : -1; }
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

Lesepuffer::Lesepuffer(Lesevorrat& vorrat) {
    if (!aktiverLesepuffer) {
        aufgenommen_ = vorrat.d_;
        aktiverLesepuffer = aufgenommen_;
        if (QCoreApplication* app = appImSelbenThread()) {
            Ereignissperre* e = ereignissperre();
            if (e->thread() == app->thread()) app->installEventFilter(e);
        }
    }
}

Lesepuffer::~Lesepuffer() {
    if (eigene_ || aufgenommen_) {
        if (QCoreApplication* app = appImSelbenThread()) app->removeEventFilter(ereignissperre());
        aktiverLesepuffer = nullptr;
        delete eigene_;
    }
}

Lesevorrat::Lesevorrat() : d_(new Lesepuffer::Daten) {}

Lesevorrat::~Lesevorrat() { delete d_; }

bool Lesepuffer::aktiv() { return aktiverLesepuffer && aktiverLesepuffer->pausen == 0; }

void Lesepuffer::vergiss(const QString& path) {
    if (aktiverLesepuffer) aktiverLesepuffer->dateien.remove(pufferSchluessel(path));
}

bool Lesepuffer::erneuere(const QString& path) {
    Daten* d = aktiverLesepuffer;
    if (!d || d->pausen > 0) return false;
    const auto it = d->dateien.find(pufferSchluessel(path));
    // A file kept open for single records is read from the disk anyway.
    if (it == d->dateien.end() || it->offen) return false;
    struct stat st {};
    const bool da = ::stat(QFile::encodeName(resolvePath(path)).constData(), &st) == 0 && S_ISREG(st.st_mode);
    if (da == it->vorhanden && (!da || st.st_size == it->bytes.size())) return false;
    d->dateien.erase(it);
    return true;
}

Lesepufferpause::Lesepufferpause() : d_(aktiverLesepuffer) {
    if (d_) ++d_->pausen;
}

Lesepufferpause::~Lesepufferpause() {
    if (d_ && d_ == aktiverLesepuffer) --d_->pausen;
}

// ---------------------------------------------------------------- record files

// `detail` may be the system's own reason (a Qt file class's errorString()): it is kept
// in German.
MeetIoError::MeetIoError(const QString& path, const QString& detail)
    : std::runtime_error((path + QStringLiteral(": ") + systemgrundDeutsch(detail)).toStdString()), path_(path),
      detail_(systemgrundDeutsch(detail)) {}

QString MeetIoError::meldung() const {
    return QStringLiteral("Fehler beim Zugriff auf die Datei\n\n%1\n\n(%2)").arg(path_, detail_);
}

void RawRecordFile::fail(const QString& detail) const { throw MeetIoError(path_, detail); }

namespace {

// How long a length that is no whole number of records may last before it counts as
// damage: the end of one write of a record by another station.
constexpr int kHalbeSchreibMs = 250;

// A file whose length is no whole number of records: cut by a crash or a faulty copy.
MeetIoError dateiBeschaedigt(const QString& path, qint64 laenge, int satzlaenge) {
    return MeetIoError(path, QStringLiteral("Die Datei ist beschädigt: %1 Bytes sind keine ganze Zahl von Datensätzen "
                                            "(ein Datensatz hat %2 Bytes).")
                                 .arg(laenge)
                                 .arg(satzlaenge));
}

// The question of a station that meets a record left unfinished by an append.
bool frageUnvollstaendigerSatz(const RawRecordFile& datei, qint64 laenge) {
    // Questions are asked in the program's own thread only; a worker gets the error.
    if (QCoreApplication::instance() && !appImSelbenThread()) return false;
    const int g = datei.recordSize();
    return ZeigeMeldung(QStringLiteral("Die Datei\n\n%1\n\nendet in einem unvollständigen Satz %2 (%3 von %4 Bytes): ein "
                                       "Arbeitsplatz wurde beendet,\nwährend er diesen Satz anhängte.\n\nSoll der "
                                       "unvollständige Satz %2 abgeschnitten werden?\nNur dieser Satz geht verloren.\n\n"
                                       "(Bei \"Nein\" bleibt die Datei, wie sie ist, und kann nicht gelesen werden.)")
                            .arg(datei.path())
                            .arg(laenge / g)
                            .arg(laenge % g)
                            .arg(g),
                        2, 2, skJa, skNein, 0, 0, 'C', 3, mrNein, true) == mrJa;
}

// How often a station asks about an unfinished record of one file in one read: again
// only where, after its "Ja", the file ends inside another record (another station cut
// the first and was ended during its own append since).
constexpr int kFragenJeLesen = 3;

// `gesehen` bytes as the length of `datei`, once no append is half done; a length that
// stays no whole number of records throws the damaged file's error.
qint64 ganzeLaenge(const RawRecordFile& datei, qint64 gesehen) {
    const int size_ = datei.recordSize();
    if (gesehen % size_ == 0) return gesehen;
    const QString disk = datei.diskPath();
    bool nein = false;
    for (int frage = 0;; ++frage) {
        // Appends are written in one write under the record lock: once the lock is ours no
        // append is half done, and a length that is still no whole number of records is
        // damage. A write at the end outside the lock (writeRaw) is one write of a record
        // too and ends within moments: a cut that stays longer is damage as well.
        std::optional<Satzsperre> sperre;
        try {
            sperre.emplace(datei);
        } catch (const MeetIoError&) {
            // No lock on this file (read-only folder, held elsewhere): the bounded wait decides.
        }
        QElapsedTimer uhr;
        uhr.start();
        for (;;) {
            struct stat st {};
            const bool da = sperre ? ::fstat(sperre->fd(), &st) == 0 : ::stat(QFile::encodeName(disk).constData(), &st) == 0;
            if (!da) throw MeetIoError(datei.path(), QStringLiteral("Datei nicht gefunden"));
            gesehen = st.st_size;
            if (gesehen % size_ == 0) return gesehen;
            if (uhr.elapsed() > kHalbeSchreibMs) break;
            QThread::msleep(2);
        }
        // Under the lock no append is under way: the last record was left unfinished by a
        // station ended during its append. The user is told and decides whether that
        // record goes (asked without the lock, which the cut takes again).
        const bool gesperrt = sperre.has_value();
        sperre.reset();
        if (!gesperrt || nein || frage >= kFragenJeLesen) throw dateiBeschaedigt(datei.path(), gesehen, size_);
        // Another station may meet the same record and cut it while the question is up, and
        // append after its cut: the file as it is after the answer decides (the next round
        // measures it again), so a whole file is read on, never named damaged, and a "Ja"
        // cuts only the record it named.
        if (frageUnvollstaendigerSatz(datei, gesehen)) schneideUnvollstaendigenSatzAb(datei, gesehen);
        else nein = true;
    }
}

} // namespace

namespace {

// Why a record file did not open: a missing file in German, else the system's text.
QString oeffnungsfehler(const QFile& f) {
    return QFileInfo::exists(f.fileName()) ? systemgrundDeutsch(f.errorString()) : QStringLiteral("Datei nicht gefunden");
}

// A read meets the state an operation over several files stands for (vorgangsblick.h):
// while a settled one puts its copies in place, a file it gives a new content is read
// from its copy, one it removes is missing. A copy put in place between the look and the
// open is the file then.
QFileInfo leseInfo(const QString& disk) {
    for (int versuch = 0; versuch < 2; ++versuch) {
        const QString l = vorgangsLesepfad(disk);
        if (l.isNull()) return QFileInfo();
        QFileInfo fi(l);
        if (fi.isFile() || l == disk) return fi;
    }
    return QFileInfo(disk);
}

// Opens the file for a read as leseInfo finds it; the error's text where it does not open.
QString oeffneZumLesen(QFile& f, const QString& disk) {
    for (int versuch = 0;; ++versuch) {
        const QString l = vorgangsLesepfad(disk);
        if (l.isNull()) return QStringLiteral("Datei nicht gefunden");
        f.setFileName(l);
        if (f.open(QIODevice::ReadOnly)) return QString();
        if (l == disk || versuch > 0) return oeffnungsfehler(f);
    }
}

} // namespace

namespace {
int gehaltenerDeskriptor(const RawRecordFile& datei);
bool liesGanz(int fd, QByteArray& bytes, qint64 laenge, qint64 ab);

// A file whose lock this thread holds (a batch keeps it) is read through the locked
// descriptor, not opened by name once more. Its length, with `fd` set; -1 where no
// lock is held or the length is no whole number of records (the usual read decides).
qint64 gehalteneLaenge(const RawRecordFile& datei, int& fd) {
    fd = gehaltenerDeskriptor(datei);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || st.st_size % datei.recordSize() != 0) return -1;
    return st.st_size;
}
} // namespace

bool RawRecordFile::vorhanden() const {
    if (const auto* a = abbild(path_)) return a->vorhanden;
    return leseInfo(diskPath()).isFile();
}

bool RawRecordFile::exists() const {
    const bool da = vorhanden();
    if (!da) lesepruefung::pruefeFehlend(path_, size_);
    return da;
}

bool RawRecordFile::schnittIstSchaden() const { return lesepruefung::imMeet(path_, size_); }

qint64 RawRecordFile::count() const {
    const qint64 n = ganzeSaetze();
    lesepruefung::pruefeAnzahl(path_, size_, n);
    return n;
}

qint64 RawRecordFile::ganzeSaetze() const {
    if (const auto* a = abbild(path_); a && a->vorhanden) {
        if (a->bytes.size() % size_ == 0) return a->bytes.size() / size_;
        // The copy may hold half a record another station was appending: the disk decides.
        Lesepuffer::vergiss(path_);
        return ganzeLaenge(*this, a->bytes.size()) / size_;
    }
    int fd = -1;
    if (const qint64 laenge = gehalteneLaenge(*this, fd); laenge >= 0) return laenge / size_;
    const QFileInfo fi = leseInfo(diskPath());
    if (!fi.isFile()) fail(QStringLiteral("Datei nicht gefunden"));
    return ganzeLaenge(*this, fi.size()) / size_;
}

qint64 RawRecordFile::bytesOnDisk() const {
    if (const auto* a = abbild(path_)) return a->vorhanden ? a->bytes.size() : -1;
    const QFileInfo fi = leseInfo(diskPath());
    return fi.isFile() ? fi.size() : -1;
}

qint64 RawRecordFile::wholeRecordsOnDisk() const {
    const qint64 n = bytesOnDisk();
    return n > 0 ? n / size_ : 0;
}

QByteArray RawRecordFile::readRaw(qint64 n) const {
    QByteArray b(size_, Qt::Uninitialized);
    readInto(n, b.data());
    return b;
}

void RawRecordFile::readInto(qint64 n, char* satz) const {
    // A record file of the meet cut inside a record hands over none of its records
    // (asked only of a length that is no whole number of records).
    int schnittGemerkt = -1;
    const auto ganzeKopie = [&](const Lesepuffer::Daten::Abbild* k) {
        return k && k->vorhanden && (k->bytes.size() % size_ == 0 || !schnittSchadet(*this, schnittGemerkt));
    };
    const auto* a = abbild(path_);
    if (ganzeKopie(a) && (n < 0 || (n + 1) * size_ > a->bytes.size())) {
        // Beyond the run's copy: a record another station may have added since the copy
        // was taken. The file is copied anew where it changed; beyond that, or unchanged,
        // it is the file's error.
        if (n < 0 || !Lesepuffer::erneuere(path_)) throw hinterDemDateiende(path_, n);
        a = abbild(path_);
        if (ganzeKopie(a) && (n + 1) * size_ > a->bytes.size()) throw hinterDemDateiende(path_, n);
    }
    int fd = -1;
    if (ganzeKopie(a)) {
        std::memcpy(satz, a->bytes.constData() + n * size_, size_t(size_));
    } else if (const qint64 laenge = gehalteneLaenge(*this, fd); laenge >= 0) {
        if (n < 0 || (n + 1) * size_ > laenge) throw hinterDemDateiende(path_, n);
        QByteArray b;
        if (!liesGanz(fd, b, size_, n * size_)) fail(QStringLiteral("Satz %1 unvollständig gelesen").arg(n));
        std::memcpy(satz, b.constData(), size_t(size_));
    } else {
        if (a) Lesepuffer::vergiss(path_);
        zaehleDateioeffnung(path_);
        QFile f;
        if (const QString fehler = oeffneZumLesen(f, diskPath()); !fehler.isNull()) fail(fehler);
        qint64 aufDisk = f.size();
        if (aufDisk % size_ != 0 && schnittSchadet(*this, schnittGemerkt)) aufDisk = ganzeLaenge(*this, aufDisk);
        if (n < 0 || (n + 1) * size_ > aufDisk) throw hinterDemDateiende(path_, n);
        if (!f.seek(n * size_)) fail(f.errorString());
        if (f.read(satz, size_) != size_) fail(QStringLiteral("Satz %1 unvollständig gelesen").arg(n));
    }
    lesepruefung::pruefeSaetze(path_, size_, n, satz, 1);
}

QByteArray RawRecordFile::readRangeRaw(qint64 from, qint64 n) const {
    if (from < 0) fail(QStringLiteral("ungültige Satznummer %1").arg(from));
    // A range that reaches a cut record asks the disk (a half-done append, or damage);
    // in a record file of the meet any range does (asked only of a length that is no
    // whole number of records).
    int schnittGemerkt = -1;
    QByteArray b;
    qint64 ganz = -1;  // the file's whole records
    int fd = -1;
    const auto* a = abbild(path_, true);
    if (a && a->vorhanden &&
        (a->bytes.size() % size_ == 0 || (!schnittSchadet(*this, schnittGemerkt) && from + n <= a->bytes.size() / size_))) {
        ganz = a->bytes.size() / size_;
        const qint64 take = std::max<qint64>(0, std::min(n, ganz - from));
        if (take > 0) b = a->bytes.mid(from * size_, take * size_);
    } else if (const qint64 laenge = gehalteneLaenge(*this, fd); laenge >= 0) {
        ganz = laenge / size_;
        const qint64 take = std::max<qint64>(0, std::min(n, ganz - from));
        if (take > 0 && !liesGanz(fd, b, take * size_, from * size_)) fail(QStringLiteral("Datei unvollständig gelesen"));
    } else {
        if (a && a->vorhanden) Lesepuffer::vergiss(path_);
        zaehleDateioeffnung(path_);
        QFile f;
        if (const QString fehler = oeffneZumLesen(f, diskPath()); !fehler.isNull()) fail(fehler);
        qint64 aufDisk = f.size();
        if (aufDisk % size_ != 0 && (schnittSchadet(*this, schnittGemerkt) || from + n > aufDisk / size_))
            aufDisk = ganzeLaenge(*this, aufDisk);
        ganz = aufDisk / size_;
        const qint64 take = std::max<qint64>(0, std::min(n, ganz - from));
        if (take > 0) {
            if (!f.seek(from * size_)) fail(f.errorString());
            b = f.read(take * size_);
            if (b.size() != take * size_) fail(QStringLiteral("Datei unvollständig gelesen"));
        }
    }
    lesepruefung::pruefeSaetze(path_, size_, from, b.constData(), b.size() / size_);
    // The whole file read: what it must hold as a whole too.
    if (from == 0 && b.size() == ganz * size_) {
        zaehleGanzeLesung(path_);
        lesepruefung::pruefeGanzeDatei(path_, size_, b);
    }
    return b;
}

QByteArray RawRecordFile::readAllRaw() const { return readRangeRaw(0, count()); }

QByteArray RawRecordFile::readWholeRecordsRaw() const {
    if (schnittIstSchaden()) return exists() ? readAllRaw() : QByteArray();
    const qint64 n = wholeRecordsOnDisk();
    return n > 0 ? readRangeRaw(0, n) : QByteArray();
}

namespace {
// The descriptor this thread holds the file's lock on; -1 without the lock.
int gesperrterDeskriptor(const RawRecordFile& datei);
bool schreibeGanz(int fd, const QByteArray& bytes, qint64 pos);
// Writes the records through the descriptor the file's lock is held on; false (nothing
// written) where this thread holds no lock on the file.
bool schreibeUeberSperre(const RawRecordFile& datei, const std::vector<std::pair<qint64, QByteArray>>& saetze);
} // namespace

void RawRecordFile::writeRaw(qint64 n, const QByteArray& bytes) const {
    if (bytes.size() != size_) fail(QStringLiteral("falsche Satzlänge %1").arg(bytes.size()));
    // Under the file's lock (a batch keeps it): without opening the file once more.
    if (schreibeUeberSperre(*this, {{n, bytes}})) return;
    Schreibvorgang puffer(path_);
    zaehleDateioeffnung(path_);
    QFile f(diskPath());
    if (!f.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) fail(oeffnungsfehler(f));
    const qint64 have = f.size() / size_;
    if (n < 0 || n > have) fail(QStringLiteral("Schreiben hinter dem Dateiende (Satz %1)").arg(n));
    if (!f.seek(n * size_)) fail(f.errorString());
    if (f.write(bytes) != size_) fail(f.errorString());
    if (!f.flush()) fail(f.errorString());
    puffer.nachher([&](auto& a) { setzeAn(a, n * size_, bytes); });
}

void schreibeSaetzeRaw(const Satzschreibrecht& recht, const RawRecordFile& datei,
                       const std::vector<std::pair<qint64, QByteArray>>& saetze) {
    if (saetze.empty()) return;
    datei.pruefeRecht(recht);
    const int size = datei.recordSize();
    auto fail = [&](const QString& detail) { throw MeetIoError(datei.path(), detail); };
    for (const auto& s : saetze)
        if (s.second.size() != size) fail(QStringLiteral("falsche Satzlänge %1").arg(s.second.size()));
    // Under the file's lock (the usual case): through the locked descriptor, without
    // opening the file once more for every record written.
    if (schreibeUeberSperre(datei, saetze)) return;
    Schreibvorgang puffer(datei.path());
    zaehleDateioeffnung(datei.path());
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

// ---------------------------------------------------------------- record locks

namespace {

// Locks held by this thread: path key -> open file the lock is on, and how many
// Satzsperre objects use it now (0: kept only for a Sammelsperre).
struct GehalteneSperre {
    int fd = -1;
    int benutzt = 0;
    // The name the file was locked under (resolved once, not again for every write),
    // and the file the descriptor is open on.
    QString disk;
    dev_t dev = 0;
    ino_t ino = 0;
};
thread_local QHash<QString, GehalteneSperre> gehalteneSperren;
thread_local int sammelTiefe = 0;
thread_local QElapsedTimer sammelUhr;
// How long a lock not in use stays kept for a batch.
constexpr int kSammelMs = 250;
// A station waiting for a lock tries again this often.
constexpr int kSperrVersuchMs = 2;
// A record lock covers the bytes below kMeldestelle (no record reaches it); a
// station waiting for the lock holds a shared lock on the byte at kMeldestelle,
// so that a batch giving its kept lock back sees it waits. A lock beyond the end
// does not grow the file, and nothing reads there.
constexpr off_t kMeldestelle = off_t(1) << 40;
// How long a batch giving back on time waits at most for the stations announced.
constexpr int kEinlassMs = 1000;

bool meldeWartend(int fd, bool an) {
    struct flock fl {};
    fl.l_type = an ? F_RDLCK : F_UNLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = kMeldestelle;
    fl.l_len = 1;
    return ::fcntl(fd, F_OFD_SETLK, &fl) == 0;
}

// Whether a station (other than the descriptor's own) waits for the file's lock.
bool wartetJemand(int fd) {
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = kMeldestelle;
    fl.l_len = 1;
    return ::fcntl(fd, F_OFD_GETLK, &fl) == 0 && fl.l_type != F_UNLCK;
}

// Gives back the locks kept for a batch and not in use now; how many. With
// `lassEin`, it then waits (bounded) until every station announced as waiting for
// one of them has had it: without that, the batch takes it again in the moment
// after the release, before a station polling for it tries again.
int gibUngenutzteFrei(bool lassEin = false) {
    int frei = 0;
    QStringList gemeldet;
    for (auto it = gehalteneSperren.begin(); it != gehalteneSperren.end();) {
        if (it->benutzt > 0) {
            ++it;
            continue;
        }
        if (lassEin && wartetJemand(it->fd)) gemeldet << it->disk;
        ::close(it->fd); // releases the lock
        // Other stations may write the file from now on: a run's copy of it is read anew.
        if (aktiverLesepuffer) aktiverLesepuffer->dateien.remove(it.key());
        it = gehalteneSperren.erase(it);
        ++frei;
    }
    if (!gemeldet.isEmpty()) {
        QElapsedTimer uhr;
        uhr.start();
        for (const QString& disk : gemeldet) {
            const int fd = ::open(QFile::encodeName(disk).constData(), O_RDWR | O_CLOEXEC);
            if (fd < 0) continue;
            while (wartetJemand(fd) && uhr.elapsed() < kEinlassMs) QThread::msleep(1);
            ::close(fd);
        }
    }
    sammelUhr.restart();
    return frei;
}

// The held lock's file is still the one at its name: only this thread can have
// replaced it (a whole new copy renamed over it), as no station that locks could.
bool nochDieselbe(const GehalteneSperre& g) {
    struct stat jetzt {};
    return ::stat(QFile::encodeName(g.disk).constData(), &jetzt) == 0 && g.dev == jetzt.st_dev && g.ino == jetzt.st_ino;
}

int gesperrterDeskriptor(const RawRecordFile& datei) {
    const auto it = gehalteneSperren.constFind(pufferSchluessel(datei.path()));
    if (it == gehalteneSperren.constEnd() || it->benutzt == 0) return -1;
    // A file replaced under the lock is written by name.
    return nochDieselbe(*it) ? it->fd : -1;
}

// The descriptor of a lock this thread holds on the file, in use or kept for a
// batch, while the file is still the one locked; -1 otherwise.
int gehaltenerDeskriptor(const RawRecordFile& datei) {
    if (gehalteneSperren.isEmpty()) return -1;
    return gehaltenerDeskriptorFuer(pufferSchluessel(datei.path()));
}

int gehaltenerDeskriptorFuer(const QString& schluessel) {
    if (gehalteneSperren.isEmpty()) return -1;
    const auto it = gehalteneSperren.constFind(schluessel);
    if (it == gehalteneSperren.constEnd()) return -1;
    return nochDieselbe(*it) ? it->fd : -1;
}

bool schreibeUeberSperre(const RawRecordFile& datei, const std::vector<std::pair<qint64, QByteArray>>& saetze) {
    const int fd = gesperrterDeskriptor(datei);
    if (fd < 0) return false;
    const int size = datei.recordSize();
    auto fail = [&](const QString& detail) { throw MeetIoError(datei.path(), detail); };
    Schreibvorgang puffer(datei.path());
    struct stat st {};
    if (::fstat(fd, &st) != 0) fail(systemgrund(errno));
    qint64 laenge = st.st_size;
    for (const auto& [n, bytes] : saetze) {
        if (n < 0 || n > laenge / size) fail(QStringLiteral("Schreiben hinter dem Dateiende (Satz %1)").arg(n));
        if (!schreibeGanz(fd, bytes, n * size)) fail(systemgrund(errno));
        laenge = std::max(laenge, (n + 1) * size);
    }
    puffer.nachher([&](auto& a) {
        for (const auto& [n, bytes] : saetze) setzeAn(a, n * size, bytes);
    });
    return true;
}

constexpr int kSperrWarteMs = 10000;

bool sperrt(int fd, bool& ofdFehlt) {
    if (!ofdFehlt) {
        struct flock fl {};
        fl.l_type = F_WRLCK;
        fl.l_whence = SEEK_SET;
        fl.l_len = kMeldestelle;
        if (::fcntl(fd, F_OFD_SETLK, &fl) == 0) return true;
        if (errno != EINVAL) return false;
        ofdFehlt = true; // an older kernel: whole-file flock locks the same way
    }
    return ::flock(fd, LOCK_EX | LOCK_NB) == 0;
}

bool schreibeGanz(int fd, const QByteArray& bytes, qint64 pos) {
    qint64 fertig = 0;
    while (fertig < bytes.size()) {
        const ssize_t w = ::pwrite(fd, bytes.constData() + fertig, size_t(bytes.size() - fertig), off_t(pos + fertig));
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return false;
        fertig += w;
    }
    return true;
}

bool liesGanz(int fd, QByteArray& bytes, qint64 laenge, qint64 ab = 0) {
    bytes.resize(laenge);
    qint64 fertig = 0;
    while (fertig < laenge) {
        const ssize_t r = ::pread(fd, bytes.data() + fertig, size_t(laenge - fertig), off_t(ab + fertig));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return false;
        fertig += r;
    }
    return true;
}

// Length in bytes of the file the lock `sperre` is held on.
qint64 gesperrteLaenge(const RawRecordFile& datei, const Satzsperre& sperre) {
    struct stat st {};
    if (::fstat(sperre.fd(), &st) != 0) throw MeetIoError(datei.path(), systemgrund(errno));
    return st.st_size;
}

// The records of the locked file (`laenge` bytes long), read from the disk; a file
// cut inside a record is damaged (checked again first: a write outside the lock may
// be ending).
QByteArray gesperrtGelesen(const RawRecordFile& datei, const Satzsperre& sperre, qint64 laenge) {
    if (laenge % datei.recordSize() != 0) laenge = ganzeLaenge(datei, laenge);
    QByteArray bytes;
    if (!liesGanz(sperre.fd(), bytes, laenge)) throw MeetIoError(datei.path(), QStringLiteral("Datei unvollständig gelesen"));
    // The doors hand these records to their callers (a field changed, a number chosen):
    // checked like every other read.
    lesepruefung::pruefeSaetze(datei.path(), datei.recordSize(), 0, bytes.constData(), bytes.size() / datei.recordSize());
    return bytes;
}

} // namespace

Satzsperre::Satzsperre(const RawRecordFile& datei) : Satzsperre(datei, Anlegen{}) {}

Satzsperre::Satzsperre(const RawRecordFile& datei, Anlegen anlegen) : key_(pufferSchluessel(datei.path())) {
    if (sammelTiefe > 0 && sammelUhr.elapsed() > kSammelMs) gibUngenutzteFrei(true);
    // Held already (nested, or kept for a batch): no station that locks can have
    // replaced the file meanwhile, since the lock was never given up.
    if (auto it = gehalteneSperren.find(key_); it != gehalteneSperren.end()) {
        if (it->benutzt > 0 || nochDieselbe(*it)) {
            fd_ = it->fd;
            ++it->benutzt;
            return;
        }
        // Kept for a batch, but this thread has replaced the file since (a fill written
        // whole): the lock is taken on the file that bears the name now.
        ::close(it->fd);
        gehalteneSperren.erase(it);
    }
    auto fail = [&](const QString& detail) { throw MeetIoError(datei.path(), detail); };
    QElapsedTimer uhr;
    uhr.start();
    bool ofdFehlt = false;
    QString disk;
    struct stat offen {}, jetzt {};
    bool gemeldet = false;
    // The file made here for this lock (anlegen), until it is locked with no operation
    // naming it.
    std::optional<anlage::Gemacht> gemacht;
    // An operation over several files that names the file is looked at under the lock,
    // before anything is read or written (vorgangsblick.h): `fd` is given up where it
    // completes one (the file may have been replaced) or waits for one.
    const auto blicke = [&](int fd) {
        Vorgangsblick blick = Vorgangsblick::Frei;
        try {
            blick = blickeAufVorgang(disk);
        } catch (...) {
            if (fd >= 0) ::close(fd);
            throw;
        }
        if (blick == Vorgangsblick::Frei) return true;
        // Made here a moment ago, beside an operation that began meanwhile and names it.
        if (fd >= 0 && gemacht && blick == Vorgangsblick::Warten) anlage::nimmZurueck(datei.path(), disk, fd, *gemacht);
        gemacht.reset();
        if (fd >= 0) ::close(fd);
        if (blick == Vorgangsblick::Warten && !warteAufVorgang(disk, std::max<qint64>(0, kSperrWarteMs - uhr.elapsed())))
            fail(textVorgangLaeuft(disk));
        return false;
    };
    for (;;) {
        disk = datei.diskPath();
        zaehleDateioeffnung(datei.path());
        int fd = ::open(QFile::encodeName(disk).constData(), O_RDWR | O_CLOEXEC);
        bool gesperrt = false;
        if (fd < 0) {
            const int fehlerNr = errno;
            // A file an interrupted operation brings: there once it is completed.
            if (fehlerNr == ENOENT && !blicke(-1)) continue;
            // A file the caller makes where it is missing: made now, after the look found
            // no operation that removes it, with its lock held from before it took its name.
            if (fehlerNr == ENOENT && anlegen.erste && uhr.elapsed() <= kSperrWarteMs) {
                anlage::Gemacht g;
                fd = anlage::legeAn(datei.path(), disk, *anlegen.erste, g);
                if (fd < 0) continue;  // there meanwhile: opened in the next round
                gemacht = g;
                gesperrt = true;
            } else {
                fail(fehlerNr == ENOENT || fehlerNr == EISDIR
                         ? QStringLiteral("Datei nicht gefunden")
                         : QStringLiteral("Die Datei kann nicht geöffnet werden (%1)")
                               .arg(systemgrund(fehlerNr)));
            }
        }
        while (!gesperrt && !sperrt(fd, ofdFehlt)) {
            // Waiting for another station: first the locks kept for a batch go, as it
            // may be waiting for one of them.
            if (sammelTiefe > 0) gibUngenutzteFrei();
            if ((errno != EAGAIN && errno != EACCES && errno != EWOULDBLOCK) || uhr.elapsed() > kSperrWarteMs) {
                const int e = errno;
                ::close(fd);
                fail(e == EAGAIN || e == EACCES || e == EWOULDBLOCK
                         ? QStringLiteral("Die Datei ist von einer anderen Station gesperrt.")
                         : systemgrund(e));
            }
            if (!ofdFehlt && !gemeldet) gemeldet = meldeWartend(fd, true);
            QThread::msleep(kSperrVersuchMs);
        }
        if (gemeldet) meldeWartend(fd, false), gemeldet = false;
        if (!blicke(fd)) continue;
        // A file replaced while we waited (a sort writes a new copy, an operation its
        // copies): lock the new one. Asked after the look: a file replaced before it is
        // found here, and none is replaced after it while the lock is held.
        if (::fstat(fd, &offen) == 0 && ::stat(QFile::encodeName(disk).constData(), &jetzt) == 0 &&
            offen.st_dev == jetzt.st_dev && offen.st_ino == jetzt.st_ino) {
            fd_ = fd;
            break;
        }
        ::close(fd);
        if (uhr.elapsed() > kSperrWarteMs) fail(QStringLiteral("Die Datei wurde während des Wartens ersetzt."));
    }
    gehalteneSperren.insert(key_, {fd_, 1, disk, offen.st_dev, offen.st_ino});
}

Satzsperre::~Satzsperre() {
    const auto it = gehalteneSperren.find(key_);
    if (it == gehalteneSperren.end() || --it->benutzt > 0) return;
    if (sammelTiefe == 0) {
        ::close(it->fd); // releases the lock
        gehalteneSperren.erase(it);
    } // else kept for the batch
    // What a look completed is told once no lock is in use: nobody waits on this station
    // while the message waits for the user.
    if (std::none_of(gehalteneSperren.cbegin(), gehalteneSperren.cend(), [](const GehalteneSperre& g) { return g.benutzt > 0; }))
        zeigeAnstehendeVorgangsmeldungen();
}

namespace {

// A window shown while a batch runs (a dialog of the run waiting for the user): the
// locks kept for the batch go first.
class Fensterwache : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (sammelTiefe > 0 && e->type() == QEvent::Show && o->isWindowType()) gibUngenutzteFrei();
        return false;
    }
};

} // namespace

Sammelsperre::Sammelsperre() {
    if (sammelTiefe++ > 0) return;
    sammelUhr.start();
    if (QCoreApplication* app = appImSelbenThread()) {
        static Fensterwache* wache = new Fensterwache;
        if (wache->thread() == app->thread()) app->installEventFilter(wache);
    }
}

Sammelsperre::~Sammelsperre() {
    if (--sammelTiefe > 0) return;
    gibUngenutzteFrei();
}

void Sammelsperre::gibFrei() {
    if (sammelTiefe > 0) gibUngenutzteFrei();
}

bool anlage::sperreSofort(int fd) {
    bool ofdFehlt = false;
    return sperrt(fd, ofdFehlt);
}

bool stationWartetAufSatzsperre(const RawRecordFile& datei) {
    const int fd = ::open(QFile::encodeName(datei.diskPath()).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return false;
    const bool wartet = wartetJemand(fd);
    ::close(fd);
    return wartet;
}

qint64 belegeSatzRaw(const RawRecordFile& datei, const std::function<qint64(const QByteArray&)>& waehle,
                     const std::function<QByteArray(qint64)>& baue) {
    const int size_ = datei.recordSize();
    const auto fail = [&](const QString& detail) { throw MeetIoError(datei.path(), detail); };
    Satzsperre sperre(datei);
    const qint64 vorher = gesperrteLaenge(datei, sperre);
    const qint64 anzahl = vorher / size_;
    const QByteArray jetzt = waehle ? gesperrtGelesen(datei, sperre, vorher) : QByteArray();
    const qint64 n = waehle ? waehle(jetzt) : anzahl;
    if (n < 0) return -1;
    const QByteArray bytes = baue(n);
    // `baue` may have appended to this file itself (nested under the same lock).
    const qint64 laenge = gesperrteLaenge(datei, sperre);
    const qint64 jetztAnzahl = laenge / size_;
    if (bytes.isEmpty() || bytes.size() % size_ != 0) fail(QStringLiteral("falsche Satzlänge %1").arg(bytes.size()));
    if (n > jetztAnzahl || (bytes.size() > size_ && n != jetztAnzahl))
        fail(QStringLiteral("Schreiben hinter dem Dateiende (Satz %1)").arg(n));
    Schreibvorgang puffer(datei.path());
    if (!schreibeGanz(sperre.fd(), bytes, n * size_)) fail(systemgrund(errno));
    if (waehle && jetztAnzahl == anzahl) {
        puffer.nachher([&](auto& a) {
            a.vorhanden = true;
            a.bytes = jetzt;
            setzeAn(a, n * size_, bytes);
        });
    } else if (puffer.laenge() == laenge) {
        puffer.nachher([&](auto& a) { setzeAn(a, n * size_, bytes); });
    } else {
        puffer.verwerfen();
    }
    return n;
}

bool schneideUnvollstaendigenSatzAb(const RawRecordFile& datei, qint64 laenge) {
    const int g = datei.recordSize();
    Satzsperre sperre(datei);
    const qint64 jetzt = gesperrteLaenge(datei, sperre);
    // Cut meanwhile by another station that met the same record, which may have appended
    // whole records since: nothing of it is cut again.
    if (jetzt % g == 0) return true;
    // Only the record the user was told of: a file that ends inside another one now holds
    // a record no one asked about.
    if (laenge % g == 0 || jetzt / g != laenge / g) return false;
    Schreibvorgang puffer(datei.path());
    puffer.verwerfen();
    if (::ftruncate(sperre.fd(), off_t(jetzt - jetzt % g)) != 0)
        throw MeetIoError(datei.path(), systemgrund(errno));
    Lesepuffer::vergiss(datei.path());
    return true;
}

void schreibeGesperrtRaw(const RawRecordFile& datei, qint64 ab, const QByteArray& bytes) {
    const int size_ = datei.recordSize();
    const auto fail = [&](const QString& detail) { throw MeetIoError(datei.path(), detail); };
    if (bytes.isEmpty() || bytes.size() % size_ != 0) fail(QStringLiteral("falsche Satzlänge %1").arg(bytes.size()));
    Satzsperre sperre(datei);
    const qint64 laenge = gesperrteLaenge(datei, sperre);
    if (ab < 0 || ab > laenge / size_) fail(QStringLiteral("Schreiben hinter dem Dateiende (Satz %1)").arg(ab));
    Schreibvorgang puffer(datei.path());
    if (!schreibeGanz(sperre.fd(), bytes, ab * size_)) fail(systemgrund(errno));
    if (puffer.laenge() == laenge) puffer.nachher([&](auto& a) { setzeAn(a, ab * size_, bytes); });
    else puffer.verwerfen();
}

void unterSatzsperre(const RawRecordFile& datei, const std::function<void(const QByteArray&)>& arbeite) {
    // A copy kept by a write of `arbeite` holds only that write, not the others'.
    struct Vergessen {
        const QString& pfad;
        ~Vergessen() { Lesepuffer::vergiss(pfad); }
    } vergessen{datei.path()};
    Satzsperre sperre(datei);
    arbeite(gesperrtGelesen(datei, sperre, gesperrteLaenge(datei, sperre)));
}

void unterSatzsperreSatz(const RawRecordFile& datei, qint64 nr, const std::function<void(const QByteArray&)>& arbeite) {
    struct Vergessen {
        const QString& pfad;
        ~Vergessen() { Lesepuffer::vergiss(pfad); }
    } vergessen{datei.path()};
    Satzsperre sperre(datei);
    const qint64 g = datei.recordSize();
    qint64 laenge = gesperrteLaenge(datei, sperre);
    // A record of a meet file cut inside a record is handed out by no read: the cut is
    // the file's damage (or, after the user's "Ja", cut off) as for a read of the whole.
    if (laenge % g != 0 && lesepruefung::imMeet(datei.path(), int(g))) laenge = ganzeLaenge(datei, laenge);
    if (nr < 0 || (nr + 1) * g > laenge) throw hinterDemDateiende(datei.path(), nr);
    QByteArray satz;
    if (!liesGanz(sperre.fd(), satz, g, nr * g)) throw MeetIoError(datei.path(), QStringLiteral("Datei unvollständig gelesen"));
    lesepruefung::pruefeSaetze(datei.path(), int(g), nr, satz.constData(), 1);
    arbeite(satz);
}

qint64 RawRecordFile::appendRaw(const QByteArray& bytes) const {
    if (bytes.size() != size_) fail(QStringLiteral("falsche Satzlänge %1").arg(bytes.size()));
    return belegeSatzRaw(*this, {}, [&](qint64) { return bytes; });
}

void RawRecordFile::appendManyRaw(const QByteArray& bytes) const {
    if (bytes.size() % size_ != 0) fail(QStringLiteral("falsche Satzlänge %1").arg(bytes.size()));
    if (bytes.isEmpty()) return;
    belegeSatzRaw(*this, {}, [&](qint64) { return bytes; });
}

void RawRecordFile::truncate(qint64 n) const {
    Schreibvorgang puffer(path_);
    zaehleDateioeffnung(path_);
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
    zaehleDateioeffnung(path_);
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
