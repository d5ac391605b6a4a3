// What the dialog "Urkunden aus Wettkämpfen" computes apart from its controls: the
// rows of its category and year lists and the file name it proposes.
#pragma once

#include "records.h"

#include <QString>

#include <vector>

namespace wellar {

class Meet;

// A category row: a blank and the year text with "  ( einzeln )" / "  ( Gruppe )",
// or the group title.
QString urkundenWertungszeile(const Wertungskonservensatz& k);

// The years of birth of the entries of the events within the template's range,
// newest first; an unknown year (or one before 1900) is kJahrOhne (2102). With
// both bounds open, unknown years are included.
std::vector<int> urkundenJahrgaenge(const Meet& meet, const std::vector<int>& wettkaempfe, const Wertungskonservensatz& k);
// The year row: " ohne" for 2102, else the year right-aligned in five places.
QString jahrgangszeile(int jahr);

// The proposal "1A-12.txt", "7.txt", "101A102B.txt" from the first and the last
// chosen event's alphanumeric number.
QString urkundenDateivorschlag(const QString& erstes, const QString& letztes);

} // namespace wellar
