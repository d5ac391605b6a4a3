#include "sprecherergebnisstand.h"

#include "wertungsgeschlecht.h"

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
    bool ok = false;
    const int j = jahrgang.trimmed().toInt(&ok);
    return ok ? j : 2101;
}

int SprecherErgebnisZustand::klasse(const Namensatz& n) const {
    const int art = d.wk.trenneHandicaps;
    return art >= 0 && art <= 16 ? int(n.Handicap[size_t(art)]) : 0;
}

bool SprecherErgebnisZustand::SprecherInWertungsgruppe(int nameNr) const {
    const Namensatz& n = d.name(nameNr);
    bool ok = false;
    n.Jahrgang.text().trimmed().toInt(&ok);
    const QString jahr = ok ? n.Jahrgang.text() : QStringLiteral("2101");
    const int k = klasse(n);
    // A women's or men's group of a mixed event shows its own gender only.
    if (ResultsCategory >= 1 && ResultsCategory <= kMaxWertungen && !wertungNimmtGeschlecht(d.wk.wertung(ResultsCategory), char(n.Geschlecht)))
        return false;
    return YearFrom <= jahr && jahr <= YearTo && HandicapClassFrom <= k && k <= HandicapClassTo;
}

} // namespace wellar
