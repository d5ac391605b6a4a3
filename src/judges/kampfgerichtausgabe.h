// Output of one section's judges panel: the printout (copies, one pass per marked
// club), the tab-separated text file and the HTML page. All three show the same
// lines: position, judge, club and key up to the last used line, then the remarks.
#pragma once

#include "kampfgerichtdateien.h"

#include <QList>
#include <QStringList>

namespace wellar {

class Druckauftraege;
class ExportDatei;

struct KampfgerichtAusgabeOptionen {
    bool allgemein = false;              // " allgemeine Informationen"
    bool sgSchluessel = false;           // " SG-Schlüssel"
    bool nationalitaet = false;          // " Nationalitäts-Abkürzung"
    bool verband = false;                // " Verbands-Abkürzung"
    bool kurzeVereinsnamen = false;      // " kurze Vereinsnamen"
    bool vereinsPlatzhalter = true;      // " Vereins-Platzhalter"
    bool neueSeite = false;              // " mit Kampfgericht neue Seite beginnen"
    bool doppelterZeilenabstand = false; // " doppelter Zeilenabstand"
    int abSeite = 1;
    int kopien = 1;
    // HTML page
    QString htmlHintergrund = QStringLiteral("$00FFFFFF");
    bool banner = false;
    QString bannerFarbe = QStringLiteral("$0000FFFF");
};

// One output line of the panel.
struct KampfgerichtAusgabeZeile {
    int code = 0;
    QString P;           // position text
    bool mitRichter = false;
    QString J, C, K;     // judge, club text, key
    int verein = 0;      // the judge's club record (0 none)
};

struct KampfgerichtInhalt {
    int abschnitt = 1;
    bool mehrereAbschnitte = false;
    std::vector<KampfgerichtAusgabeZeile> zeilen;  // lines 1 .. L
    QStringList bemerkungen;                       // lines 0 .. R - 1
};

// 45 dots for a placeholder judge's 30 dots, else the name unchanged.
QString KorrigierePlatzhalter(const QString& Uebergabe);
// The number of sections: the largest section of all events, at least 1.
int anzahlAbschnitte(const Meet& meet);

// Reads the saved panel of the section and works out its lines.
KampfgerichtInhalt sammleKampfgericht(const Meet& meet, int abschnitt, const KampfgerichtAusgabeOptionen& o);

// A chosen club of the printout's club marking (list order) and whether it is marked.
struct MarkierterVerein {
    int verein = 0;
    bool gewaehlt = false;
};

// Prints all copies; per-club passes when `vereineTrennen` is set or exactly one club
// is chosen. False when a job could not start or was cancelled.
bool AusdruckKampfgericht(Druckauftraege& auftraege, const KampfgerichtInhalt& inhalt, const KampfgerichtAusgabeOptionen& o,
                          const QList<MarkierterVerein>& vereine, bool vereineTrennen);

// The text file (`zeichensatz` 'A', '4' or '8') and the HTML page. Each returns
// false with a German reason when the file could not be written; the HTML page
// also reports its size in `kb`.
bool ExportKampfgerichtTXT(const Meet& meet, const KampfgerichtInhalt& inhalt, const KampfgerichtAusgabeOptionen& o,
                           const QString& FileName, char zeichensatz, QString* fehler = nullptr);
bool ExportKampfgerichtHTML(const Meet& meet, const KampfgerichtInhalt& inhalt, const KampfgerichtAusgabeOptionen& o,
                            const QString& FileName, QString* fehler = nullptr);
// The note after the HTML page: the large-file warning above 249,999 bytes, else
// the success hint.
void meldeHtmlGroesse(qint64 bytes);

} // namespace wellar
