// An action's changes of the disk, counted and cut: every step of its operations over
// several files (mehrdateienvorgang.h) and every change of a file through the record
// file layer (dateiaenderungen.h), in one count. A station killed before each of them
// shows whether a user action leaves the old or the new state whatever moment ends it,
// also where it writes its files one after another outside a note.
#pragma once

#include "dateiaenderungen.h"
#include "kindprozesse.h"
#include "mehrdateienvorgang.h"

#include <functional>
#include <memory>

namespace wellar::test {

// Calls `bei(n)` before the n-th change (from 1) this process makes from now on.
inline void zaehleAenderungen(std::function<void(int n)> bei) {
    auto n = std::make_shared<int>(0);
    auto jede = [n, bei = std::move(bei)] {
        ++*n;
        if (bei) bei(*n);
    };
    mehrdateienSchrittHaken() = [jede](int) { jede(); };
    dateiaenderungsHaken() = [jede](const Dateiaenderung&) { jede(); };
}

inline void zaehleKeineAenderungen() {
    mehrdateienSchrittHaken() = nullptr;
    dateiaenderungsHaken() = nullptr;
}

// How many changes `aktion` makes, run through once here.
inline int aenderungenVon(const std::function<void()>& aktion) {
    int n = 0;
    zaehleAenderungen([&](int k) { n = k; });
    aktion();
    zaehleKeineAenderungen();
    return n;
}

// `aktion` in another station (a child process) that is killed before its change `k`;
// the child's exit code: 0 killed, 1 ran through, 2 an exception.
inline int killeVorAenderung(int k, const std::function<void()>& aktion) {
    const pid_t pid = kindprozess();
    if (pid == 0) {
        zaehleAenderungen([k](int n) {
            if (n == k) _exit(0);
        });
        int code = 1;
        try {
            aktion();
        } catch (...) {
            code = 2;
        }
        _exit(code);
    }
    return warteAufStation(pid);
}

} // namespace wellar::test
