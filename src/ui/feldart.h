// Every input field of a dialog is declared once with its kind: the kind brings
// the field's entering step (digits under its mask, the whole text selected,
// however the field is reached) and its leave step, and it stays on the widget,
// so a test can find every field with its kind at run time.
#pragma once

#include "zeiten.h"

#include <QString>

#include <functional>
#include <initializer_list>
#include <optional>

class QAbstractItemView;
class QAbstractSpinBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QTextEdit;
class QWidget;

namespace wellar::ui {

class Wertfeld;

enum class Feldart {
    Zeit,      // a swim time, edited as bare digits
    Ergebnis,  // a decimal result value, edited as digits
    Datum,
    Uhrzeit,   // a clock time
    Jahr,
    Betrag,    // money
    Ganzzahl,
    Faktor,
    Telefon,
    Text,
};

// The kinds of a line edit whose text is taken as it is typed.
enum class Textart { Text, Telefon };

// The German name of a kind, for messages of tests.
QString feldartName(Feldart art);

// Declares a line edit whose text is a value of its kind (wertfeld.h). `maske` (in
// the dialogs' notation, see qtEingabemaske) is set on it; it is selected whole however
// it is entered. A clock time or a date is checked when the field is left (a date may
// stay empty); a decimal result is edited as digits. A field with field steps of its
// dialog keeps them.
void deklariereFeld(Wertfeld* feld, Feldart art, const QString& maske = {});
// Declares a line edit of text; with a mask it is selected whole however it is entered.
void deklariereFeld(QLineEdit* feld, Textart art = Textart::Text, const QString& maske = {});
// A whole number under `maske` only while it is entered, shown without it otherwise:
// entered, its text (trimmed) goes under the mask; left, the mask goes again, and a
// field whose required places are empty after typing is refused.
void deklariereZiffernfeld(Wertfeld* feld, const QString& maske);
// A value field that also takes `platzhalter`, the text the program shows in it for a
// value not known (a split distance "?"): shown, kept or typed, it passes the kind's
// check and is handed out as it stands.
void erlaubePlatzhalter(Wertfeld* feld, const QString& platzhalter);
// A time field: `form` is asked at every visit and when its value is taken, so the
// open meet decides.
void deklariereZeitfeld(Wertfeld* feld, std::function<Zeitform()> form);
// An editable combo box's text, a spin box, a multi-line text.
void deklariereFeld(QComboBox* box, Feldart art = Feldart::Text);
void deklariereFeld(QComboBox* box, Textart art);
void deklariereFeld(QAbstractSpinBox* feld, Feldart art = Feldart::Ganzzahl);
void deklariereFeld(QTextEdit* feld);
void deklariereFeld(QPlainTextEdit* feld);

// A field its dialog still enters and leaves with steps of its own: only the kind
// is recorded, nothing installed (again when the kind changes with the record shown).
// A line edit holding a value is a Wertfeld.
void merkeFeldart(QWidget* feld, Feldart art);
void merkeFeldart(Wertfeld* feld, Feldart art);
void merkeFeldart(QLineEdit* feld, Feldart art) = delete;

// A field whose value its dialog does not keep (a search, a filter, a one-off
// choice): declared so beside its kind, with the reason, so that a test of what the
// dialogs store finds it and says why at run time.
void nichtBehalten(QWidget* feld, const QString& grund);
void nichtBehalten(std::initializer_list<QWidget*> felder, const QString& grund);
bool wirdBehalten(const QWidget* feld);
QString nichtBehaltenGrund(const QWidget* feld);

// The reasons most such fields share.
inline const QString kNurFuerDiesenAusdruck = QStringLiteral("gilt für diesen Ausdruck oder Export");
inline const QString kNurFuerDiesenVorgang = QStringLiteral("gilt für diesen Vorgang, gespeichert wird sein Ergebnis");
inline const QString kSchnellwahl = QStringLiteral("Schnellwahl: blättert durch die Abschnitte, hält keinen Wert");
inline const QString kNurGeprueft = QStringLiteral("wird geprüft, nicht gespeichert");

// The kind a field was declared with; for the line edit of a combo or spin box,
// the kind of its box. A spin box (whole or decimal number) and a multi-line text
// are of their class's kind unless declared otherwise.
std::optional<Feldart> feldartVon(const QWidget* feld);

// Whether the user types into `w`: an editable line edit (not the one of a box),
// combo box, spin box or text. Read-only and non-editable controls are not fields.
bool istEingabefeld(const QWidget* w);

// The value of a declared line edit as it may go into a record; every taker reads a
// field so (OK, an assign button, Enter in a list, a click elsewhere, a timer), a
// Wertfeld only so. A visit still open is left with the field's leave step, a text
// that step refused stays refused until typed anew, and the text is checked against the
// field's kind: a time (well formed in the field's form, or no time), a decimal result,
// a date or clock time under its mask, a whole number, a decimal factor (years and
// amounts have their dialogs' own checks after this). A text of a wrong form shows the
// kind's message and the field is brought into view and entered again to be corrected;
// nothing is returned then.
std::optional<QString> feldwert(QLineEdit* feld);
// Whether `text` has the form of the field's kind (see feldwert); shows the kind's
// message when not. Nothing is left or entered.
bool hatFormDerArt(const QLineEdit* feld, const QString& text);

// The message of a whole number refused.
QString meldungKeineGanzzahl();

// The "Alle" of a list: every row chosen. Not a field's step.
void waehleAlleZeilen(QAbstractItemView* liste);

} // namespace wellar::ui
