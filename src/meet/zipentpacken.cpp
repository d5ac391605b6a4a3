#include "zipentpacken.h"

#include <QFileInfo>

namespace wellar {

bool istZipOderLxf(const QString& datei) {
    return datei.contains(QLatin1String(".ZIP"), Qt::CaseInsensitive) ||
           datei.contains(QLatin1String(".LXF"), Qt::CaseInsensitive);
}

QString BlancsEinfuegen(const QString& Uebergabe) {
    QString s = Uebergabe;
    s.replace(QLatin1Char('/'), QStringLiteral(" / "));
    if (s.size() > 20 && !s.contains(QLatin1Char(' '))) s.replace(QLatin1Char('-'), QStringLiteral(" - "));
    return s;
}

bool entpackeInEigenenOrdner(const QString& datei, const zip::Fortschritt& fortschritt, QString* fehler) {
    zip::EntpackOptionen o;
    o.fortschritt = fortschritt;
    return zip::entpacke(datei, QFileInfo(datei).absolutePath(), o, fehler);
}

} // namespace wellar
