// Keys typed ahead of a late activation: a window the window system activates only
// while the user is typing into it (no window manager, a busy machine) may hand its
// focus to the field typed into as a Tab focus, which selects a plain text whole and
// puts a masked field's cursor at its start, so the next keys would replace those
// typed ahead. The line edit typed into last keeps its text and its cursor when such
// a focus comes to it while the user has not left it. Works for every line edit of
// the program, from the moment the application exists.
#pragma once

namespace wellar::ui {

void installiereSpaeteAktivierung();

} // namespace wellar::ui
