#include "wkfolgeoptionen.h"

#include "veranstaltungswahl.h"

namespace wellar::dovrak {

WkFolgeOptionen wkFolgeVorschlag(const QString& meet, const QStringList& rekordNamen, const QStringList& speicherNamen) {
    WkFolgeOptionen o;
    o.rekordDateien = rekordNamen;
    if (!o.rekordDateien.isEmpty()) o.rekordDatei = 0;
    if (!speicherNamen.isEmpty()) {
        // The console reports eight storage positions.
        for (int i = 0; i < 8; ++i)
            o.speicherPositionen << QStringLiteral("%1: %2").arg(i + 1).arg(i < speicherNamen.size() ? speicherNamen[i].left(40) : QString());
        o.speicherPosition = 1;
    }
    o.wettkampfnummer = o.nummernWaehlbar = alleLabelsNumerisch(meet);
    return o;
}

bool AskEventOrderOptions(const QString& meet, const QStringList& rekordNamen, const QStringList& speicherNamen,
                          WkFolgeDialog& dialog, WkFolgeOptionen& optionen) {
    optionen = wkFolgeVorschlag(meet, rekordNamen, speicherNamen);
    const bool ok = dialog.frage(optionen);
    if (!optionen.nummernWaehlbar) optionen.wettkampfnummer = false;
    return ok;
}

} // namespace wellar::dovrak
