#include "ordnerarbeit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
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

bool kopiereOrdnerbaum(const QString& quelle, const QString& ziel, const QStringList& leereOrdner,
                       const DateiKopierer& kopierer) {
    if (!QFileInfo(quelle).isDir() || !QFileInfo(ziel).isDir()) return false;
    return kopiereInhalt(quelle, ziel, leereOrdner, kopierer, true);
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
    const QByteArray a = QFile::encodeName(vi.absoluteFilePath());
    const QByteArray b = QFile::encodeName(zi.absoluteFilePath());
    if (::renameat2(AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_NOREPLACE) != 0) {
        if (fehler) *fehler = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    return true;
}

bool loescheOrdnerbaum(const QString& pfad) {
    const std::filesystem::path p(QFile::encodeName(pfad).toStdString());
    std::error_code fehler;
    std::filesystem::remove_all(p, fehler);
    return !fehler && !std::filesystem::exists(std::filesystem::symlink_status(p));
}

} // namespace wellar
