#include "sprecherergebnisstand.h"

#include "ergebnisgruppe.h"

namespace wellar {

void Jahrgangsbelegung::leeren() {
    for (auto& j : jahre_) j.fill(0);
}

void Jahrgangsbelegung::SetzeJahrgangBelegt(int jahr, int klasse, uint8_t wert) {
    if (jahr < kErstesJahr || jahr > kLetztesJahr || klasse < -1 || klasse > kMaxKlasse) return;
    jahre_[size_t(jahr - kErstesJahr)][size_t(klasse + 1)] = wert;
}

uint8_t Jahrgangsbelegung::IstJahrgangBelegt(int jahr, int klasse) const {
    if (jahr < kErstesJahr || jahr > kLetztesJahr || klasse < -1 || klasse > kMaxKlasse) return 0;
    return jahre_[size_t(jahr - kErstesJahr)][size_t(klasse + 1)];
}

int LinesPerEntry(int z, bool laps, bool staffel) {
    if (z < 0 || z > 30) return 0;
    if (z == 0) return 1;
    struct Stufe {
        int bis, ohne, mit;
    };
    static constexpr Stufe kEinzel[] = {{1, 3, 3}, {4, 3, 4}, {6, 3, 4}, {9, 5, 7}, {11, 5, 7},
                                        {17, 7, 10}, {23, 9, 13}, {29, 11, 16}, {30, 13, 19}};
    static constexpr Stufe kStaffel[] = {{1, 2, 3}, {4, 3, 4}, {6, 5, 7}, {9, 5, 7}, {11, 7, 10},
                                         {17, 7, 10}, {23, 9, 13}, {29, 11, 16}, {30, 13, 19}};
    for (const Stufe& s : staffel ? kStaffel : kEinzel)
        if (z <= s.bis) return laps ? s.mit : s.ohne;
    return 0;
}

void SetRelayLegHeights(int z, bool laps, int16_t& RelayLegStep, int16_t& RelayLegHeight) {
    RelayLegStep = int16_t(45 + (z > 0 ? 40 : 0) + (laps ? 40 : 0));
    if (z == 0) RelayLegHeight = 45;
    else if (z <= 30) {
        const int n = z <= 4 ? 1 : z <= 9 ? 2 : z <= 17 ? 3 : z <= 23 ? 4 : z <= 29 ? 5 : 6;
        RelayLegHeight = int16_t(RelayLegStep * n);
    }
}

int SprecherErgebnisZustand::jahrNummer(const QString& jahrgang) {
    // As the groups read it: a year outside 1890 to 2110 is an unknown year (2101), so its
    // swimmer marks the group she is placed in.
    return gruppenJahrgang(jahrgang).toInt();
}

int SprecherErgebnisZustand::klasse(const Namensatz& n) const { return handicapKlasse(n, d.wk.trenneHandicaps); }

bool SprecherErgebnisZustand::SprecherInWertungsgruppe(int nameNr) const {
    // A women's or men's group of a mixed event shows its own gender only.
    const int wertung = ResultsCategory >= 1 && ResultsCategory <= kMaxWertungen ? ResultsCategory : 0;
    return ergebnisgruppe(d.wk, wertung, YearFrom, YearTo, HandicapClassFrom, HandicapClassTo).enthaelt(d.name(nameNr));
}

} // namespace wellar
