#include "schreibrecht.h"

#include "meet.h"
#include "tuerrecht.h"

#include <QFileInfo>

namespace wellar {

Satzschreibrecht schreibrechtNeueVeranstaltung(const QString& ordner) {
    const QString titel = resolvePath(joinPath(ordner, dateien::VeranstTit));
    if (QFileInfo::exists(titel)) throw MeetIoError(titel, QStringLiteral("Die Veranstaltung besteht bereits"));
    return Schreibrechtquelle::tuer();
}

Satzschreibrecht schreibrechtArbeitskopie(const Meet& meet, const QString& pfad) {
    if (!isInsideFolder(meet.diskPath(dateien::Temp), resolvePath(pfad)))
        throw MeetIoError(pfad, QStringLiteral("Keine Arbeitskopie im Ordner TEMP"));
    return Schreibrechtquelle::tuer();
}

} // namespace wellar
