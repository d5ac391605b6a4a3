// The records (gold) and qualifying times (red) blocks below the event heading of
// the announcer's entry list and start list: cells of label and time, three a line.
#pragma once

#include "ansagerseiten.h"

#include <vector>

namespace wellar {

struct SprecherZelle {
    QString label;
    QString zeit;
};

// The record cells of event wkNr: label with the birth years of its ages (counted
// from the event date's year), ':' and the note; the time padded so that its colon
// stands at position 3 (never more than 20 characters).
std::vector<SprecherZelle> SprecherRekordZellen(const Meet& meet, const WkTitelSatz& wk, int wkNr);
// The record cell label of one line "label#lowest age#highest age#note#time".
SprecherZelle SprecherRekordZelle(const QString& zeile, int jahr, const std::function<QString(const QString&)>& term);

// The qualifying-time cells of the bound event: categories whose template applies
// qualifying times, each "File " list once (its rows from the last to the first).
std::vector<SprecherZelle> SprecherPflichtzeitZellen(Meet& meet, const WkTitelSatz& wk, bool englisch);

// Draws a block: heading at x 100 in `farbe` and bold, the cells three a line,
// "--- keine ---" at 860 without cells, then y += 90 and black. `klein`: times
// longer than 8 characters in height 40.
void SprecherZellenBlock(Ansager& a, const QString& ueberschrift, const QString& farbe,
                         const std::vector<SprecherZelle>& zellen, bool klein);

} // namespace wellar
