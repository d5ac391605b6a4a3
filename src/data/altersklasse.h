// The age class of a swimmer in the printed lists: "Jug. F" to "Jug. A", "Junior",
// then "AK 20", "AK 25", … "AK 125", counted from the year of the event's date.
#pragma once

#include <QString>

namespace wellar {

class Meet;

// The class of year of birth `jahrgang` at an event dated `datum` ("dd.mm.yyyy"):
// empty when the year is no number, the date's year (characters 7 to 10) is none,
// or the age lies outside 0 to 130. At most 10 characters; the terms are English
// with `englisch`.
QString Altersklasse1(const QString& jahrgang, const QString& datum, bool englisch);
// The same in the meet's print language (the meet title record).
QString Altersklasse1(const Meet& meet, const QString& jahrgang, const QString& datum);

} // namespace wellar
