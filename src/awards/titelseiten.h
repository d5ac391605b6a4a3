// Graphic, title and cover pages, and runs of blank pages: one copy at a time on
// the print job frame, with or without the page frame.
#pragma once

#include "meet.h"

#include <QImage>
#include <QString>

namespace wellar {

class Druckauftraege;
class Druckkit;

// The date row of title and cover pages from the first and the last event's date
// (DD.MM.YYYY): "10. - 11.05.2024", "30.04. - 01.05.2024", "31.12.2024 - 01.01.2025";
// one date when both agree; in ISO mode both as YYYY-MM-DD.
QString titelDatumszeile(const QString& erstes, const QString& letztes, bool iso);
// The first day of the seventh month after the last event's month: May 2024 ->
// "01.12.2024", June 2024 -> "01.01.2025" (ISO: "2025-01-01").
QString aufbewahrungsfrist(const QString& letztesDatum, bool iso);

struct Titelseite {
    char version = 'G';       // 'G' graphic, 'T' title, 'D' cover page
    bool kopfFuss = false;    // with the page frame
    int seite = 1;            // page number of the frame
    QString datum;            // the frame's date, DD.MM.YYYY
    int titelVersion = 0;     // 0 "Meldeergebnis", 1 "Protokoll"
    int abschnitt = 0;        // section line, 0 none
    QString titel1, titel2, zusatz1, zusatz2;
    QString bild;             // full path of the picture, empty for none
};

// The picture drawn at the foot of title and cover pages.
QImage titelLogo();

// The title texts of title and cover pages.
void druckeTitelTexte(Druckkit& kit, const Meet& meet, const Titelseite& t);

// One copy. False when the job did not start or was cancelled (the message has
// been shown).
bool druckeTitelseite(Druckauftraege& a, Meet& meet, const Titelseite& t, int kopie, int kopien);

// One copy of the blank pages von..bis, each with the page frame dated `datum`.
bool druckeLeerseiten(Druckauftraege& a, Meet& meet, int von, int bis, const QString& datum, int kopie, int kopien);

// The date of event 1 of the meet (DD.MM.YYYY), or "01.01.2023" without events.
QString erstesWkDatum(const Meet& meet);

} // namespace wellar
