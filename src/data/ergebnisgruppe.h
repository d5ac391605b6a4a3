// Which scoring group a result row belongs to. A category of an event is scored in
// groups: its years (one group per year with single-year scoring), one handicap class
// each where the event separates the category's classes, and one gender for the
// women's or men's group of a mixed event (wertungsgeschlecht.h). The placing and
// every protocol, list, export, count and screen that puts rows into a category's
// groups ask this rule, so a row is listed in exactly the groups it is placed in.
#pragma once

#include "records.h"

#include <QString>

#include <array>
#include <functional>
#include <source_location>
#include <vector>

namespace wellar {

// The open ends of a category's years as the groups compare them.
inline const QString kGruppeOffenAlt = QStringLiteral("1890");
inline const QString kGruppeOffenJung = QStringLiteral("2110");
// Classes 0..75; a group over all of them takes every class byte.
inline constexpr int kGruppeLetzteKlasse = 75;

struct Ergebnisgruppe {
    int wertung = 0;                 // category 1..99 of the event (0: none)
    QString jgAlt = kGruppeOffenAlt; // four-character years, compared as texts
    QString jgJung = kGruppeOffenJung;
    int handicapVon = 0;             // classes of the group; 0..75 takes every class
    int handicapBis = kGruppeLetzteKlasse;
    char geschlecht = 0;             // 'W' or 'M' for a gender group, else 0
    int trenneHandicaps = 0;         // the class byte of a person that counts (the event's)
    int handicapFilter = 0;          // the category's class filter where it separates classes

    bool enthaelt(const Namensatz& n, std::source_location frager = std::source_location::current()) const;
    // Whether a year of birth as stored lies within the group's years: all a ranking's
    // year groups over several events ask (the ranking chooses its gender itself).
    bool nimmtJahrgang(const QString& jahrgang, std::source_location frager = std::source_location::current()) const;
    bool alleKlassen() const { return handicapVon <= 0 && handicapBis >= kGruppeLetzteKlasse; }
};

// A category's year as the groups compare it: "u.ä." is "1890", "u.j." is "2110".
QString gruppenGrenze(const QString& jahr);
// A person's year as the groups compare it: one that is no whole number, or a number
// outside "1890".."2110", counts as "2101" (no year known).
QString gruppenJahrgang(const QString& jahrgang);
inline QString gruppenJahrgang(const Namensatz& n) { return gruppenJahrgang(n.Jahrgang.text()); }
// The class of a person under the event's separation scheme `trenneHandicaps` (0..16).
int handicapKlasse(const Namensatz& n, int trenneHandicaps);
// Whether the event scores category `slot` per handicap class.
bool trenntHandicapKlassen(const WkTitelSatz& wk, int slot);
// Whether the category's class filter admits `klasse` (positive v: class v - 1 only,
// negative v: every class but -v - 1, 0: all).
bool handicapKlasseZugelassen(const WkWertung& w, int klasse);

// The group of category `slot` of `wk` over the years jgAlt..jgJung and the classes
// von..bis (texts as gruppenGrenze gives them).
Ergebnisgruppe ergebnisgruppe(const WkTitelSatz& wk, int slot, const QString& jgAlt, const QString& jgJung, int handicapVon = 0,
                              int handicapBis = kGruppeLetzteKlasse, std::source_location frager = std::source_location::current());
// The category as a whole: all its years and every class it admits.
Ergebnisgruppe ergebnisgruppe(const WkTitelSatz& wk, int slot, const Wertungskonservensatz& k,
                              std::source_location frager = std::source_location::current());
// Its year groups: with single-year scoring one per year from the youngest down to
// the oldest, otherwise the whole range.
std::vector<Ergebnisgruppe> jahrgangsgruppen(const WkTitelSatz& wk, int slot, const Wertungskonservensatz& k,
                                             std::source_location frager = std::source_location::current());
// Whether one row can belong to both groups: their years meet and their genders allow
// the same person (a women's and a men's group of the same years never share a row).
bool gruppenUeberschneidenSich(const Ergebnisgruppe& a, const Ergebnisgruppe& b);
// Clears in `beachtet` (indexed by category 1..99) the categories of `wk` whose group,
// over all their years, does not hold `n`: a place stored there counts for nothing (one
// left from before the category got its gender). `konserve` gives a template by number.
void nurGruppenMit(const WkTitelSatz& wk, const Namensatz& n, const std::function<const Wertungskonservensatz&(int)>& konserve,
                   std::array<bool, kMaxWertungen + 1>& beachtet, std::source_location frager = std::source_location::current());

// Where the rule is asked from: a test that runs the outputs learns which source files
// put rows into groups through it (null: nobody listens).
using Gruppenfragenzeuge = void (*)(const char* quelldatei);
void setzeGruppenfragenzeuge(Gruppenfragenzeuge zeuge);

} // namespace wellar
