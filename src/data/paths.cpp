#include "paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <dirent.h>

#include <algorithm>

namespace wellar {

namespace {

QString resolveIn(const QString& folder, const QString& name) {
    // Exact spelling first: cheap and the common case.
    const QString exact = folder.isEmpty() ? name : (folder.endsWith('/') ? folder + name : folder + '/' + name);
    if (QFileInfo::exists(exact)) return exact;
    // One unsorted pass over the raw folder entries: a missing file is asked for
    // often (per event and kind), and a sorted listing of a meet folder with a
    // thousand files costs a hundred times more.
    DIR* dir = opendir(QFile::encodeName(folder.isEmpty() ? QStringLiteral(".") : folder).constData());
    if (!dir) return exact;
    const QByteArray wanted = QFile::encodeName(name);
    const bool ascii = std::all_of(wanted.begin(), wanted.end(), [](char c) { return uchar(c) < 0x80; });
    QStringList treffer;
    while (const dirent* e = readdir(dir)) {
        const char* n = e->d_name;
        if (n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0))) continue;
        if (ascii ? qstricmp(n, wanted.constData()) == 0 : QFile::decodeName(n).compare(name, Qt::CaseInsensitive) == 0)
            treffer << QFile::decodeName(n);
    }
    closedir(dir);
    if (treffer.isEmpty()) return exact;
    // Several spellings of one name: the first in name order, as a sorted listing gives it.
    std::sort(treffer.begin(), treffer.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    const QString& e = treffer.front();
    return folder.isEmpty() ? e : (folder.endsWith('/') ? folder + e : folder + '/' + e);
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
