#include "ergebnisgruppe.h"

#include "wertungsgeschlecht.h"

#include <atomic>

namespace wellar {

QString gruppenGrenze(const QString& jahr) {
    if (jahr == QStringLiteral("u.ä.")) return kGruppeOffenAlt;
    if (jahr == QStringLiteral("u.j.")) return kGruppeOffenJung;
    return jahr;
}

QString gruppenJahrgang(const QString& jahrgang) {
    bool ok = false;
    const int jahr = jahrgang.trimmed().toInt(&ok);
    // A number beyond the open ends would fall between every group: such a person
    // is one without a known year, like one whose year is no number at all.
    if (!ok || jahr < kGruppeOffenAlt.toInt() || jahr > kGruppeOffenJung.toInt()) return QStringLiteral("2101");
    return QString::number(jahr);
}

int handicapKlasse(const Namensatz& n, int trenneHandicaps) {
    return trenneHandicaps >= 0 && trenneHandicaps <= 16 ? int(uint8_t(n.Handicap[size_t(trenneHandicaps)])) : 0;
}

bool trenntHandicapKlassen(const WkTitelSatz& wk, int slot) {
    return slot >= 1 && slot <= kMaxWertungen && uint8_t(wk.trenneHandicaps) != 0 && wk.wertung(slot).HandicapTrennung;
}

namespace {

std::atomic<Gruppenfragenzeuge> zeuge_{nullptr};

void bezeuge(const std::source_location& frager) {
    if (const Gruppenfragenzeuge z = zeuge_.load(std::memory_order_relaxed)) z(frager.file_name());
}

bool filterLaesst(int filter, int klasse) {
    return !((filter > 0 && klasse + 1 != filter) || (filter < 0 && klasse + 1 == -filter));
}

} // namespace

bool handicapKlasseZugelassen(const WkWertung& w, int klasse) { return filterLaesst(int16_t(w.HandicapBeschraenkung), klasse); }

void setzeGruppenfragenzeuge(Gruppenfragenzeuge zeuge) { zeuge_.store(zeuge); }

bool Ergebnisgruppe::nimmtJahrgang(const QString& jahrgang, std::source_location frager) const {
    bezeuge(frager);
    const QString jahr = gruppenJahrgang(jahrgang);
    return jahr >= jgAlt && jahr <= jgJung;
}

bool Ergebnisgruppe::enthaelt(const Namensatz& n, std::source_location frager) const {
    if (!nimmtJahrgang(n.Jahrgang.text(), frager)) return false;
    if (!geschlechtInGruppe(geschlecht, char(n.Geschlecht))) return false;
    const int k = handicapKlasse(n, trenneHandicaps);
    if (!filterLaesst(handicapFilter, k)) return false;
    return alleKlassen() || (handicapVon <= k && k <= handicapBis);
}

Ergebnisgruppe ergebnisgruppe(const WkTitelSatz& wk, int slot, const QString& jgAlt, const QString& jgJung, int handicapVon,
                              int handicapBis, std::source_location frager) {
    bezeuge(frager);
    Ergebnisgruppe g;
    g.jgAlt = jgAlt;
    g.jgJung = jgJung;
    g.handicapVon = handicapVon;
    g.handicapBis = handicapBis;
    g.trenneHandicaps = uint8_t(wk.trenneHandicaps);
    if (slot >= 1 && slot <= kMaxWertungen) {
        const WkWertung& w = wk.wertung(slot);
        g.wertung = slot;
        g.geschlecht = wertungsGeschlecht(w);
        if (trenntHandicapKlassen(wk, slot)) g.handicapFilter = int16_t(w.HandicapBeschraenkung);
    }
    return g;
}

Ergebnisgruppe ergebnisgruppe(const WkTitelSatz& wk, int slot, const Wertungskonservensatz& k, std::source_location frager) {
    return ergebnisgruppe(wk, slot, gruppenGrenze(k.alt.text()), gruppenGrenze(k.jung.text()), 0, kGruppeLetzteKlasse, frager);
}

std::vector<Ergebnisgruppe> jahrgangsgruppen(const WkTitelSatz& wk, int slot, const Wertungskonservensatz& k,
                                             std::source_location frager) {
    const Ergebnisgruppe ganz = ergebnisgruppe(wk, slot, k, frager);
    if (!k.Einzelwertung) return {ganz};
    std::vector<Ergebnisgruppe> out;
    // Youngest first, down to the oldest year.
    QString jahr = ganz.jgJung;
    for (int runden = 0; runden < 400; ++runden) {
        Ergebnisgruppe g = ganz;
        g.jgAlt = g.jgJung = jahr;
        out.push_back(g);
        jahr = QString::number(jahr.toInt() - 1);
        if (jahr < ganz.jgAlt) break;
    }
    return out;
}

void nurGruppenMit(const WkTitelSatz& wk, const Namensatz& n, const std::function<const Wertungskonservensatz&(int)>& konserve,
                   std::array<bool, kMaxWertungen + 1>& beachtet, std::source_location frager) {
    for (int j = 1; j <= kMaxWertungen; ++j) {
        const int nr = wk.wertung(j).KonservenNr;
        if (!beachtet[size_t(j)] || nr < 0) continue;
        if (!ergebnisgruppe(wk, j, konserve(nr), frager).enthaelt(n, frager)) beachtet[size_t(j)] = false;
    }
}

bool gruppenUeberschneidenSich(const Ergebnisgruppe& a, const Ergebnisgruppe& b) {
    if (a.jgJung < b.jgAlt || b.jgJung < a.jgAlt) return false;
    return a.geschlecht == 0 || b.geschlecht == 0 || a.geschlecht == b.geschlecht;
}

} // namespace wellar
