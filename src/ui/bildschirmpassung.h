// Dialogs fit a laptop screen of 1366 x 768 with their buttons visible.
//
// A dialog whose content is taller gets it in a scroll area (`rollbarerInhalt`): the
// content scrolls, the button row stays below it. `begrenzeGroesse` keeps the first
// size of a dialog within the screen.
#pragma once

#include <QSize>

class QDialog;
class QLayout;
class QScrollArea;
class QWidget;

namespace wellar::ui {

// The largest frame of a dialog, title bar included.
inline constexpr QSize kGroessterRahmen{1366, 768};
// The largest client area of a dialog: the frame less title bar and borders.
QSize groessterInhalt();

// Moves the dialog's whole layout into a scroll area, except the button row
// `unten` (a widget or a layout somewhere in it), which stays below the scroll
// area, always visible. The scroll area is as wide as its content; only its height
// may be smaller. The dialog's first size is limited as by `begrenzeGroesse`.
QScrollArea* rollbarerInhalt(QDialog* dialog, QWidget* unten);
QScrollArea* rollbarerInhalt(QDialog* dialog, QLayout* unten);

// When the dialog shows, its size is limited to `groessterInhalt`.
void begrenzeGroesse(QWidget* dialog);

// Program-wide: a dialog that would show larger than `groessterInhalt` gets its
// content in a scroll area first (its row of OK/Abbruch/Ende buttons stays below it),
// then the limited size. Installed once by the main window.
void installiereBildschirmpassung();

} // namespace wellar::ui
