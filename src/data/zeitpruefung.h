// The check of a time text about to be stored: the text a time field holds is
// taken only in its well-formed shown form or as no time at all.
#pragma once

#include "zeiten.h"

namespace wellar {

// Whether `zeit` may be stored as a time of the form given: a well-formed time text
// (IsValidTimeText), the empty time " 0:00,00", or a field without any digit. Any
// other text (digits never formatted, a cut time) shows the syntax error of the time
// input and gives false.
bool PruefeZeittext(const QString& zeit, Zeitform form);
// The same for the final value of an event scored by a number: a decimal value
// ("   65,23"), or a time text the value was not yet converted from.
bool PruefeErgebnistext(const QString& wert);

} // namespace wellar
