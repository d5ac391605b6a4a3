// Small routines of the announcer's results pages: the age-class label, an entry's
// remark lines, the switch to a test protocol, and the winner lines the announcer
// can mark on the screen (PR-Pixel.Dat).
#pragma once

#include "sprecherergebnisstand.h"

#include <QColor>

namespace wellar {

// The age-class label of a year of birth in the bound event's year ("Jug. F",
// "Junior", "AK 125"; empty outside ages 0 to 130 or for a year that is no number).
QString SprecherAltersklasse(const SprecherDaten& d, const QString& jahrgang);

// Draws the remark lines of entry `m` (each line that is not empty) in italics at
// x 300, one line each.
void SprecherTextInMeldung(SprecherErgebnisZustand& s, const Meldesatz& m);
// The lines SprecherTextInMeldung draws for the entry.
int SprecherTextZeilen(const SprecherErgebnisZustand& s, const Meldesatz& m);

// Takes the event's test protocol ("TestProt." + three digits, any case) as the
// results order when there is one, else its Protokol. file; sets TestProtocolActive.
void SprecherSucheTestProtokoll(SprecherErgebnisZustand& s);

// The colour of a winner-line marker code: 0 lime, 1 silver, 2 aqua, 3 fuchsia.
std::optional<QColor> prPixelFarbe(int code);
// The marker block of a winner line: nine blanks on the colour at x 90 (white
// clears it).
void SiegerMarkeZeichnen(Druckkit& kit, int y, const QColor& farbe);

// Registers the line at the current y of the current page as a winner line of the
// event (found, or appended as the next record of PR-Pixel.Dat) and draws its marker
// when the announcer has set one.
void SprecherSiegerMarkierung(SprecherErgebnisZustand& s);

} // namespace wellar
