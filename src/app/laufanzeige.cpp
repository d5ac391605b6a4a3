#include "laufanzeige.h"

#include "fields.h"
#include "paths.h"
#include "recordfile.h"

namespace wellar {

QByteArray kestrovDatInhalt(const QString& veranstaltungsordner, int sichtbreite) {
    const QString breiten = QString::number(sichtbreite) + QStringLiteral("%1").arg(640, 5, 10, QLatin1Char('0'));
    return toCp1252(withSlash(veranstaltungsordner)) + "\r\n" +
           toCp1252(breiten.rightJustified(10, QLatin1Char('0'))) + "\r\n";
}

void schreibeKestrovDat(const QString& programmordner, const QString& veranstaltungsordner, int sichtbreite) {
    const QString datei = resolvePath(joinPath(programmordner, QStringLiteral("Kestrov.dat")));
    QString fehler;
    // Beside and renamed: a display starting meanwhile never reads half a file.
    if (!writeFileAtomically(datei, kestrovDatInhalt(veranstaltungsordner, sichtbreite), &fehler))
        throw MeetIoError(datei, fehler);
}

} // namespace wellar
