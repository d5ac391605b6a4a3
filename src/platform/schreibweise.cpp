#include "schreibweise.h"

#include <QFile>
#include <QStringList>

#include <algorithm>

#include <dirent.h>

namespace wellar {

bool schreibweiseVorher(const QString& a, const QString& b) {
    const int c = a.compare(b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
}

QString schreibweiseImOrdner(const QString& ordner, const QString& name) {
    // One unsorted pass over the raw entries: a missing file is asked for often (per
    // event and kind), and a sorted listing of a folder with a thousand files costs a
    // hundred times more.
    DIR* dir = opendir(QFile::encodeName(ordner.isEmpty() ? QStringLiteral(".") : ordner).constData());
    if (!dir) return QString();
    const QByteArray gesucht = QFile::encodeName(name);
    const bool ascii = std::all_of(gesucht.begin(), gesucht.end(), [](char c) { return uchar(c) < 0x80; });
    QStringList treffer;
    while (const dirent* e = readdir(dir)) {
        const char* n = e->d_name;
        if (n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0))) continue;
        if (ascii ? qstricmp(n, gesucht.constData()) == 0 : QFile::decodeName(n).compare(name, Qt::CaseInsensitive) == 0)
            treffer << QFile::decodeName(n);
    }
    closedir(dir);
    if (treffer.isEmpty()) return QString();
    return *std::min_element(treffer.begin(), treffer.end(), schreibweiseVorher);
}

} // namespace wellar
