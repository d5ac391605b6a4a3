// Phone and fax fields of the meet data and standard settings dialogs. "???" means
// that no number is given; a number must be written in international form.
#pragma once

#include <QString>

class QLineEdit;

namespace wellar::meet {

// Entering the field: "???" becomes the dialling prefix of `land` (an entry of the
// country list), with the cursor after it.
void telefonEintritt(QLineEdit* feld, const QString& land);
// Leaving the field: empty or only the prefix of `land` becomes "???"; a national
// number is written in international form with the prefix of `land`; anything else
// but "???" must begin with "+". Returns true when that check failed (its error has
// been shown and the focus goes back into the field).
bool telefonAustritt(QLineEdit* feld, const QString& land);
// The text, cut to 40 characters and trimmed, must begin with "+"; otherwise the
// error is shown and the result is true.
bool TelefonInternational(const QString& text);

} // namespace wellar::meet
