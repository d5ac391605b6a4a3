#include "paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace wellar {

namespace {

QString resolveIn(const QString& folder, const QString& name) {
    // Exact spelling first: cheap and the common case.
    const QString exact = folder.isEmpty() ? name : (folder.endsWith('/') ? folder + name : folder + '/' + name);
    if (QFileInfo::exists(exact)) return exact;
    QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    if (!dir.exists()) return exact;
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& e : entries) {
        if (e.compare(name, Qt::CaseInsensitive) == 0) {
            return folder.isEmpty() ? e : (folder.endsWith('/') ? folder + e : folder + '/' + e);
        }
    }
    return exact;
}

} // namespace

QString resolvePath(const QString& path) {
    if (path.isEmpty()) return path;
    QString p = path;
    p.replace('\\', '/');
    if (QFileInfo::exists(p)) return p;
    const bool absolute = p.startsWith('/');
    const bool trailing = p.endsWith('/') && p.size() > 1;
    const QStringList parts = p.split('/', Qt::SkipEmptyParts);
    QString current = absolute ? QStringLiteral("/") : QString();
    for (const QString& part : parts) {
        if (part == QLatin1String(".") || part == QLatin1String("..")) {
            current = current.isEmpty() ? part : (current.endsWith('/') ? current + part : current + '/' + part);
            continue;
        }
        current = resolveIn(current, part);
    }
    if (trailing && !current.endsWith('/')) current += '/';
    return current;
}

QString joinPath(const QString& folder, const QString& name) {
    QString n = name;
    n.replace('\\', '/');
    while (n.startsWith('/')) n.remove(0, 1);
    if (folder.isEmpty()) return n;
    QString f = folder;
    f.replace('\\', '/');
    return f.endsWith('/') ? f + n : f + '/' + n;
}

QString withSlash(const QString& folder) {
    QString f = folder;
    f.replace('\\', '/');
    return f.endsWith('/') ? f : f + '/';
}

QString ensureFolder(const QString& path) {
    QString resolved = resolvePath(path);
    if (resolved.endsWith('/') && resolved.size() > 1) resolved.chop(1);
    if (QFileInfo(resolved).isDir()) return resolved;
    if (QDir().mkpath(resolved)) return resolved;
    return QString();
}

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error) {
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        if (error) *error = f.errorString();
        return false;
    }
    if (f.write(bytes) != bytes.size()) {
        if (error) *error = f.errorString();
        f.cancelWriting();
        return false;
    }
    if (!f.commit()) {
        if (error) *error = f.errorString();
        return false;
    }
    return true;
}

bool isInsideFolder(const QString& folder, const QString& candidate) {
    const QString base = withSlash(QDir::cleanPath(QDir(folder).absolutePath()));
    QString c = candidate;
    c.replace('\\', '/');
    const QString full = QDir::cleanPath(QDir(folder).absoluteFilePath(c));
    return (full + QLatin1Char('/')).startsWith(base);
}

QString dreistellig(int n) {
    QString s = QString::number(n).rightJustified(3, ' ');
    for (int i = 0; i < 2 && i < s.size(); ++i)
        if (s[i] == ' ') s[i] = '0';
    return s;
}

} // namespace wellar
