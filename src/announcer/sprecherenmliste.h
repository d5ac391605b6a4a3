// The announcer's ENM list (list letter E): one line per entry and scoring category
// that must prove a qualifying time, over a range of events; the lines whose proof
// is marked come last, struck out, under their own heading.
#pragma once

#include "ansagerseiten.h"

#include <vector>

namespace wellar {

struct SprecherEnmZeile {
    QString verein;      // trimmed long name (40)
    QString sgSchluessel;
    QString name;        // family name first (40)
    QString jahrgang;
    QString geschlecht;
    int wk = 0;
    int kategorie = 0;
    int marke = 0;       // the proof mark as shown
    QString ergebnis;
    QString handicap;
};

// The lines of the range in list order: mark, club with its key, name, event, the
// higher category first.
std::vector<SprecherEnmZeile> SprecherEnmZeilen(Meet& meet, int vonWk, int bisWk);

void SprecherENMListe(Ansager& a);

} // namespace wellar
