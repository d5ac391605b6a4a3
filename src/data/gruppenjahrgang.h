// A person's year of birth as the scoring groups compare it (ergebnisgruppe.h, which
// declares it with the groups, for those that only show or list years).
#pragma once

#include <QString>

namespace wellar {

// One that is no whole number, or a number outside "1890".."2110", counts as "2101"
// (no year known); any other as its number.
QString gruppenJahrgang(const QString& jahrgang);

} // namespace wellar
