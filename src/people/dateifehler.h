// Slots of the dialogs run inside the event loop, where an exception must not pass:
// a file error there is shown as the standard message and the dialog stays open.
#pragma once

#include <functional>

namespace wellar {

// Runs `f`; a MeetIoError is shown as the standard error message. True when no error.
bool ohneDateifehler(const std::function<void()>& f);

} // namespace wellar
