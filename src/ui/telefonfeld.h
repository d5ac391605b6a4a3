// The phone and fax fields' step, one for every dialog: "???" means that no number
// is given, and a number must be written in international form ("+49 221 1234567").
#pragma once

#include <QString>

#include <functional>

class QLineEdit;

namespace wellar::ui {

// What "???" shows when the field is entered: the country's dialling prefix `vorwahl`
// ("+" alone for a country without a code of its own); any other text stays.
QString telefontextBeimBetreten(const QString& text, const QString& vorwahl);
// The text a phone field keeps when it is left: empty or the bare prefix gives "???";
// a number as people write it at home ("0221 654321", also typed behind the prefix,
// or "0049 ...") is put in international form with `vorwahl`. `fehler` is set when
// the text is neither "???" nor begins with "+" (the message has been shown).
QString telefontextBeimVerlassen(const QString& text, const QString& vorwahl, bool* fehler = nullptr);

// The two steps on a field: entering puts the prefix in for "???", and typing goes on
// behind it however the field was entered; leaving writes the number internationally
// and returns false, with the message shown, for a number that is not.
void betreteTelefonfeld(QLineEdit* feld, const QString& vorwahl);
bool verlasseTelefonfeld(QLineEdit* feld, const QString& vorwahl);

// Declares a phone or fax field with these steps. `vorwahl` is asked at every visit
// (the country chosen then); `pruefen`, when given, says whether leaving checks at
// all (not on the way to Abbruch).
void deklariereTelefonfeld(QLineEdit* feld, std::function<QString()> vorwahl, std::function<bool()> pruefen = {});

} // namespace wellar::ui
