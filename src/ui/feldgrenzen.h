// What a one-line field takes, the same for every line edit of every program (a
// dialog's field, the line of an editable combo box, a table cell's editor), from
// the moment the application exists:
// - one line: a line break or tab that comes in (pasted, dropped, composed, or set by
//   the program) becomes one blank, and goes where it stands at the start or the end;
// - what a field has no room for is refused with a message that says how much it
//   takes: a key typed into a full field (its length or its mask), a paste longer than
//   the room left, which is refused whole, never cut;
// - blank padding of a value shown as wide as the field (a fixed-width text of the
//   file) goes before the first key that would not fit beside it, so keys typed after
//   a click land as after Tab.
// Spin boxes keep their own range checks.
#pragma once

#include <QString>

class QComboBox;
class QLineEdit;
class QWidget;

namespace wellar::ui {

// `text` as one line: every run of line breaks, tabs and other control characters one
// blank inside the text, none at its start and end.
QString alsEineZeile(const QString& text);

// The message for a field with room for `zeichen` characters.
QString meldungFeldVoll(int zeichen);

// The characters a field takes: its mask's places, else its length.
int feldplaetze(const QLineEdit* feld);

// A field that keeps its text in capitals (a coach's name, a BIC, a meet folder's name):
// what comes in is turned into capitals as it comes in, as a mask's '>' does (an ß
// becomes "SS"). It stays on the field, so a test knows the form the keys take.
void inGrossbuchstaben(QLineEdit* feld);
void inGrossbuchstaben(QComboBox* box);
bool istInGrossbuchstaben(const QWidget* feld);

// A field whose text goes into a line of its file between separators (a rejection
// reason of Ranking.Err after its last ";"): each of `zeichen` is refused with a
// message that names it, typed or pasted. Only for a field without a check of its own.
void ohneZeichen(QLineEdit* feld, const QString& zeichen);

// Installs the rules above for the application (done at its start; again does nothing).
void installiereFeldgrenzen();

} // namespace wellar::ui
