// The command "Wettkampf einrichten" of the main window.
#pragma once

#include "meet.h"

#include <functional>

class QWidget;

namespace wellar {

// Runs the event set-up under the exclusive meet lock: the per-event files are
// bound to 0 before and after, the set-up is shown again as long as it asks for
// it (Rueckgabe 4), then, when a printout is installed, the user is asked whether
// the event settings are printed ("Abbruch" goes back to the set-up). `unterSperre`
// runs next, still under the lock and with its right (the checks that write the
// meet's files). The
// lock is released on every way out, errors included. Returns false when the lock
// was refused: nothing ran. The main window runs its other checks afterwards.
// `vorDemEinrichten` runs under the lock before the set-up is shown.
bool OpenEventSetup(Meet& meet, QWidget* parent, const std::function<void(const Schreibrecht& recht)>& unterSperre = {},
                    const std::function<void()>& vorDemEinrichten = {});

// The printout of the event settings (dialog "Ausdruck" with its variant 'W'),
// installed by the printouts' subsystem; without it the question is not asked.
void setzeEinstellungsAusdruck(std::function<void(Meet&, QWidget*)> ausdruck);

} // namespace wellar
