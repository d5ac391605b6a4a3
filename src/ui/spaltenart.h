// A table whose cells the user types into declares each such column with its kind:
// the cell's editor is a line edit declared like every field (kind, mask, length), so
// typing, leaving and the kind's check are a field's, and a test finds the kind of
// every typed cell at run time.
#pragma once

#include "feldart.h"

#include <QString>

#include <functional>
#include <optional>

class QAbstractItemView;
class QLineEdit;

namespace wellar::ui {

// Column `spalte` of `tabelle` is edited in a line edit of kind `art` that takes at
// most `laenge` characters (and `maske`, in the dialogs' notation, when given). A text
// the kind's leave step refuses keeps the editor open with its message (Enter, Tab) and
// is never written into the cell.
void deklariereSpalte(QAbstractItemView* tabelle, int spalte, Feldart art, int laenge, const QString& maske = {});
// The same with a check of the dialog's own after the kind's (a range): `pruefung` gets
// the editor, shows its message where it refuses the text and returns false then.
void deklariereSpalte(QAbstractItemView* tabelle, int spalte, Feldart art, int laenge, const QString& maske,
                      std::function<bool(QLineEdit*)> pruefung);

// The kind column `spalte` was declared with.
std::optional<Feldart> spaltenartVon(const QAbstractItemView* tabelle, int spalte);

} // namespace wellar::ui
