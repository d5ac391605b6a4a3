// Qualifying-time proof of one entry: the rows of the entry's scoring
// categories with their qualifying time and the two flags.
#pragma once

#include "meet.h"

#include <vector>

namespace wellar {

struct PflichtzeitZeile {
    int wertung = 0;      // category number (1..99); rows skip unused categories
    QString text;         // label TAB time TAB ENM TAB proof
};

// Label of a category template ("einzelner Jg.", "alle Jg.", "2005 u.j.", ...).
QString wertungsBezeichnung(const Wertungskonservensatz& t);
// End-time label by status.
QString pflichtzeitEndzeit(const Meldesatz& m);

// The rows of the entry's categories. A qualifying time "File n" is looked up in
// qualifying-time file n for the swimmer (the meet's qualifying-time list is
// loaded for it); "--- keine ---" when no row applies.
std::vector<PflichtzeitZeile> pflichtzeitZeilen(Meet& meet, const WkTitelSatz& wk, const Meldesatz& m,
                                                const Namensatz& person);

} // namespace wellar
