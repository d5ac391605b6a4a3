#include "grafikordner.h"

#include <QDir>
#include <QFileInfo>

namespace wellar {

QString grafikOrdner(const Meet& meet) {
    const QString ordner = meet.diskPath(QStringLiteral("Grafik"));
    if (!QFileInfo(ordner).isDir() && !QDir().mkpath(ordner))
        throw MeetIoError(ordner, QStringLiteral("Das Verzeichnis konnte nicht angelegt werden"));
    return ordner;
}

std::optional<QString> bildImGrafikordner(const Meet& meet, const QString& datei) {
    const QFileInfo fi(datei);
    const QString ordner = QFileInfo(grafikOrdner(meet)).canonicalFilePath();
    const QString dateiOrdner = QFileInfo(fi.absolutePath()).canonicalFilePath();
    if (ordner.isEmpty() || dateiOrdner.isEmpty() || QString::compare(ordner, dateiOrdner, Qt::CaseInsensitive) != 0)
        return std::nullopt;
    return (QStringLiteral("Grafik\\") + fi.fileName()).left(255);
}

QString bildPfad(const Meet& meet, const QString& gespeichert) {
    QString rel = gespeichert.trimmed();
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (rel.isEmpty()) return QString();
    return meet.diskPath(rel);
}

} // namespace wellar
