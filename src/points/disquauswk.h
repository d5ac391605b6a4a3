// Disqualification or ENM mark from final times: swimmer by swimmer, the final
// time (or points) reached in event E is compared with that in event V; where the
// margin is met, the swum entry in event D is disqualified or made ENM-liable in
// the chosen categories, and a text can be added to it.
#pragma once

#include "meet.h"

#include <QStringList>

#include <functional>
#include <vector>

namespace wellar {

// One scoring category of an event as the category lists show it.
struct DisquKategorie {
    int slot = 0;           // category slot 1..99 of the event
    QString zeile;          // the six tab-separated fields of the list line
    int aeltester = 1900;   // template years (1900 / 2110 for an open end)
    int juengster = 2110;
    bool punkteDruck = false;
    bool vorwaehlbar = false;
    bool ausgewaehlt = false;
};

// The categories of an event in slot order; in the list of D every line can be
// preselected, in those of E and V the lines of templates with points printing.
std::vector<DisquKategorie> disquKategorien(const Meet& meet, int wk, bool listeD);
// Some year from 1900 to 2100 lies in two categories with points printing.
bool disquUeberschneidung(const std::vector<DisquKategorie>& liste);
// Selects the preselectable lines (the "Wertungen" button is hidden) or none.
void disquVorauswahl(std::vector<DisquKategorie>& liste, bool knopfSichtbar);
// The year (2101 when it is no number) lies within the line's years.
bool JahrgangPasst(const QString& PruefJg, const DisquKategorie& k);

struct DisquOptionen {
    int wkD = 1, wkE = 1, wkV = 1;
    bool enm = false;            // " ENM-pflichtig" instead of " disqualifiziert"
    QString text;                // the disqualification or special text (up to 70)
    bool punkte = false;         // condition on points instead of final times
    bool prozent = true;         // percentage instead of a value
    QString prozentText = QStringLiteral("50");
    QString wert;                // time text (final times) or whole points
    bool ersteRichtung = true;   // " schneller" / " größer"
    std::vector<DisquKategorie> listeD, listeE, listeV;
    // Called with the entry number of D after the run's read, before that entry is
    // written back: where tests put another station's write.
    std::function<void(int)> nachDemLesen;
};

// Applies the condition once to every swum entry of D; returns the number of
// swimmers whose condition held. Entries are written in place. A swimmer whose E
// or V entry lacks a final time (or a points value in the chosen lines) is
// skipped: a missing time must not count as the fastest. Each entry is written only
// over what the run read: where another station changed the same field meanwhile or
// another swimmer holds the place, it stays as it is, is not counted, and the user
// is told (once).
int DisqualifiziereAusWk(Meet& meet, const DisquOptionen& opt);

// The closing note with the counter.
void meldeDisquAenderungen(int anzahl);

} // namespace wellar
