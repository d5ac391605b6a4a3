// The outputs of the points standing: the printout (paper or the announcer's page
// image), the text and HTML export blocks and the two kinds of certificate data.
//
// Each output takes a standing kind letter ('A' to 'N', lower case = by groups),
// computes every standing of that kind in turn and renders it into what the caller
// has opened: the print kit with its page frame, or line writers of an open export.
// Every block also renews its entry of the victory ceremony list.
#pragma once

#include "exportdatei.h"
#include "punktestand.h"
#include "siegerehrung.h"

#include <QString>

#include <array>
#include <functional>

namespace wellar {

class Druckkit;

struct PunktestandAusgabe {
    // N >= 0: events 1 to N; -1: the events marked in `auswahl`; -2: the club
    // results of the ranking export.
    int bereich = 0;
    char art = 'N';
    // Points (highest first) or times in seconds (lowest first).
    bool punkte = true;
    // The SG key is printed beside the name; clubs of the same name stay apart.
    bool sgZeigen = false;
    QString ueberschrift;  // up to 35 characters
    std::array<bool, kMaxEventsSpeicher> auswahl{};
    // Enter the first places of every block into the victory ceremony list.
    bool siegerehrung = false;
    // Stores one place in the ceremony list; until the list's writer exists no place
    // is stored (the block's old entry is cleared all the same).
    std::function<void(const SiegerehrungEintrag&)> storeCeremonyPlaces;
    // Points the running printout adds to clubs' start values (never stored).
    Vereinszuschlaege startZuschlaege;
};

// The announcer screen's page image: its size, its difference option and the
// store of a finished page.
struct AnsagerSeite {
    double skala = 1.0;
    bool differenzZeigen = true;
    std::function<void()> seiteSpeichern;
};

// Draws the standings from kit.CurrentLineY on and leaves it below the last block.
// With `ansager` the kit draws on the announcer's page image (AnnouncerPageMode).
void PrintPointsStanding(Druckkit& kit, const PunktestandAusgabe& a, const QString& seitennotiz,
                         const AnsagerSeite* ansager = nullptr);

// Text lines (tabs between columns) through the export's line writer, which
// converts them into its character set.
void ExportPointsStandingText(const Meet& meet, const PunktestandAusgabe& a, const Zeilenschreiber& zeile);

// HTML rows of the page's outer table; `modus` the export's character mode for
// WandleInHTML, `roh` writes a line as it stands.
void ExportPointsStandingHtml(const Meet& meet, const PunktestandAusgabe& a, char modus, const Zeilenschreiber& roh);

// Certificate or medal-label lines separated by ';'. The column line of every
// standing goes to `roh` as it stands; the club lines go through `zeile` (the
// export's line writer). `textqualifier` encloses every value in double quotes.
void WritePointsStandingCertificateCsv(const Meet& meet, const PunktestandAusgabe& a, bool medaillen,
                                       bool textqualifier, const Zeilenschreiber& roh, const Zeilenschreiber& zeile);

// Certificate data for layout programs: one field a line between two backslashes,
// converted with WandleInHTML in `modus`, each standing headed by its field names.
void WritePointsStandingCertificateData(const Meet& meet, const PunktestandAusgabe& a, char modus,
                                        const Zeilenschreiber& roh);

// Value and difference texts of a standing: points right-aligned in 8 places,
// times as minutes in 5 places, ':' and seconds ("    5:00,25"); differences
// "- 25" and "+ 1:02,34".
QString punktestandWert(double wert, bool punkte);
QString punktestandDifferenz(double differenz, bool punkte);

} // namespace wellar
