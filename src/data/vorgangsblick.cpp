#include "vorgangsblick.h"

#include "hinweis.h"
#include "mehrdateienvorgang.h"
#include "tuerrecht.h"
#include "vorgangsnotiz.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <exception>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wellar {

namespace {

// The folder whose note this thread's own operation holds (EigeneVorgangsnotiz).
thread_local QString eigenerOrdner;
// Completions done by this thread's writers, not yet shown.
thread_local QStringList anstehend;

// A station waiting for a running operation holds a shared lock on this byte of the
// note (far beyond its end, which no lock grows); the note's own lock is a whole-file
// flock, which byte locks do not meet.
constexpr off_t kMeldestelle = off_t(1) << 40;

QString sauber(const QString& ordner) { return QDir::cleanPath(QDir(ordner).absolutePath()); }

// The folder part of a file's path, with its separator ("" for a bare name).
QString ordnerteil(const QString& dateiPfad) {
    const qsizetype s = dateiPfad.lastIndexOf(QLatin1Char('/'));
    return s < 0 ? QString() : dateiPfad.left(s + 1);
}

QString dateiname(const QString& dateiPfad) { return dateiPfad.mid(dateiPfad.lastIndexOf(QLatin1Char('/')) + 1); }

bool eigeneNotiz(const QString& ordnerMitStrich) {
    return !eigenerOrdner.isEmpty() && sauber(ordnerMitStrich.isEmpty() ? QStringLiteral(".") : ordnerMitStrich) == eigenerOrdner;
}

bool notizDa(const QString& notiz) {
    struct stat st {};
    return ::lstat(QFile::encodeName(notiz).constData(), &st) == 0;
}

QByteArray liesNotiz(const QString& notiz) {
    const int fd = ::open(QFile::encodeName(notiz).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return QByteArray();
    QByteArray b;
    char puffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, puffer, sizeof puffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        b.append(puffer, qsizetype(n));
    }
    ::close(fd);
    return b;
}

// Whether the note of a running operation names the file: a note that cannot be read
// whole names every file.
bool nenntDatei(const QString& notiz, const QString& name) {
    const vorgangsnotiz::Gelesen g = vorgangsnotiz::lies(liesNotiz(notiz));
    if (!g.ganz) return true;
    for (const auto& z : g.notiz.ziele)
        if (z.name.compare(name, Qt::CaseInsensitive) == 0) return true;
    for (const auto& w : g.notiz.weg)
        if (w.name.compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// The names of a whole note, kept while the note is the same file of the same length:
// a reader asks at every read while an operation puts its copies in place.
struct Notizabbild {
    QString notiz;
    dev_t dev = 0;
    ino_t ino = 0;
    off_t laenge = -1;
    bool ganz = false;
    vorgangsnotiz::Notiz n;
};
thread_local Notizabbild abbild;

} // namespace

EigeneVorgangsnotiz::EigeneVorgangsnotiz(const QString& meetOrdner) : vorher_(eigenerOrdner) { eigenerOrdner = sauber(meetOrdner); }

EigeneVorgangsnotiz::~EigeneVorgangsnotiz() { eigenerOrdner = vorher_; }

Vorgangsblick blickeAufVorgang(const QString& dateiPfad) {
    const QString ordner = ordnerteil(dateiPfad);
    const QString notiz = ordner + vorgangsnotiz::kName;
    if (!notizDa(notiz) || eigeneNotiz(ordner)) return Vorgangsblick::Frei;
    const Vorgangsabschluss a =
        vollendeUnterbrochenenVorgang(ordner.isEmpty() ? QStringLiteral(".") : ordner, Schreibrechtquelle::tuer());
    switch (a.vorher) {
    case Vorgangsstand::Unterbrochen:
        merkeVorgangsmeldung(a.text());
        return Vorgangsblick::Erledigt;
    case Vorgangsstand::Laeuft:
        return nenntDatei(notiz, dateiname(dateiPfad)) ? Vorgangsblick::Warten : Vorgangsblick::Frei;
    case Vorgangsstand::Keiner:
        break;
    }
    return Vorgangsblick::Frei;
}

bool warteAufVorgang(const QString& dateiPfad, qint64 hoechstensMs) {
    const QByteArray notiz = QFile::encodeName(ordnerteil(dateiPfad) + vorgangsnotiz::kName);
    QElapsedTimer uhr;
    uhr.start();
    int fd = -1;
    bool gemeldet = false;
    const auto zu = [&] {
        if (fd >= 0) ::close(fd);  // the announcement goes with it
        fd = -1;
        gemeldet = false;
    };
    for (;;) {
        if (fd < 0) {
            fd = ::open(notiz.constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
            if (fd < 0) return true;  // gone (or no note of ours): the next look decides
        }
        // A note replaced meanwhile (one operation ended, the next began) is met anew.
        struct stat offen {}, jetzt {};
        if (::fstat(fd, &offen) != 0 || ::lstat(notiz.constData(), &jetzt) != 0 || offen.st_ino != jetzt.st_ino ||
            offen.st_dev != jetzt.st_dev) {
            zu();
            continue;
        }
        // Nobody holds it: its operation ended or was interrupted; the next look completes it.
        if (::flock(fd, LOCK_SH | LOCK_NB) == 0) {
            ::flock(fd, LOCK_UN);
            zu();
            return true;
        }
        if (!gemeldet) {
            struct flock fl {};
            fl.l_type = F_RDLCK;
            fl.l_whence = SEEK_SET;
            fl.l_start = kMeldestelle;
            fl.l_len = 1;
            gemeldet = ::fcntl(fd, F_OFD_SETLK, &fl) == 0;
        }
        if (uhr.elapsed() > hoechstensMs) {
            zu();
            return false;
        }
        QThread::msleep(2);
    }
}

QString textVorgangLaeuft(const QString& dateiPfad) {
    const QString ordner = ordnerteil(dateiPfad);
    const QString name = vorgangsbezeichnung(ordner.isEmpty() ? QStringLiteral(".") : ordner);
    return QStringLiteral("An dieser Veranstaltung läuft gerade ein Vorgang über mehrere Dateien (\"%1\"), der diese Datei "
                          "ändert; sie wurde nicht geschrieben. Bitte in einigen Sekunden noch einmal versuchen.")
        .arg(name);
}

bool stationWartetAufVorgang(const QString& meetOrdner) {
    const int fd = ::open(QFile::encodeName(QDir(meetOrdner).filePath(vorgangsnotiz::kName)).constData(),
                          O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = kMeldestelle;
    fl.l_len = 1;
    const bool wartet = ::fcntl(fd, F_OFD_GETLK, &fl) == 0 && fl.l_type != F_UNLCK;
    ::close(fd);
    return wartet;
}

QString vorgangsLesepfad(const QString& dateiPfad) {
    const QString ordner = ordnerteil(dateiPfad);
    const QString notiz = ordner + vorgangsnotiz::kName;
    const QByteArray notizName = QFile::encodeName(notiz);
    struct stat st {};
    // The usual case: no note, one look at its name.
    if (::lstat(notizName.constData(), &st) != 0 || !S_ISREG(st.st_mode)) return dateiPfad;
    if (eigeneNotiz(ordner)) return dateiPfad;
    // The state byte is read at every read: it changes in place when the note is settled.
    const int fd = ::open(notizName.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return dateiPfad;
    char stand = 0;
    const bool gelesen = ::fstat(fd, &st) == 0 && ::pread(fd, &stand, 1, off_t(vorgangsnotiz::standStelle({}))) == 1;
    ::close(fd);
    if (!gelesen || stand != vorgangsnotiz::kFestgelegt) return dateiPfad;
    if (abbild.notiz != notiz || abbild.dev != st.st_dev || abbild.ino != st.st_ino || abbild.laenge != st.st_size) {
        const vorgangsnotiz::Gelesen g = vorgangsnotiz::lies(liesNotiz(notiz));
        abbild = Notizabbild{notiz, st.st_dev, st.st_ino, st.st_size, g.ganz, g.notiz};
    }
    // A damaged note stands for no state: the files are read as they are. (The names are
    // kept from a reading in either state: settling changes the state byte alone.)
    if (!abbild.ganz) return dateiPfad;
    const QString name = dateiname(dateiPfad);
    for (const auto& z : abbild.n.ziele) {
        if (z.name.compare(name, Qt::CaseInsensitive) != 0) continue;
        const QString kopie = ordner + z.name + vorgangsnotiz::kKopie;
        struct stat k {};
        if (::lstat(QFile::encodeName(kopie).constData(), &k) == 0 && S_ISREG(k.st_mode)) return kopie;
        return ordner + z.name;
    }
    for (const auto& w : abbild.n.weg)
        if (w.name.compare(name, Qt::CaseInsensitive) == 0) return QString();
    return dateiPfad;
}

void merkeVorgangsmeldung(const QString& text) { anstehend << text; }

void zeigeAnstehendeVorgangsmeldungen() {
    if (anstehend.isEmpty() || std::uncaught_exceptions() > 0) return;
    // Questions and messages belong to the program's own thread.
    if (QCoreApplication* app = QCoreApplication::instance(); app && app->thread() != QThread::currentThread()) {
        anstehend.clear();
        return;
    }
    const QStringList texte = std::exchange(anstehend, {});
    for (const QString& t : texte) {
        try {
            zeigeWarnung(t);
        } catch (...) {
        }
    }
}

} // namespace wellar
