// Edit helpers of dialog fields: time fields edited as bare digits, decimal
// result values edited as digits, name fields that refuse forbidden characters,
// and the translation of the edit masks the dialogs are described with.
#pragma once

#include "zeiten.h"

#include <QString>

#include <functional>

class QLineEdit;
class QWidget;

namespace wellar::ui {

// Edit masks as the dialogs name them: "mask;keep literals;blank character",
// '0' a required digit, '9' an optional digit (Qt swaps these two letters).
inline const QString kZeitmaskeMinuten = QStringLiteral("000009;1;_");
inline const QString kZeitmaskeStunden = QStringLiteral("00000009;1;_");
inline const QString kBetragsmaske = QStringLiteral("0009999;1;_");

// Translates such a mask by meaning into a Qt input mask ("000009;1;_" ->
// "999990;_"). Qt always keeps literals in text(), so the second field is not
// needed; '/' becomes the date separator '.', '_' a literal blank.
QString qtEingabemaske(const QString& maske);

// Time field entered: the time text becomes its digits under the digit mask.
void BeginTimeEdit(QLineEdit* feld, Zeitform form);
// Time field left: the digits become the time text, the mask is removed. Returns
// false for an invalid time (the syntax error has been shown). A field left
// without digits keeps the empty time "  :  ,  ".
bool EndTimeEdit(QLineEdit* feld, Zeitform form);

// Decimal result value entered: "   12,50" becomes "1250" under the digit mask.
void BeginAmountEdit(QLineEdit* feld);
// Decimal result value left: the digits become the 8-character value text.
void EndAmountEdit(QLineEdit* feld);

// Whether `w` is the control its window gives typed keys to. Unlike hasFocus()
// this does not wait for the window system to activate the window.
bool hatFensterfokus(const QWidget* w);

// Selects the whole text of a field just entered, once the field's own focus
// handling has placed the cursor: typing then replaces it. Skipped when the focus
// has moved on or keys have been typed into the field meanwhile.
void waehleAllesNachFokus(QLineEdit* feld);

// Gives a field its entering and leaving step, each run once per visit however
// the field is entered (click, Tab, Enter from the field before, the program) or
// left. Keyboard and program entry select the whole text. `verlassen` returns
// false to refuse the text: the field takes the focus back.
void mitFeldschritten(QLineEdit* feld, std::function<void()> betreten, std::function<bool()> verlassen);
// Puts the focus into a field and runs its entering step at once, also in a
// window the system has not activated (which gets no focus events); the text is
// selected. Any widget may be given; without steps it only takes the focus.
void betreteFeld(QWidget* feld);
// Runs the leaving step of a field that was entered and not yet left, for OK and
// Enter, which must not wait for a focus event. False when the step refused the
// text; the focus is then in the field.
bool verlasseFeld(QWidget* feld);
// Ends a visit without its leaving step and removes an edit mask: the program
// sets the field's text anew (a reset, a line taken for correction).
void brichFeldAb(QLineEdit* feld);

// Installs the focus handlers of a time field: digits while the field has the
// focus, the time text otherwise; an invalid time takes the focus back into the
// field. `form` is asked at every change, so the open meet decides.
void alsZeitfeld(QLineEdit* feld, std::function<Zeitform()> form);
// The same for a field of a decimal result value.
void alsBetragsfeld(QLineEdit* feld);
// A family or first name field: forbidden characters are dropped as typed.
void alsNamensfeld(QLineEdit* feld);

} // namespace wellar::ui
