// Keys as the X window system sends them, before Qt delivers them. Qt drops a key for a
// window that a modal dialog blocks before any event filter sees it. A question blocks
// the window the user types in from the moment it is shown, while keys typed ahead of it
// are still on their way to that window: those Qt has taken from the window system
// already and not yet delivered, and those the window system sends there until the
// question has the input focus.
#pragma once

#include <functional>

class QKeyEvent;
class QWidget;

namespace wellar::ui {

// A key for `fenster`, as the key event Qt makes of it (key, modifiers, text).
using Fenstertaste = std::function<void(QWidget* fenster, QKeyEvent& taste)>;

// Starts watching the keys of the X window system; without one nothing happens. Called
// as the application starts, so that no key passes unseen.
void beobachteFenstertasten();

// The keys Qt has taken from the window system and not yet delivered, in order, are
// given to `nimm` (presses and releases) and will not be delivered by Qt.
void nimmUnterwegsBefindlicheTasten(const Fenstertaste& nimm);

// From now on each key the window system sends to a top-level window of the program is
// first shown to `nimmt`; when it says yes, Qt does not get the key and `taste` gets it.
// Installing again replaces both.
void leiteFenstertastenUm(std::function<bool(QWidget* fenster)> nimmt, Fenstertaste taste);

} // namespace wellar::ui
