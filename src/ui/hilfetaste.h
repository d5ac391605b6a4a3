// F1 opens the help of the window in focus, as that window's help button does.
//
// A control that takes F1 itself (it accepts the key's shortcut check, like the
// phrase keys F1 to F12 of a disqualification text) keeps it.
#pragma once

#include <functional>

class QWidget;

namespace wellar::ui {

// Program-wide, installed by the main window (a later call replaces the earlier).
// `ohneKnopf` runs for a window without a help button of its own (the main window
// opens its help index).
void installiereHilfetaste(std::function<void(QWidget* fenster)> ohneKnopf);

} // namespace wellar::ui
