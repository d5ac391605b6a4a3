// A time field of a dialog in its editing form.
#pragma once

#include "zeitfelder.h"

class QLineEdit;

namespace wellar {

// Puts the field into the editing form `b` says: an amount, or the edit mask with the
// digits, on a light green ground while a lap may be typed.
void zeigeZeitbearbeitung(QLineEdit* feld, const Zeitbearbeitung& b);

} // namespace wellar
