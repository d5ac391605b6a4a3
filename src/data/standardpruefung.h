// What the "OK" of the request to check the standard settings opens.
#pragma once

#include <functional>

namespace wellar {

// The settings dialog, installed by the main program: the request to check the
// settings comes back at every loading until they are saved once, so its "OK" leads
// there. Not called for the dialog's own loading (`OhneBild`) nor while it is
// already running. Empty: nothing is opened.
void setzeStandardPruefungOeffnen(std::function<void()> oeffnen);

} // namespace wellar
