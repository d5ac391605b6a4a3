// Typing into a drop-down list (a combo box without a line edit) chooses the item
// that begins with the letters typed, as in any list: "w" chooses " weiblich". The
// lists of the dialogs give their items a leading blank, which the search of the box
// itself takes as the first letter, so no letter found them. Works for every such box
// of the program, from the moment the application exists.
#pragma once

namespace wellar::ui {

// Installs the search for the whole program; the start of the box steps
// (boxeingang.cpp) calls it, so every program has it with them.
void installiereListenboxsuche();

} // namespace wellar::ui
