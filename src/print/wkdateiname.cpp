#include "wkdateiname.h"

#include "paths.h"
#include "texte.h"

namespace wellar {

QString WkDateiname(const QString& praefix, const QString& wkNrAlpha, const QString& endung) {
    return praefix + TrimBlanks(wkNrAlpha) + endung;
}

QString WkDateipfad(const QString& ordner, const QString& praefix, const QString& wkNrAlpha, const QString& endung) {
    const QString nr = TrimBlanks(wkNrAlpha);
    // The number comes from the meet's files: it must name a file, not a way out.
    if (nr.isEmpty() || nr.contains(QLatin1Char('/')) || nr.contains(QLatin1Char('\\')) || nr.contains(QStringLiteral("..")))
        return QString();
    const QString pfad = joinPath(ordner, WkDateiname(praefix, nr, endung));
    if (!isInsideFolder(ordner, pfad)) return QString();
    return pfad;
}

} // namespace wellar
