// The empty team result sheets 104 and 105 (four layouts) with a club's header data,
// drawn in landscape with the print kit's font turned by 90 degrees.
#pragma once

#include "dmsbogen.h"

namespace wellar {
class Druckkit;
}

namespace wellar::teams {

struct BogenKopf {
    char mannschaftSex = 'M';
    QString dmsJahr;    // EditDMS
    QString liga;       // EditLiga
    QString verein;     // Langname (+ SGSchluessel)
    QString verband;    // "(LSV 07)"
    QString datum;      // date text of the layout family
    QString ort;        // meet place
    QString ortDatum;   // place text of the 105 family
    bool vorkampf = false;
};

// The header of club `verein` from the meet's files: the dates of event 1 and of
// the last event, the place of the meet title record.
BogenKopf bogenKopf(const Meet& meet, BogenLayout l, int verein, char sex, const QString& dmsJahr, const QString& liga,
                    bool sgSchluessel, bool vorkampf, bool iso);

// Draws one empty sheet on the current page; `fortsetzung` marks a continuation page.
void SetzeDSVFormular(Druckkit& k, BogenLayout l, const BogenKopf& kopf, bool fortsetzung);

// Layout values the row printer needs.
struct BogenMasse {
    int ersteZeile, letzteZeile, summenZeile;
    int schriftErgebnis;
    int jahrgangX, jahrgangY, passY, vornameY;
    int blankVon, blankBis, blankYBis; // page-break blank area: x range, y from 70 to blankYBis
    int hinweisY;                      // continuation note and rule error y
};
BogenMasse bogenMasse(BogenLayout l);

} // namespace wellar::teams
