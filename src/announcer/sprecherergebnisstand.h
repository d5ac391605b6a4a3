// The state the announcer's results pages share while one results list is drawn:
// the year occupancy of the event's entrants, the group being drawn, the line
// counts of an entry and the heights of relay legs. One object per list, handed to
// every step; nothing lives on between lists.
#pragma once

#include "ansagerseiten.h"
#include "sprecherdaten.h"
#include "satzzugriff.h"

#include <array>
#include <cstdint>
#include <vector>

namespace wellar {

// Which years of birth (1890 to 2110) and which handicap classes (any a byte holds) occur
// among the event's entrants. Kept in memory per list, so two stations drawing
// results at once never share it; years and classes outside the table are ignored.
class Jahrgangsbelegung {
public:
    static constexpr int kErstesJahr = 1890;
    static constexpr int kLetztesJahr = 2110;
    static constexpr int kMaxKlasse = kHandicapKlassenJeByte - 1;

    void leeren();
    // klasse -1 stands for "any class" (byte 0 of the year).
    void SetzeJahrgangBelegt(int jahr, int klasse, uint8_t wert);
    uint8_t IstJahrgangBelegt(int jahr, int klasse) const;

private:
    std::array<std::array<uint8_t, kMaxKlasse + 2>, kLetztesJahr - kErstesJahr + 1> jahre_{};
};

// Lines an entry takes on a results page by number of splits z (0 beyond 30).
// Individual entries: `laps` is the lap-times option; relays: lap times and no
// decimal end times.
int LinesPerEntry(int z, bool laps, bool staffel);

// The step of one relay leg's lines and the height of a whole leg block; the height
// stays as it is for z above 30. `laps`: lap times and no decimal end times.
void SetRelayLegHeights(int z, bool laps, int16_t& RelayLegStep, int16_t& RelayLegHeight);

struct SprecherErgebnisZustand {
    SprecherErgebnisZustand(Ansager& ansager) : a(ansager), kit(ansager.kit), o(ansager.opt), d(ansager.meet) {}

    Ansager& a;
    Druckkit& kit;
    AnnouncerOptions& o;
    SprecherDaten d;

    Jahrgangsbelegung belegt;
    int16_t ResultsPageCount = 0;
    char ResultsStatusMark = '#';
    int ResultsCategory = 1;
    QString YearOldest, YearYoungest, YearFrom, YearTo;
    int HandicapClassFrom = 0, HandicapClassTo = 75;
    int LastPlacePrinted = 0;
    bool TestProtocolActive = false;
    QString PreviousLegTime = QStringLiteral(" 0:00,00");
    bool SmallTimeFont = false;
    int16_t RelayLegStep = 0, RelayLegHeight = 0;
    int16_t LinesPerEntry = 1;
    std::array<int, 5> RelayBreakLegs{200, 200, 200, 200, 200};

    // The results order (entry numbers from index 1; index 0 unused).
    std::vector<int> reihenfolge;
    // The template of the category being drawn.
    Wertungskonservensatz konserve;
    // Entry texts and winner titles, read once per list.
    std::vector<Meldetextsatz> meldtexte;
    Satzliste<Siegertitelsatz> siegertitel;
    // Winner lines of PR-Pixel.Dat, read once per list and appended to as needed.
    std::vector<PRPixelSatz> prPixel;
    bool prPixelGelesen = false;

    int16_t& y() { return kit.CurrentLineY; }
    bool staffel() const { return d.wk.Staffelteilnehmer > 0; }
    int z() const { return d.wk.Zwischenzeiten; }
    // Lap differences are drawn: the option is on and the event's end times are times.
    bool lapsGezeigt() const { return o.PresseLAPZeiten && !d.wk.EndzeitIstDezimal; }
    QString nullzeit() const { return d.freiwasser ? QStringLiteral("@0000,00") : QStringLiteral(" 0:00,00"); }
    // The status an entry counts with: 'N' throughout a test protocol.
    char status(const Meldesatz& m) const { return TestProtocolActive ? 'N' : char(m.Status); }
    // The entry's year of birth as a number; 2101 when it is none or lies outside 1890 to 2110.
    static int jahrNummer(const QString& jahrgang);
    // The handicap class byte the event separates (0 without separation).
    int klasse(const Namensatz& n) const;
    // Whether the person belongs to the year and class group being drawn.
    bool SprecherInWertungsgruppe(int nameNr) const;
};

} // namespace wellar
