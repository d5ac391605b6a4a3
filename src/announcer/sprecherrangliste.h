// The announcer's ranking pages (list 'R'): every swimmer or relay team collects the
// results of the chosen events and is ranked by the sum of points or times, in year
// groups and, on request, in handicap classes. The announcer's ranking has rules and
// lines of its own (they differ from the printed ranking's); its records stay in
// memory, so stations ranking at once never share a work file.
#pragma once

#include "ansagerseiten.h"

#include "rankings/ranglistenberechnung.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace wellar {

constexpr int kSprecherRangSlots = 20;
constexpr int kSprecherRangKlassen = 256;  // every handicap class a Namen.DAT byte holds

// One swimmer's line: the fields of the announcer's ranking record.
struct SprecherRanglistenSatz {
    int NamensNr = 0;          // record of Namen.DAT
    QString Vereinsname;       // club's long name, trimmed (40)
    QString SGSchluessel;
    QString Anzeigename;       // family name first, trimmed, no trailing comma (40)
    QString Jahrgang;
    int Klasse = 0;            // handicap class 0..255
    char Geschlecht = ' ';
    double Summe = 0;          // negative: out of the ranking; 0: not ranked
    // The single results: blank texts are 8 (Wert, Zusatz) or 40 (Titel) blanks; an
    // empty Wert marks a status result of a points addition.
    std::array<double, kSprecherRangSlots> Punkte{};
    std::array<QString, kSprecherRangSlots> Titel;
    std::array<QString, kSprecherRangSlots> Wert;
    std::array<int, kSprecherRangSlots> Platz{};
    std::array<QString, kSprecherRangSlots> Zusatz;
    int Anzahl = 0;            // counted results (may pass 20)
};

struct SprecherRanglistenDaten {
    // The ranked lines in their order (record 0 is never ranked and not kept).
    std::vector<SprecherRanglistenSatz> zeilen;
    std::array<bool, kSprecherRangKlassen> klassen{};  // handicap classes present
};

// The year-overlap question of the ranking pages: the selection of each line. It
// cannot be cancelled. The screen shows the dialog; tests install an answer.
using SprecherWertungsWahl = std::function<std::vector<bool>(const Ueberschneidung&)>;
SprecherWertungsWahl& sprecherWertungsWahl();
// The dialog "Jahrgangs-Überschneidung" without its cancel button, until OK.
std::vector<bool> SprecherWertungenImDialog(const Ueberschneidung& u);

// Collects, filters and sorts the ranking of the options.
SprecherRanglistenDaten SprecherRanglisteVorbereiten(Meet& meet, const AnnouncerOptions& opt);

// The builder of list 'R': head, year groups, classes and lines.
void SprecherRangliste(Ansager& a);

} // namespace wellar
