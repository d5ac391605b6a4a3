// Entering a spin box or an editable combo box. Such a box takes the focus and the
// keys itself and hands them to its line edit directly, past any step installed on
// the line edit: so a number is selected whole however the box is entered (a click,
// Tab, the program's focus, or a first key while the window system has not activated
// the window), and a combo box's text is selected when entered without a click. A
// second click places the cursor as usual. Works for every box of the program, from
// the moment the application exists.
#pragma once

class QWidget;

namespace wellar::ui {

// Whether `w` is such a box (a spin box that takes keys, a combo box with a line edit).
bool istEingabebox(const QWidget* w);

// The program's focus into a box: entered as if by Tab, also in a window that is
// not active (which gets no focus events).
void betreteBox(QWidget* box);

} // namespace wellar::ui
