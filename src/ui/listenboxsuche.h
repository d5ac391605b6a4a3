// Typing into a drop-down list (a combo box without a line edit) chooses the item
// that begins with the letters typed, as in any list: "w" chooses " weiblich". The
// lists of the dialogs give their items a leading blank, which the search of the box
// itself takes as the first letter, so no letter found them. Works for every such box
// of the program, from the moment the application exists.
#pragma once

#include <QString>

class QComboBox;

namespace wellar::ui {

// The item of `box` a search for `suche` lands on, starting at `ab` and going round:
// the first whose text, leading blanks left out, begins with `suche` (any case);
// -1 when none does.
int listenboxTreffer(const QComboBox* box, const QString& suche, int ab);

// Installs the search for the whole program; the start of the box steps
// (boxeingang.cpp) calls it, so every program has it with them.
void installiereListenboxsuche();

} // namespace wellar::ui
