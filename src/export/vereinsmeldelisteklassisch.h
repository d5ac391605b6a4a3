// The classic DSV club entry list ("VEREINSMELDELISTE:", formats 2 to 5): the meet,
// its sections and events, the club with its officials, and every person and relay
// team of the club with its entries in the chosen range.
#pragma once

#include "dsvklassisch.h"
#include "meldedatei.h"

#include <QDateTime>
#include <QList>

namespace wellar {

struct KlassischeMeldelisteAngaben {
    int DSVFormat = 5;             // 2..5
    char ZeichenSatz = 'A';        // 'A', '4', '8'
    int verein = 0;                // club record
    int vonWK = 1, bisWK = 1;      // event range (record numbers)
    bool ausEndzeiten = false;     // "  aus Endzeiten "
    QList<int> kampfrichter;       // chosen Kari.dat records, in list order
    QDateTime jetzt = QDateTime::currentDateTime();
};

// The list as file bytes; adds to the totals of `daten`. An association that cannot
// be coded (formats 4 and 5) is reported and sets `lauf.abgebrochen`.
QByteArray SchreibeVereinsmeldelisteKlassisch(Meet& meet, const KlassischeMeldelisteAngaben& a, Meldedateidaten& daten,
                                              Exportlauf& lauf);

// Entry time of an entry as the entry lists write it: the empty masks as the zero
// time, minutes above 59 as hours, open water with 'h' after the hours.
QString MeldezeitText(const QString& gespeichert, bool freiwasser);

} // namespace wellar
