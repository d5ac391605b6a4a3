#include "dateianlage.h"

#include "dateiaenderungen.h"
#include "dateioeffnungen.h"
#include "lesepuffer.h"
#include "ordnerpuffer.h"
#include "paths.h"
#include "satzvergabe.h"
#include "platform/systemgrund.h"
#include "tuerrecht.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wellar {

namespace {

// A file made where it is missing, empty or with its template records, changes no data:
// made alone, beside whatever else a run changes, the meet is whole, and where a kill
// came first the next access makes it.
const QString kFehlendeDatei = QStringLiteral("eine fehlende Datei wird leer oder mit ihrer Vorlage angelegt; "
                                              "fehlt sie nach einem Abbruch, legt sie der nächste Zugriff an");

bool schreibeAlles(int fd, const QByteArray& bytes) {
    qsizetype geschrieben = 0;
    while (geschrieben < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + geschrieben, size_t(bytes.size() - geschrieben));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        geschrieben += n;
    }
    return true;
}

enum class Anlage { Gelinkt, Besteht, Nicht };

// Puts a missing file in place with its first records already in it: written beside it
// under this station's work name and linked to the file's name, which fails where the
// name exists. No station ever sees the file without those records, so none can append
// its own record 0 before them. The record lock is taken on the work file first: the
// file appears locked (`fd` holds it), and the meet lock's clean-up removes only a work
// file nobody holds. `Nicht` where the folder knows no links or the work file went
// meanwhile: the caller makes the file empty and writes the records under its lock.
Anlage legeMitInhaltAn(const QString& ziel, const QByteArray& bytes, int& fd) {
    const QByteArray zielName = QFile::encodeName(ziel);
    const QByteArray neu = QFile::encodeName(anlagedateiFuer(ziel));
    fd = ::open(neu.constData(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return Anlage::Nicht;
    const bool ganz = anlage::sperreSofort(fd) && schreibeAlles(fd, bytes) && ::fsync(fd) == 0;
    const bool gelinkt = ganz && ::link(neu.constData(), zielName.constData()) == 0;
    const int linkFehler = errno;
    ::unlink(neu.constData());
    if (gelinkt) return Anlage::Gelinkt;
    ::close(fd);
    fd = -1;
    return ganz && linkFehler == EEXIST ? Anlage::Besteht : Anlage::Nicht;
}

const QRegularExpression& anlagemuster() {
    static const QRegularExpression muster(QStringLiteral("\\.neu\\d+-\\d+$"));
    return muster;
}

} // namespace

namespace anlage {

int legeAn(const QString& pfad, const QString& disk, const QByteArray& erste, Gemacht& gemacht) {
    const TeileEinzelnGanz fehlend(kFehlendeDatei);
    meldeDateiaenderung(pfad);
    Lesepuffer::vergiss(pfad);
    zaehleDateioeffnung(pfad);
    int fd = -1;
    if (!erste.isEmpty() && legeMitInhaltAn(disk, erste, fd) == Anlage::Besteht) return -1;
    if (fd < 0) {
        // Created where missing, never truncated.
        fd = ::open(QFile::encodeName(disk).constData(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, 0644);
        if (fd < 0) {
            if (errno == EEXIST) return -1;
            throw MeetIoError(pfad, QStringLiteral("Die Datei kann nicht angelegt werden (%1)").arg(systemgrund(errno)));
        }
        // Made empty, it is there at once: a station that found it first holds its lock,
        // and is waited for like any other.
        if (!sperreSofort(fd)) {
            ::close(fd);
            return -1;
        }
    }
    struct stat st {};
    if (::fstat(fd, &st) == 0) gemacht = {st.st_dev, st.st_ino};
    return fd;
}

void nimmZurueck(const QString& pfad, const QString& disk, int fd, const Gemacht& gemacht) {
    struct stat offen {}, jetzt {};
    const QByteArray name = QFile::encodeName(disk);
    if (::fstat(fd, &offen) != 0 || offen.st_dev != gemacht.dev || offen.st_ino != gemacht.ino) return;
    // Still the file made here, under its name, and nothing was written into it but its first records.
    if (::lstat(name.constData(), &jetzt) != 0 || jetzt.st_dev != gemacht.dev || jetzt.st_ino != gemacht.ino) return;
    ::unlink(name.constData());
    Lesepuffer::vergiss(pfad);
}

} // namespace anlage

void unterAnlagesperre(const RawRecordFile& datei, const QByteArray& erste, const std::function<void()>& arbeit) {
    if (erste.size() % datei.recordSize() != 0)
        throw MeetIoError(datei.path(), QStringLiteral("falsche Satzlänge %1").arg(erste.size()));
    const Satzsperre sperre(datei, Satzsperre::Anlegen{&erste});
    struct stat st {};
    if (::fstat(sperre.fd(), &st) != 0) throw MeetIoError(datei.path(), systemgrund(errno));
    // Only a file without any bytes: a damaged one (part of a record) stays for its
    // reader's error.
    if (st.st_size == 0 && !erste.isEmpty()) {
        const TeileEinzelnGanz fehlend(kFehlendeDatei);
        schreibeGesperrtRaw(datei, 0, erste);
    }
    if (arbeit) arbeit();
}

QString anlagedateiFuer(const QString& pfad) {
    return pfad + QStringLiteral(".neu") + QString::number(qint64(::getpid())) + QLatin1Char('-') +
           QString::number(quintptr(QThread::currentThreadId()));
}

bool istAnlagedatei(const QString& name) { return anlagemuster().match(name).hasMatch(); }

void raeumeAnlagerestenAuf(const QString& ordner) {
    const QString wo = resolvePath(ordner);
    for (const QString& n : dateienImOrdner(wo)) {
        if (!istAnlagedatei(n)) continue;
        const QByteArray pfad = QFile::encodeName(joinPath(wo, n));
        const int fd = ::open(pfad.constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0) continue;
        struct stat st {};
        // A station making its file holds the work file's record lock until it is linked
        // and gone.
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && anlage::sperreSofort(fd)) ::unlink(pfad.constData());
        ::close(fd);
    }
}

// ---------------------------------------------------------------- the record file's own

void RawRecordFile::create() const {
    meldeDateiaenderung(path_);
    Lesepuffer::vergiss(path_);
    zaehleDateioeffnung(path_);
    QFile f(diskPath());
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        fail(QFileInfo::exists(f.fileName()) ? f.errorString() : QStringLiteral("Datei nicht gefunden"));
    f.close();
}

void RawRecordFile::createIfMissing() const {
    // The usual case, at every binding: the file is there (or an operation's copy stands
    // for it), nothing to lock.
    if (bytesOnDisk() >= 0) return;
    unterAnlagesperre(*this, QByteArray());
}

void RawRecordFile::createIfMissingRaw(const QByteArray& first) const {
    if (first.isEmpty() || first.size() % size_ != 0) fail(QStringLiteral("falsche Satzlänge %1").arg(first.size()));
    // A file with any bytes stays as it is: its records, or its damage for its readers.
    if (bytesOnDisk() > 0) return;
    unterAnlagesperre(*this, first);
}

} // namespace wellar
