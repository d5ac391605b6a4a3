// The hourglass while a long run reads or writes, and the normal pointer back for
// a question asked in the middle of it. Both are scope guards; without a GUI
// application they do nothing.
#pragma once

namespace wellar::ui {

class Wartecursor {
public:
    Wartecursor();
    ~Wartecursor();
    Wartecursor(const Wartecursor&) = delete;
    Wartecursor& operator=(const Wartecursor&) = delete;

private:
    bool aktiv_ = false;
};

// While it lives the pointer is the arrow, when a wait cursor is shown.
class Zeigerpause {
public:
    Zeigerpause();
    ~Zeigerpause();
    Zeigerpause(const Zeigerpause&) = delete;
    Zeigerpause& operator=(const Zeigerpause&) = delete;

private:
    bool aktiv_ = false;
};

} // namespace wellar::ui
