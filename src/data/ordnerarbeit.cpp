#include "ordnerarbeit.h"
#include "platform/systemgrund.h"
#include "paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <system_error>

namespace wellar {

namespace {

bool kopiereInhalt(const QString& quelle, const QString& ziel, const QStringList& leereOrdner, const DateiKopierer& k,
                   bool obersteEbene) {
    const QDir q(quelle);
    const QFileInfoList eintraege =
        q.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& fi : eintraege) {
        const QString nach = ziel + QLatin1Char('/') + fi.fileName();
        if (fi.isSymLink()) {
            if (!QFile::link(fi.symLinkTarget(), nach)) return false;
            continue;
        }
        if (fi.isDir()) {
            if (!QDir().mkdir(nach)) return false;
            if (obersteEbene && leereOrdner.contains(fi.fileName(), Qt::CaseInsensitive)) continue;
            if (!kopiereInhalt(fi.filePath(), nach, leereOrdner, k, false)) return false;
            continue;
        }
        if (!(k ? k(fi.filePath(), nach) : QFile::copy(fi.filePath(), nach))) return false;
    }
    return true;
}

} // namespace

QString ensureSubfolder(const QString& folder, const QString& sub) {
    QString pfad = resolvePath(folder);
    while (pfad.endsWith('/') && pfad.size() > 1) pfad.chop(1);
    if (!QFileInfo(pfad).isDir()) return QString();
    for (const QString& teil : sub.split('/', Qt::SkipEmptyParts)) {
        const QString naechster = resolvePath(joinPath(pfad, teil));
        // Another station may make it at the same moment.
        if (!QFileInfo(naechster).isDir() && !QDir().mkdir(naechster) && !QFileInfo(naechster).isDir()) return QString();
        pfad = naechster;
    }
    return pfad;
}

bool kopiereOrdnerbaum(const QString& quelle, const QString& ziel, const QStringList& leereOrdner,
                       const DateiKopierer& kopierer) {
    if (!QFileInfo(quelle).isDir() || !QFileInfo(ziel).isDir()) return false;
    return kopiereInhalt(quelle, ziel, leereOrdner, kopierer, true);
}

bool& ohneRenameNoreplace() {
    static bool ohne = false;
    return ohne;
}

Umbenennung umbenennenOhneErsetzen(const QString& von, const QString& nach) {
    const QByteArray a = QFile::encodeName(von);
    const QByteArray b = QFile::encodeName(nach);
    const auto ergebnis = [](int e) {
        if (e == EEXIST || e == ENOTEMPTY) return Umbenennung::ZielDa;
        return e == ENOENT ? Umbenennung::QuelleFehlt : Umbenennung::Fehler;
    };
    if (!ohneRenameNoreplace()) {
        if (::renameat2(AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_NOREPLACE) == 0) return Umbenennung::Ok;
        if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return ergebnis(errno);
    }
    struct stat st {};
    if (::lstat(a.constData(), &st) != 0) return ergebnis(errno);
    if (S_ISDIR(st.st_mode)) {
        // The empty folder claims the name; a rename may replace an empty folder only.
        if (::mkdir(b.constData(), 0700) != 0) return ergebnis(errno);
        if (::rename(a.constData(), b.constData()) == 0) return Umbenennung::Ok;
        const int e = errno;
        ::rmdir(b.constData());
        return e == ENOENT ? Umbenennung::QuelleFehlt : Umbenennung::Fehler;
    }
    if (::link(a.constData(), b.constData()) == 0) {
        if (::unlink(a.constData()) == 0) return Umbenennung::Ok;
        const int e = errno;
        ::unlink(b.constData());
        return ergebnis(e);
    }
    if (errno == EEXIST || errno == ENOENT) return ergebnis(errno);
    // No hard links here: an exclusively created file claims the name.
    const int fd = ::open(b.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0) return ergebnis(errno);
    ::close(fd);
    if (::rename(a.constData(), b.constData()) == 0) return Umbenennung::Ok;
    const int e = errno;
    ::unlink(b.constData());
    return e == ENOENT ? Umbenennung::QuelleFehlt : Umbenennung::Fehler;
}

bool benenneUmOhneErsetzen(const QString& von, const QString& nach, QString* fehler) {
    const QFileInfo zi(nach);
    const QDir eltern = zi.absoluteDir();
    const QFileInfo vi(von);
    for (const QString& name : eltern.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        // The entry itself may be renamed to another letter case.
        if (name.compare(zi.fileName(), Qt::CaseInsensitive) != 0) continue;
        if (eltern.absoluteFilePath(name) == vi.absoluteFilePath()) continue;
        if (fehler) *fehler = QStringLiteral("Der Name ist bereits vergeben.");
        return false;
    }
    switch (umbenennenOhneErsetzen(vi.absoluteFilePath(), zi.absoluteFilePath())) {
    case Umbenennung::Ok:
        return true;
    case Umbenennung::ZielDa:
        if (fehler) *fehler = QStringLiteral("Der Name ist bereits vergeben.");
        return false;
    case Umbenennung::QuelleFehlt:
        if (fehler) *fehler = QStringLiteral("Der Ordner ist nicht mehr vorhanden.");
        return false;
    case Umbenennung::Fehler:
        break;
    }
    if (fehler) *fehler = systemgrund(errno);
    return false;
}

