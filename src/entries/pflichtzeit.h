// Qualifying-time proof of one entry: the rows of the entry's scoring
// categories with their qualifying time and the two flags.
#pragma once

#include "meet.h"

#include <functional>
#include <vector>

namespace wellar {

struct PflichtzeitZeile {
    int wertung = 0;      // category number (1..99); rows skip unused categories
    QString text;         // label TAB time TAB ENM TAB proof
};

// Looks up the qualifying time of "File n" for the swimmer: (event alpha,
// category's qualifying-time text, year, handicap class, sex) -> time, or empty
// when no row applies. Installed by the qualifying-time tables; until then the
// category's text is shown as it stands.
using PflichtzeitSuche =
    std::function<QString(const QString& wkNrAlpha, const QString& pflichtzeit, const QString& jahrgang,
                          const QString& klasse, const QString& geschlecht)>;
PflichtzeitSuche& pflichtzeitSuche();

// Label of a category template ("einzelner Jg.", "alle Jg.", "2005 u.j.", ...).
QString wertungsBezeichnung(const Wertungskonservensatz& t);
// End-time label by status.
QString pflichtzeitEndzeit(const Meldesatz& m);

std::vector<PflichtzeitZeile> pflichtzeitZeilen(const Meet& meet, const WkTitelSatz& wk, const Meldesatz& m,
                                                const Namensatz& person);

} // namespace wellar
