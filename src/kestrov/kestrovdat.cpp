#include "kestrovdat.h"

#include "fields.h"
#include "paths.h"
#include "texte.h"

#include <QFile>
#include <QFileInfo>

namespace wellar::kestrov {

std::optional<QString> leseKestrovDat(const QString& programmordner) {
    QFile f(resolvePath(joinPath(programmordner, kKestrovDat)));
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    const QList<QByteArray> zeilen = dateiZeilen(f.readAll());
    QString ordner = zeilen.isEmpty() ? QString() : TrimBlanks(fromCp1252(zeilen.first()));
    ordner.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (ordner.isEmpty()) return std::nullopt;
    return withSlash(resolvePath(withSlash(ordner)));
}

QString installationsPfad(const QString& veranstaltungsordner) {
    QString p = veranstaltungsordner;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (p.endsWith(QLatin1Char('/'))) p.chop(1);
    const QStringList teile = p.split(QLatin1Char('/'));
    // The VERAN part must have the meet folder below it.
    for (qsizetype i = teile.size() - 2; i >= 0; --i) {
        if (teile.at(i).compare(QLatin1String("VERAN"), Qt::CaseInsensitive) == 0) {
            const QString oben = teile.mid(0, i).join(QLatin1Char('/'));
            return oben.isEmpty() && p.startsWith(QLatin1Char('/')) ? QStringLiteral("/") : oben;
        }
    }
    return {};
}

QString okBildOrdner(int k) {
    if (k < 22) return QStringLiteral("640");
    if (k <= 27) return QStringLiteral("800");
    if (k <= 32) return QStringLiteral("1024");
    if (k <= 35) return QStringLiteral("1200");
    if (k <= 43) return QStringLiteral("1280");
    return QStringLiteral("1600");
}

QString okBildDatei(const QString& programmordner, const QString& installationsPfad, int k) {
    for (const QString& basis : {programmordner, installationsPfad}) {
        if (basis.isEmpty()) continue;
        const QString d = resolvePath(joinPath(basis, okBildOrdner(k) + QStringLiteral("/OK.bmp")));
        if (QFileInfo(d).isFile()) return d;
    }
    return {};
}

} // namespace wellar::kestrov
