// Access to the shared meet files from Dovrak: another workstation may hold a file
// for a moment, so a failing access is retried for a few seconds before the
// error goes to the caller.
#pragma once

#include "recordfile.h"

#include <QString>

#include <functional>

namespace wellar::dovrak {

// How long a failing access is retried (milliseconds); tests shorten it.
int wiederholZeitMs();
void setzeWiederholZeitMs(int ms);
// How the caller waits between two tries; the window installs a wait that keeps
// processing its events. Default: the thread sleeps.
void setzeWarteFunktion(std::function<void(int ms)> warte);
void warte(int ms);

// Runs `zugriff` until it no longer throws MeetIoError or the time is used up;
// then the last error is thrown.
template <typename F>
auto mitWiederholung(F&& zugriff) -> decltype(zugriff()) {
    const int gesamt = wiederholZeitMs();
    int gewartet = 0;
    for (;;) {
        try {
            return zugriff();
        } catch (const MeetIoError&) {
            if (gewartet >= gesamt) throw;
        }
        const int schritt = 100;
        warte(schritt);
        gewartet += schritt;
    }
}

// A meet file ("Meldung.007", "DOVRAK/WK007.col") in the meet folder.
template <typename R>
RecordFile<R> meetDatei(const QString& meet, const QString& name) {
    return RecordFile<R>(joinPath(meet, name));
}

} // namespace wellar::dovrak
