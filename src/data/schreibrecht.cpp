#include "schreibrecht.h"

#include "meet.h"
#include "tuerrecht.h"

#include <QFileInfo>

namespace wellar {

bool Schreibrecht::erlaubt(const QString& pfad) const {
    return bereich_.isEmpty() || isInsideFolder(bereich_, resolvePath(pfad));
}

void RawRecordFile::pruefeRecht(const Schreibrecht& recht) const {
    if (!recht.erlaubt(path_)) throw MeetIoError(path_, QStringLiteral("Kein Schreibrecht für diese Datei"));
}

Satzschreibrecht schreibrechtNeueVeranstaltung(const QString& ordner) {
    const QString titel = resolvePath(joinPath(ordner, dateien::VeranstTit));
    if (QFileInfo::exists(titel)) throw MeetIoError(titel, QStringLiteral("Die Veranstaltung besteht bereits"));
    return Schreibrechtquelle::fuer(resolvePath(ordner));
}

Satzschreibrecht schreibrechtArbeitskopie(const Meet& meet, const QString& pfad) {
    const QString temp = meet.diskPath(dateien::Temp);
    if (!isInsideFolder(temp, resolvePath(pfad))) throw MeetIoError(pfad, QStringLiteral("Keine Arbeitskopie im Ordner TEMP"));
    return Schreibrechtquelle::fuer(temp);
}

} // namespace wellar
