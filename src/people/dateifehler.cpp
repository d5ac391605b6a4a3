#include "dateifehler.h"

#include "hinweis.h"
#include "recordfile.h"

namespace wellar {

bool ohneDateifehler(const std::function<void()>& f) {
    try {
        f();
        return true;
    } catch (const MeetIoError& e) {
        zeigeFehler(e.meldung());
        return false;
    }
}

} // namespace wellar
