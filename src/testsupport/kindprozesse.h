// Races between workstations in tests: the same work in several child processes
// that start together.
#pragma once

#include "mehrdateienvorgang.h"
#include "scriptedmessages.h"

#include <gtest/gtest.h>

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace wellar::test {

// Runs `body` (or `body(i)` for child i) in `n` child processes that start together
// and returns their exit codes; an exception in a child gives 99.
template <typename F>
std::vector<int> inKindprozessen(int n, F body) {
    int go[2];
    EXPECT_EQ(pipe(go), 0);
    std::vector<pid_t> kinder;
    for (int i = 0; i < n; ++i) {
        const pid_t pid = fork();
        if (pid == 0) {
            close(go[1]);
            char c;
            (void)!read(go[0], &c, 1); // returns when the parent closes the pipe
            int code = 99;
            try {
                if constexpr (std::is_invocable_v<F, int>) code = body(i);
                else code = body();
            } catch (...) {
            }
            _exit(code);
        }
        kinder.push_back(pid);
    }
    close(go[0]);
    close(go[1]);
    std::vector<int> codes;
    for (pid_t k : kinder) {
        int status = 0;
        waitpid(k, &status, 0);
        codes.push_back(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    }
    return codes;
}

// `runden` rounds of the same work in `n` child processes that start together, each
// round after `vorher()`: the number of rounds after which `stimmt()` is false. For
// work that one start already finishes (a file grown to a fixed length).
template <typename V, typename F, typename P>
int fehlrundenInKindprozessen(int runden, int n, V vorher, F body, P stimmt) {
    int fehl = 0;
    for (int r = 0; r < runden; ++r) {
        vorher();
        for (int code : inKindprozessen(n, body)) EXPECT_EQ(code, 0);
        if (!stimmt()) ++fehl;
    }
    return fehl;
}

// Another station in a child process: `arbeit` runs there with `haken` called before
// each step of an operation over several files (mehrdateienvorgang.h); a hook that
// ends the child with _exit(0) there is a kill at that step, one that waits holds the
// operation. The child ends with 1 after `arbeit`, with 2 after an exception.
inline pid_t starteStation(std::function<void(int schritt)> haken, const std::function<void()>& arbeit) {
    const pid_t pid = fork();
    if (pid == 0) {
        mehrdateienSchrittHaken() = std::move(haken);
        int code = 1;
        try {
            arbeit();
        } catch (...) {
            code = 2;
        }
        _exit(code);
    }
    return pid;
}

// A kill at step `k` (as starteStation's hook).
inline std::function<void(int)> killBeiSchritt(int k) {
    return [k](int schritt) {
        if (schritt == k) _exit(0);
    };
}

// The exit code of the station's child; -1 when it did not end by itself.
inline int warteAufStation(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Scripted answers, and another station (a child process) doing `station` while the
// first question is on screen, before it is answered. `station` returns the child's
// exit code, kept in `stationscode` (99 for an exception in the child).
class FrageWaehrendStation : public ScriptedMessages {
public:
    explicit FrageWaehrendStation(std::function<int()> station) : station_(std::move(station)) {}
    int zeige(const Meldung& m) override {
        if (station_) stationscode = inKindprozessen(1, std::exchange(station_, nullptr)).front();
        return ScriptedMessages::zeige(m);
    }
    int stationscode = -1;

private:
    std::function<int()> station_;
};

} // namespace wellar::test
