#include "instanzsperre.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wellar {

namespace {

int oeffne(const QString& pfad) {
    const QByteArray p = QFile::encodeName(pfad);
    return ::open(p.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
}

int flockOhneUnterbrechung(int fd, int op) {
    int r;
    do {
        r = ::flock(fd, op);
    } while (r != 0 && errno == EINTR);
    return r;
}

} // namespace

Instanzsperre::Instanzsperre(const QString& name, const QString& ordner)
    : name_(name), ordner_(ordner.isEmpty() ? standardOrdner() : ordner) {}

Instanzsperre::~Instanzsperre() {
    if (fd_ >= 0) ::close(fd_);
}

QString Instanzsperre::standardOrdner() {
    const QString laufzeit = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!laufzeit.isEmpty() && QDir(laufzeit).exists()) return laufzeit + QStringLiteral("/wellar");
    return QDir::tempPath() + QStringLiteral("/wellar-") + QString::number(::getuid());
}

QString Instanzsperre::sperrDatei() const { return ordner_ + QLatin1Char('/') + name_ + QStringLiteral(".lock"); }

bool Instanzsperre::belegeUndPruefe() {
    if (fd_ >= 0) return false;
    QDir().mkpath(ordner_);
    // The folder may be shared (/tmp): keep it private to the user.
    ::chmod(QFile::encodeName(ordner_).constData(), 0700);

    const int tor = oeffne(ordner_ + QLatin1Char('/') + name_ + QStringLiteral(".tor"));
    if (tor < 0) return false;
    // The gate serialises the test of concurrent starts; it is held only for a moment.
    if (flockOhneUnterbrechung(tor, LOCK_EX) != 0) {
        ::close(tor);
        return false;
    }

    bool andere = false;
    fd_ = oeffne(sperrDatei());
    if (fd_ >= 0) {
        if (flockOhneUnterbrechung(fd_, LOCK_EX | LOCK_NB) == 0) {
            // Alone: keep a shared mark so that later starts see this instance.
            flockOhneUnterbrechung(fd_, LOCK_SH);
        } else {
            andere = (errno == EWOULDBLOCK);
            // Nobody takes the exclusive lock outside the gate, so this does not block.
            flockOhneUnterbrechung(fd_, LOCK_SH);
        }
    }
    flockOhneUnterbrechung(tor, LOCK_UN);
    ::close(tor);
    return andere;
}

bool Instanzsperre::laeuft(const QString& name, const QString& ordner) {
    const QString o = ordner.isEmpty() ? standardOrdner() : ordner;
    const QString pfad = o + QLatin1Char('/') + name + QStringLiteral(".lock");
    if (!QFileInfo::exists(pfad)) return false;
    const int tor = oeffne(o + QLatin1Char('/') + name + QStringLiteral(".tor"));
    if (tor < 0) return false;
    if (flockOhneUnterbrechung(tor, LOCK_EX) != 0) {
        ::close(tor);
        return false;
    }
    bool belegt = false;
    const int fd = oeffne(pfad);
    if (fd >= 0) {
        if (flockOhneUnterbrechung(fd, LOCK_EX | LOCK_NB) == 0)
            flockOhneUnterbrechung(fd, LOCK_UN);
        else
            belegt = (errno == EWOULDBLOCK);
        ::close(fd);
    }
    flockOhneUnterbrechung(tor, LOCK_UN);
    ::close(tor);
    return belegt;
}

bool IsFileLocked(const QString& programmDatei, const QString& ordner) {
    const QFileInfo datei(programmDatei);
    if (!datei.exists()) return false;
    return Instanzsperre::laeuft(datei.completeBaseName().toLower(), ordner);
}

} // namespace wellar
