#include "wkfolge.h"

#include "meet.h"

namespace wellar {

void SetzeListeWkFolge(Meet& meet) {
    meet.listeWkFolge.clear();
    meet.listeAbschnittVon.clear();
    meet.listeAbschnittBis.clear();
    if (!meet.isOpen()) return;

    const std::vector<WkTitelSatz> saetze = meet.wkTitelDatei().readAll();
    const qsizetype letzter = qsizetype(saetze.size()) - 1;
    int vorigerAbschnitt = 0;
    QString vorigeNr = QStringLiteral("#####");
    for (qsizetype i = 1; i <= letzter; ++i) {
        const WkTitelSatz& wk = saetze[size_t(i)];
        meet.listeWkFolge << wk.WkNrAlpha.text().rightJustified(4, QLatin1Char(' '));
        const QString t = QString::number(i);
        const int abschnitt = uint8_t(wk.Abschnitt);
        if (abschnitt != vorigerAbschnitt) {
            vorigerAbschnitt = abschnitt;
            meet.listeAbschnittVon << t;
            if (vorigeNr != QStringLiteral("#####")) meet.listeAbschnittBis << vorigeNr;
        }
        vorigeNr = t;
        if (i == letzter) meet.listeAbschnittBis << t;
    }
}

} // namespace wellar
