// The two printed relay checks of a range of events: mixed relays whose numbers of
// women and men lie outside the limits or that have a leg without a swimmer (check
// 77), and relays still to swim with an empty leg (check 78).
#pragma once

#include "meet.h"

#include <QString>

#include <vector>

namespace wellar {

class Druckauftraege;

inline constexpr int kMixedPruefung = 77;
inline constexpr int kFehlendeTeilnehmer = 78;

struct StaffelPruefOptionen {
    int version = kMixedPruefung;
    int vonWk = 1, bisWk = 1;          // event records
    QString vonText, bisText;          // the range as listed
    int wMin = 0, wMax = 0, mMin = 0, mMax = 0;
    int sortierung = 0;                // 0 " WK-Nr.", 1 " Vereinsname"
    bool nachVerband = false, nachOrt = false;
    bool sgSchluessel = false;
};

struct StaffelBefund {
    QString langname, sg, ort, verband;
    int wk = 0;
    bool nachschwimmer = false;
    int satz = 0;
    QString team;
};

// The findings in the order found: events ascending, regular before swim-off entries.
std::vector<StaffelBefund> sammleStaffelBefunde(const Meet& meet, const StaffelPruefOptionen& o);
// Stable sort by event then club, or by association/location/club then event.
void sortiereStaffelBefunde(std::vector<StaffelBefund>& b, const StaffelPruefOptionen& o);
// The list. False when the job could not start (the message was shown).
bool druckeStaffelPruefung(Druckauftraege& auftraege, const Meet& meet, const StaffelPruefOptionen& o,
                           const std::vector<StaffelBefund>& befunde);
// Collect, sort, print.
bool StaffelPruefung(Druckauftraege& auftraege, const Meet& meet, const StaffelPruefOptionen& o);

} // namespace wellar
