// Dialogs fit a laptop screen of 1366 x 768 with their buttons visible.
//
// A dialog whose content is taller gets it in a scroll area (`rollbarerInhalt`): the
// content scrolls, the button row stays below it. `begrenzeGroesse` keeps the first
// size of a dialog within the screen. Every window opens inside the available area
// of its screen (without task bars and panels) and stays there when it grows.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QDialog;
class QLayout;
class QScrollArea;
class QWidget;

namespace wellar::ui {

// The largest frame of a dialog, title bar included.
inline constexpr QSize kGroessterRahmen{1366, 768};
// The largest client area of a dialog: the frame less title bar and borders, within
// 1366 x 768 and within the available area of the screen.
QSize groessterInhalt();

// The available area of the screen `fenster` is on (of the main window's screen, else
// of the primary screen, when it has none yet).
QRect verfuegbarerBereich(const QWidget* fenster = nullptr);
// The frame of a window around its client area: the real one once the window has it,
// none for a window shown without one (no window manager), else generous margins of a
// title bar and borders.
QMargins rahmenVon(const QWidget* fenster);
// Keeps the frame of the window `fenster` inside `bereich`: a window too large is made
// smaller first (as far as its minimum size lets it), then it is moved in as little as
// needed. A window inside stays where it is.
void legeInBereich(QWidget* fenster, const QRect& bereich);
inline void legeInBildschirm(QWidget* fenster) { legeInBereich(fenster, verfuegbarerBereich(fenster)); }
// Places the window's frame in the middle of `bereich` (within it when larger).
void zentriereInBereich(QWidget* fenster, const QRect& bereich);

// Moves the dialog's whole layout into a scroll area, except the button row
// `unten` (a widget or a layout somewhere in it), which stays below the scroll
// area, always visible. The scroll area is as wide as its content; only its height
// may be smaller. The dialog's first size is limited as by `begrenzeGroesse`.
QScrollArea* rollbarerInhalt(QDialog* dialog, QWidget* unten);
QScrollArea* rollbarerInhalt(QDialog* dialog, QLayout* unten);

// The window takes the size its content asks for, within `groessterInhalt` (not the
// two thirds of the screen that QWidget::adjustSize gives), and stays on the screen.
// Its scroll area, if it has one, counts with the content as it is now.
void passeGroesseAn(QWidget* fenster);

// When the dialog shows, its size is limited to `groessterInhalt`.
void begrenzeGroesse(QWidget* dialog);

// Program-wide: a dialog that would show larger than `groessterInhalt` gets its
// content in a scroll area first (its row of OK/Abbruch/Ende buttons stays below it),
// then the limited size; every dialog opens inside the available area of its screen
// and is moved back into it when it grows. Installed once by the main window.
void installiereBildschirmpassung();

} // namespace wellar::ui
