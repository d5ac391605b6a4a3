// The hourglass while a check of the opening reads the meet. The opening has no
// widget: how the pointer changes is a hook the main program installs at start;
// without it (tests, no window) the guards only let pending events run.
#pragma once

#include <functional>

namespace wellar {

struct Sanduhrdienst {
    // Shows the wait pointer.
    std::function<void()> an;
    // Takes the wait pointer back.
    std::function<void()> aus;
};

// Installs the pointer of the window (an empty Sanduhrdienst removes it).
void setzeSanduhrdienst(Sanduhrdienst dienst);

// The wait pointer while it lives; pending events run once it is shown.
class Sanduhr {
public:
    Sanduhr();
    ~Sanduhr();
    Sanduhr(const Sanduhr&) = delete;
    Sanduhr& operator=(const Sanduhr&) = delete;
};

// The normal pointer while it lives, for a message in the middle of a check.
class Sanduhrpause {
public:
    Sanduhrpause();
    ~Sanduhrpause();
    Sanduhrpause(const Sanduhrpause&) = delete;
    Sanduhrpause& operator=(const Sanduhrpause&) = delete;
};

} // namespace wellar
