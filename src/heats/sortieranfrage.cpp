#include "sortieranfrage.h"
#include "platform/systemgrund.h"
#include "dateifehlertext.h"

#include "fields.h"
#include "paths.h"
#include "texte.h"
#include "wktitel.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>

namespace wellar {

Sortieranfrage uebernimmSortieranfrage(const Meet& meet, int client) {
    Sortieranfrage a;
    const QString quelle = resolvePath(meet.path(kSortieranfrage));
    if (!QFileInfo::exists(quelle)) return a;
    const QString ziel = QFileInfo(quelle).absolutePath() + QStringLiteral("/SortPro.") + dreistellig(client);
    // rename() replaces a claimed file left behind by this workstation, atomically.
    if (std::rename(QFile::encodeName(quelle).constData(), QFile::encodeName(ziel).constData()) != 0) {
        if (errno == ENOENT) return a;
        a.status = Anfragestatus::Fehler;
        a.fehler = systemgrund(errno);
        return a;
    }
    QFile f(ziel);
    if (!f.open(QIODevice::ReadOnly)) {
        a.status = Anfragestatus::Fehler;
        a.fehler = dateifehler(f);
        return a;
    }
    a.inhalt = f.readAll();
    f.close();
    f.remove();
    a.status = Anfragestatus::Uebernommen;
    return a;
}

bool leseSortierbereich(const Meet& meet, const QByteArray& inhalt, int& von, int& bis) {
    const QList<QByteArray> zeilen = dateiZeilen(inhalt);
    if (zeilen.size() < 2 || fromCp1252(zeilen[0]) != kSortieranfrageKennung) return false;
    QString rest = fromCp1252(zeilen[1]);
    const int a = int(rest.indexOf(QLatin1Char(';')));
    if (a < 0) return false;
    von = FindEventIndex(meet, rest.left(a));
    rest = rest.mid(a + 1);
    const int b = int(rest.indexOf(QLatin1Char(';')));
    bis = FindEventIndex(meet, b < 0 ? rest : rest.left(b));
    return von > 0 && bis > 0;
}

} // namespace wellar
