// The classic DSV result lists (formats 2 to 5): the Wettkampfergebnisliste of the
// chosen events and the Vereinsergebnisliste of one club.
#pragma once

#include "arbeitskopien.h"
#include "dsvklassisch.h"

#include <QDateTime>
#include <QSet>

namespace wellar {

struct KlassischeErgebnisAngaben {
    int DSVFormat = 5;          // 2..5
    char ZeichenSatz = 'A';     // 'A', '4', '8'
    QSet<int> wettkaempfe;      // chosen events (record numbers)
    bool sgSchluessel = false;  // "  S&G-Schlüssel ausgeben"
    int bahnlaenge = 2;         // item of the pool length list: 16 2/3, 20, 25, 33 1/3, 50 m
    bool handzeit = false;      // timing "Handzeit"
    int maxWkNrNumerisch = 100; // number base of events whose number is not a whole number
    QDateTime jetzt = QDateTime::currentDateTime();
};

// The whole list as file bytes. Names and clubs come from the working copies
// (`kopien`). A club whose association cannot be coded (formats 4 and 5) is
// reported and sets `lauf.abgebrochen`; the list then ends without results.
QByteArray ErstelleWettkampfergebnisliste(Meet& meet, const Arbeitskopien& kopien, const KlassischeErgebnisAngaben& a,
                                          Exportlauf& lauf);
QByteArray ErstelleVereinsergebnisliste(Meet& meet, int verein, const KlassischeErgebnisAngaben& a, Exportlauf& lauf);

} // namespace wellar
