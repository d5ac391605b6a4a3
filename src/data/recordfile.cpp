#include "recordfile.h"

#include <QFile>
#include <QFileInfo>

namespace wellar {

MeetIoError::MeetIoError(const QString& path, const QString& detail)
    : std::runtime_error((path + QStringLiteral(": ") + detail).toStdString()), path_(path), detail_(detail) {}

QString MeetIoError::meldung() const {
    return QStringLiteral("Fehler beim Zugriff auf die Datei\n\n%1\n\n(%2)").arg(path_, detail_);
}

void RawRecordFile::fail(const QString& detail) const { throw MeetIoError(path_, detail); }

bool RawRecordFile::exists() const { return QFileInfo(diskPath()).isFile(); }

qint64 RawRecordFile::count() const {
    QFileInfo fi(diskPath());
    if (!fi.isFile()) fail(QStringLiteral("Datei nicht gefunden"));
    return fi.size() / size_;
}

QByteArray RawRecordFile::readRaw(qint64 n) const {
    QFile f(diskPath());
    if (!f.open(QIODevice::ReadOnly)) fail(f.errorString());
    if (n < 0 || (n + 1) * size_ > f.size()) fail(QStringLiteral("Lesen hinter dem Dateiende (Satz %1)").arg(n));
    if (!f.seek(n * size_)) fail(f.errorString());
    QByteArray b = f.read(size_);
    if (b.size() != size_) fail(QStringLiteral("Satz %1 unvollständig gelesen").arg(n));
    return b;
}

QByteArray RawRecordFile::readRangeRaw(qint64 from, qint64 n) const {
    QFile f(diskPath());
    if (!f.open(QIODevice::ReadOnly)) fail(f.errorString());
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
    QFile f(diskPath());
    if (!f.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) fail(f.errorString());
    const qint64 have = f.size() / size_;
    if (n < 0 || n > have) fail(QStringLiteral("Schreiben hinter dem Dateiende (Satz %1)").arg(n));
    if (!f.seek(n * size_)) fail(f.errorString());
    if (f.write(bytes) != size_) fail(f.errorString());
    if (!f.flush()) fail(f.errorString());
}

qint64 RawRecordFile::appendRaw(const QByteArray& bytes) const {
    if (bytes.size() != size_) fail(QStringLiteral("falsche Satzlänge %1").arg(bytes.size()));
    QFile f(diskPath());
    if (!f.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) fail(f.errorString());
    const qint64 n = f.size() / size_;
    if (!f.seek(n * size_)) fail(f.errorString());
    if (f.write(bytes) != size_) fail(f.errorString());
    if (!f.flush()) fail(f.errorString());
    return n;
}

void RawRecordFile::appendManyRaw(const QByteArray& bytes) const {
    if (bytes.size() % size_ != 0) fail(QStringLiteral("falsche Satzlänge %1").arg(bytes.size()));
    if (bytes.isEmpty()) return;
    QFile f(diskPath());
    if (!f.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) fail(f.errorString());
    const qint64 n = f.size() / size_;
    if (!f.seek(n * size_)) fail(f.errorString());
    if (f.write(bytes) != bytes.size()) fail(f.errorString());
    if (!f.flush()) fail(f.errorString());
}

void RawRecordFile::create() const {
    QFile f(diskPath());
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) fail(f.errorString());
}

void RawRecordFile::truncate(qint64 n) const {
    QFile f(diskPath());
    if (!f.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) fail(f.errorString());
    if (!f.resize(n * size_)) fail(f.errorString());
}

void RawRecordFile::replaceAllRaw(const QByteArray& bytes) const {
    QString err;
    if (!writeFileAtomically(diskPath(), bytes, &err)) fail(err);
}

void RawRecordFile::remove() const {
    const QString p = diskPath();
    if (QFileInfo::exists(p) && !QFile::remove(p)) fail(QStringLiteral("Datei kann nicht gelöscht werden"));
}

} // namespace wellar
