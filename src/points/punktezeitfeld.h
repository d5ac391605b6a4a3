// The base-time fields of the points tables (1000-point tables, age bands): a time
// in minutes, never " 0:00,00", entered and left by the shared field steps.
#pragma once

#include "wertfeld.h"

#include <functional>

class QLineEdit;

namespace wellar {

// Gives `feld` its steps: entered (however, a click too) it shows its digits, all
// selected; left, the time is checked and formatted. A refused time keeps the focus
// and `zeigeSeite` shows the field's page first. `mitTon`: the zero refusal beeps.
void alsPunktezeitfeld(ui::Wertfeld* feld, bool mitTon, std::function<void()> zeigeSeite);

// Shows a time read from the table: a visit under way ends without its leaving step.
void setzePunktezeit(QLineEdit* feld, const QString& text);

// Whether the field's time was refused when it was last left (and not mended since).
bool punktezeitAbgelehnt(const QLineEdit* feld);

} // namespace wellar
