// Edit helpers of dialog fields: time fields edited as bare digits, decimal
// result values edited as digits, name fields that refuse forbidden characters,
// and the translation of the edit masks the dialogs are described with.
#pragma once

#include "zeiten.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>

#include <functional>
#include <optional>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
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

// Sets a mask given in the dialogs' notation on a field and prepares the field
// like every masked field (alsEingabefeld).
void setzeEingabemaske(QLineEdit* feld, const QString& maske);

// However the field is entered (a click, Tab, Enter from the field before, the
// program's focus, or a first key while the window system has not activated the
// window), `beimBetreten` prepares it (digits, mask) and its text is selected, so the
// first key typed replaces it (Backspace or Delete as the first key empties it). The
// first click of a visit selects too; a second click or a cursor key places the cursor
// as usual. Installing it again only adds a missing entering step.
void alsEingabefeld(QLineEdit* feld, std::function<void()> beimBetreten = {});

// The text of a masked field with its unfilled places as blanks.
QString maskentext(const QLineEdit* feld);
// Its inverse: `text` shown in a masked field, its blanks as the mask's blank
// character (Qt drops a plain blank and shifts the digits after it).
void setzeMaskentext(QLineEdit* feld, const QString& text);

// A clock time "h:mm" or "hh:mm" (hours 0-23, minutes 0-59, both given; blanks
// stand for places not typed, the hours may have one digit).
std::optional<QTime> uhrzeitAusText(const QString& text);
// "hh:mm".
QString uhrzeitText(QTime t);
// A date "dd.mm.yyyy" or "yyyy-mm-dd" (day and month may have one digit) that exists, its year from `vonJahr` to `bisJahr`.
std::optional<QDate> datumAusText(const QString& text, int vonJahr = 1900, int bisJahr = 2099);

inline const QString kMeldungUhrzeit = QStringLiteral("Bitte geben Sie eine gültige Uhrzeit ein !");
inline const QString kMeldungDatum = QStringLiteral("Bitte geben Sie ein gültiges Datum ein !");

// A value refused: the message is shown, the field takes the focus back with its
// text selected. Returns false, so a check can end with it.
bool weiseZurueck(QLineEdit* feld, const QString& meldung);

// The leave step of a clock-time field: a valid time is written back as "hh:mm"
// (with `leerVorStunde` " h:mm" for one-digit hours) and true returned; otherwise
// the message is shown and the field takes the focus back.
bool pruefeUhrzeitfeld(QLineEdit* feld, bool leerVorStunde = false);
// The same for a date field: true when its date exists and lies in the years given
// (written back as "dd.mm.yyyy" or "yyyy-mm-dd"), or, with `leerErlaubt`, when
// nothing has been typed into it.
bool pruefeDatumsfeld(QLineEdit* feld, int vonJahr = 1900, int bisJahr = 2099, bool leerErlaubt = false);
// Whether a masked field holds nothing but its fixed characters.
bool istLeer(const QLineEdit* feld);
// The width that shows `muster` whole in the field, frame and margins included.
int feldbreite(const QLineEdit* feld, const QString& muster);
// Makes the box at least as wide as it must be to show each of `texte` whole, in its
// font as it is now (a box keeps the minimum it had in the unscaled font).
void zeigeTexteGanz(QComboBox* box, const QStringList& texte);

// A field edited as digits while it is entered (a time, an amount, a place): its
// entering step shows `ziffern` under `maske` (the dialogs' notation), its leave step
// takes what was typed with nimmZiffern, which removes the mask again. Above src/ui a
// mask is set only so or with the field's declaration (feldart.h).
void zeigeZiffern(QLineEdit* feld, const QString& maske, const QString& ziffern);
QString nimmZiffern(QLineEdit* feld);

// Time field entered: the time text becomes its digits under the digit mask.
void BeginTimeEdit(QLineEdit* feld, Zeitform form);
// Time field left: the digits become the time text, the mask is removed. Returns
// false for an invalid time (the syntax error has been shown). A field left
// without digits keeps the empty time "  :  ,  ".
bool EndTimeEdit(QLineEdit* feld, Zeitform form);

// Decimal result value entered: "   12,50" becomes "1250" under the digit mask
// (an amount with a sign gives its own mask, "#009999;1;_").
void BeginAmountEdit(QLineEdit* feld, const QString& maske = kBetragsmaske);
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
// the field is entered (click, Tab, Enter from the field before, the program), with
// the whole text selected as alsEingabefeld does, and however it is left (Tab, Enter,
// a click elsewhere, the program's focus). `verlassen` returns false to refuse the
// text: the field keeps the focus, and until something is typed into it no click or
// shortcut elsewhere in its window goes through (but on Abbruch and Hilfe), so OK
// stores nothing. Adds to steps given before (setzeEingabemaske, alsEingabefeld).
void mitFeldschritten(QLineEdit* feld, std::function<void()> betreten, std::function<bool()> verlassen);
// Called from an entering step that put in the start of the value (a phone field's
// dialling prefix): this visit begins with the cursor at the end of the text, however
// the field was entered (a click too), instead of the whole text selected.
void betreteOhneAuswahl(QLineEdit* feld);
// A field that shows `platzhalter` (the dialogs' "???" for "not given") only while it
// is not entered: entering clears it, leaving the field empty puts it back; then
// `verlassen`, when given, checks the text.
void mitPlatzhalter(QLineEdit* feld, const QString& platzhalter, std::function<bool()> verlassen = {});
// The entering and leaving step of a multi-line text, each run once per visit:
// `betreten` learns how the text was entered (a click, Tab, the program; a first key
// where the window system has not activated the window), `verlassen` runs when another
// control of the window takes the focus (not another window or a popup), also where the
// window system has not activated the window, and at verlasseFeld.
void mitTextschritten(QPlainTextEdit* feld, std::function<void(Qt::FocusReason)> betreten, std::function<void()> verlassen);
// Whether a field has been given its entering and leaving step.
bool hatFeldschritte(const QWidget* feld);
// The field of a window whose leaving step refused its text and that keeps the focus
// until something is typed into it; none when no field of the window is refused.
QLineEdit* abgewiesenesFeld(const QWidget* fenster);
// Puts the focus into a field and runs its entering step at once, also in a
// window the system has not activated (which gets no focus events); a line edit's
// text is selected, with or without steps, so typing replaces it. A spin box or an
// editable combo box is entered as boxeingang.h says. Any widget may be
// given; another only takes the focus.
void betreteFeld(QWidget* feld);
// Runs the leaving step of a field (a line edit or a multi-line text) that was entered
// and not yet left, for OK and Enter, which must not wait for a focus event. False when
// the step refused the text; the focus is then in the field.
bool verlasseFeld(QWidget* feld);
// The check of a field on OK: a text its leaving step refused, with nothing typed into
// it since, stays refused without a second message (the focus goes back into the
// field); otherwise the leaving step runs, then `pruefung` (which shows its own
// message). True when the field's text may be taken.
bool pruefeFeldBeimOK(QLineEdit* feld, const std::function<bool()>& pruefung = {});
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
