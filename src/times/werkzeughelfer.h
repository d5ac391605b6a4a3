// Small helpers shared by the dialogs of the times tools.
#pragma once

#include "hinweis.h"
#include "recordfile.h"
#include "zeiten.h"

#include <functional>

namespace wellar::zeitwerkzeug {

// Runs `f`; a file or time error ends it with the standard message. False then.
inline bool mitFehlerbox(const std::function<void()>& f) {
    try {
        f();
        return true;
    } catch (const MeetIoError& e) {
        zeigeFehler(e.meldung());
    } catch (const ZeitFehler& e) {
        zeigeFehler(e.meldung());
    }
    return false;
}

} // namespace wellar::zeitwerkzeug