Arbeitsvermerk::~Arbeitsvermerk() {
    if (eigen_) entferne();
    if (fd_ >= 0) ::close(fd_);
}

bool Arbeitsvermerk::lege(const QString& pfad, const QByteArray& inhalt) {
    const int fd = ::open(QFile::encodeName(pfad).constData(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        ::unlink(QFile::encodeName(pfad).constData());
        return false;
    }
    pfad_ = pfad;
    fd_ = fd;
    eigen_ = true;
    if (schreibe(inhalt)) return true;
    entferne();
    return false;
}

bool Arbeitsvermerk::uebernimm(const QString& pfad) {
    const int fd = ::open(QFile::encodeName(pfad).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    pfad_ = pfad;
    fd_ = fd;
    return true;
}

bool Arbeitsvermerk::schreibe(const QByteArray& inhalt) {
    if (fd_ < 0 || ::ftruncate(fd_, 0) != 0) return false;
    qint64 fertig = 0;
    while (fertig < inhalt.size()) {
        const ssize_t w = ::pwrite(fd_, inhalt.constData() + fertig, size_t(inhalt.size() - fertig), off_t(fertig));
        if (w <= 0) return false;
        fertig += w;
    }
    return ::fsync(fd_) == 0 || errno == EINVAL;
}

bool Arbeitsvermerk::haengeAn(const QByteArray& teil) {
    if (fd_ < 0) return false;
    struct stat st {};
    if (::fstat(fd_, &st) != 0) return false;
    qint64 fertig = 0;
    while (fertig < teil.size()) {
        const ssize_t w = ::pwrite(fd_, teil.constData() + fertig, size_t(teil.size() - fertig), off_t(st.st_size + fertig));
        if (w <= 0) return false;
        fertig += w;
    }
    return ::fsync(fd_) == 0 || errno == EINVAL;
}

QByteArray Arbeitsvermerk::inhalt() const {
    QByteArray b;
    if (fd_ < 0) return b;
    char puffer[4096];
    off_t pos = 0;
    for (;;) {
        const ssize_t r = ::pread(fd_, puffer, sizeof puffer, pos);
        if (r <= 0) break;
        b.append(puffer, r);
        pos += r;
    }
    return b;
}

void Arbeitsvermerk::entferne() {
    if (fd_ < 0) return;
    ::unlink(QFile::encodeName(pfad_).constData());
    ::close(fd_);
    fd_ = -1;
}

bool loescheOrdnerbaum(const QString& pfad) {
    const std::filesystem::path p(QFile::encodeName(pfad).toStdString());
    std::error_code fehler;
    std::filesystem::remove_all(p, fehler);
    return !fehler && !std::filesystem::exists(std::filesystem::symlink_status(p));
}

bool loescheMeetordner(const QString& pfad, const std::function<void(const QString&)>& entfernt) {
    const QFileInfo info(pfad);
    if (info.isSymLink() || !info.isDir()) return loescheOrdnerbaum(pfad);
    const auto weg = [&](const QString& eintrag) {
        const bool ok = loescheOrdnerbaum(eintrag);
        if (entfernt) entfernt(eintrag);
        return ok;
    };
    const auto eintraege = [](const QString& ordner) {
        return QDir(ordner).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    };
    const auto heisst = [](const QFileInfo& fi, const char* name) {
        return fi.fileName().compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
    };
    bool ok = true;
    QStringList temps;
    for (const QFileInfo& fi : eintraege(pfad)) {
        if (heisst(fi, "TEMP") && fi.isDir() && !fi.isSymLink()) temps << fi.filePath();
        else ok = weg(fi.filePath()) && ok;
    }
    static const QRegularExpression client(QStringLiteral("^Client\\.\\d{3}$"), QRegularExpression::CaseInsensitiveOption);
    for (const QString& temp : temps) {
        QStringList marker;
        for (const QFileInfo& fi : eintraege(temp)) {
            if (heisst(fi, "CLSPERRE")) continue;
            if (client.match(fi.fileName()).hasMatch()) marker << fi.filePath();
            else ok = weg(fi.filePath()) && ok;
        }
        for (const QString& m : marker) ok = weg(m) && ok;
    }
    // The lock goes with TEMP and the folder in one last step.
    ok = loescheOrdnerbaum(pfad) && ok;
    if (entfernt) entfernt(pfad);
    return ok;
}

} // namespace wellar
