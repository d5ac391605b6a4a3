// The event map of a meet import without widgets: which event of the current meet
// takes each event of the other meet, the list lines of both meets and the rules
// by which two events may be paired.
#pragma once

#include "records.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace wellar::meet {

// Events of a meet import: up to 200 on each side.
inline constexpr int kImportMaxWettkaempfe = 200;

class WkZuordnung {
public:
    // The event records of the source and of the current meet (record 0 included).
    WkZuordnung(const std::vector<WkTitelSatz>& quelle, const std::vector<WkTitelSatz>& ziel);

    int quellAnzahl() const { return int(quelle_.size()) - 1; }
    int zielAnzahl() const { return int(ziel_.size()) - 1; }

    // Target event of source event q (from 1); 0 while unassigned.
    int ziel(int q) const;
    void setze(int q, int z);
    // Event n of the source goes into event n of the current meet.
    void identitaet();
    // Every source event has the same title, gender, years and relay size as the
    // event of the same number.
    bool gleicheFolge() const;
    bool alleZugeordnet() const;

    // List lines: tab, "Wk " and the number, tab, 25 characters of the title, tab,
    // gender word, tab, years, and for a relay tab and "4er Staffel"; a source line
    // begins with "*" while its event is unassigned.
    QString zielZeile(int z) const;
    QString quellZeile(int q) const;

    // Whether the source event of line `quellZeile` may go into the event of line
    // `zielZeile` (both from 0): gender, relay size, oldest and youngest year, then
    // the title question. Errors and the question go through ZeigeMeldung.
    bool PruefeWKOK(int quellZeile, int zielZeile) const;
    // The user pairs the two lines: the map changes when the pair passes. Returns the
    // target line to select afterwards (-1 none).
    int ordneZu(int quellZeile, int zielZeile);
    // OK of the dialog: true when it may close; with unassigned events only after "Ja".
    bool okBestaetigt() const;

    // Year as a number for comparisons: "u.ä." 1899, "u.j." 2101.
    static int jahrWert(const QString& jahr);

private:
    struct Kopf {
        QString alpha, name, aeltester, juengster;
        char geschlecht = ' ';
        int staffel = 0;
    };
    static Kopf kopf(const WkTitelSatz& wk);
    static QString zeile(const Kopf& k);

    std::vector<Kopf> quelle_;
    std::vector<Kopf> ziel_;
    std::vector<uint16_t> karte_;
};

} // namespace wellar::meet
