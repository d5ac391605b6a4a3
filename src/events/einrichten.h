// The command "Wettkampf einrichten" of the main window.
#pragma once

#include "meet.h"

#include <functional>

class QWidget;

namespace wellar {

// Runs the event set-up under the exclusive meet lock: the per-event files are
// bound to 0 before and after, the set-up is shown again as long as it asks for
// it (Rueckgabe 4), then the user is asked whether the event settings are printed
// ("Abbruch" goes back to the set-up). The lock is released on every way out,
// errors included. The main window runs its checks afterwards.
void OpenEventSetup(Meet& meet, QWidget* parent);

// The printout of the event settings (dialog "Ausdruck" with its variant 'W'),
// installed by the printouts' subsystem; without it "Ja" prints nothing.
void setzeEinstellungsAusdruck(std::function<void(Meet&, QWidget*)> ausdruck);

} // namespace wellar
