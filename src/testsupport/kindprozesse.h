// Races between workstations in tests: the same work in several child processes
// that start together.
#pragma once

#include "mehrdateienvorgang.h"
#include "satzvergabe.h"
#include "vorgangsblick.h"
#include "scriptedmessages.h"
#include "testwiederholung.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace wellar::test {

// A child process shares its parent's connection to a display, and every lock another
// thread of the parent held at the fork: the connection's reader thread holds one
// whenever an event of another program comes in. A station in a child that lets
// events run or shows a wait cursor would wait for that lock forever, or write into
// the parent's connection. So a test that starts stations runs in a process without
// a display: where this one has a display, the test is run again, whole, in a
// process of its own on the offscreen platform, and ends here with that run's result.
inline void ohneAnzeigeverbindung() {
    const QString plattform = QGuiApplication::platformName();
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()) || plattform.isEmpty() ||
        plattform == QLatin1String("offscreen") || plattform == QLatin1String("minimal"))
        return;
    QProcessEnvironment offscreen;
    offscreen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    testAnderswo(QStringLiteral("Stationen in Kindprozessen ohne Anzeigeverbindung"), offscreen);
}

// A child process for another station (fork), in a test without a display connection.
inline pid_t kindprozess() {
    ohneAnzeigeverbindung();
    return fork();
}

// Runs `body` (or `body(i)` for child i) in `n` child processes that start together
// and returns their exit codes; an exception in a child gives 99.
template <typename F>
std::vector<int> inKindprozessen(int n, F body) {
    ohneAnzeigeverbindung();
    int go[2];
    EXPECT_EQ(pipe(go), 0);
    std::vector<pid_t> kinder;
    for (int i = 0; i < n; ++i) {
        const pid_t pid = kindprozess();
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
    const pid_t pid = kindprozess();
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

// The steps of `vorgang` (an operation over several files), run through once here.
inline int schritteVon(const std::function<void()>& vorgang) {
    int schritte = 0;
    mehrdateienSchrittHaken() = [&](int k) { schritte = k; };
    vorgang();
    mehrdateienSchrittHaken() = nullptr;
    return schritte;
}

// How two stations met: the exit codes of the operation's station (starteStation) and
// of the other (-1 where it did not end by itself), and whether the other waited for
// a record lock the operation held.
struct Begegnung {
    int vorgang = -1;
    int andere = -1;
    bool gewartet = false;
};

// One station runs `vorgang` and is held before its step `schritt`; meanwhile another
// station (a child process) does `andere` (its exit code; 99 for an exception) until it
// ends or waits for the record lock of one of `dateien` or for the operation itself
// (vorgangsblick.h); then the operation goes on, and both are waited for.
inline Begegnung begegneBeiSchritt(int schritt, const std::function<void()>& vorgang, const std::function<int()>& andere,
                                  const std::vector<RawRecordFile>& dateien) {
    ohneAnzeigeverbindung();
    Begegnung b;
    int hin[2], her[2];
    if (pipe(hin) != 0 || pipe(her) != 0) {
        ADD_FAILURE() << "no pipe";
        return b;
    }
    const pid_t pid = starteStation(
        [&](int k) {
            if (k != schritt) return;
            char c = 0;
            (void)!write(her[1], &c, 1);
            (void)!read(hin[0], &c, 1); // held until the other station has saved or waits
        },
        vorgang);
    // Only the station keeps these ends: one that ends before the step is seen so.
    close(her[1]);
    close(hin[0]);
    char c = 0;
    const bool gehalten = read(her[0], &c, 1) == 1;
    EXPECT_TRUE(gehalten) << "the operation never reached step " << schritt;
    int status = 0;
    bool fertig = true;
    if (gehalten) {
        const pid_t station = kindprozess();
        if (station == 0) {
            int code = 99;
            try {
                code = andere();
            } catch (...) {
            }
            _exit(code);
        }
        QElapsedTimer uhr;
        uhr.start();
        const auto wartet = [&] {
            for (const RawRecordFile& d : dateien)
                if (stationWartetAufSatzsperre(d) || stationWartetAufVorgang(QFileInfo(d.diskPath()).absolutePath()))
                    return true;
            return false;
        };
        while (!(fertig = waitpid(station, &status, WNOHANG) == station) && !wartet() && uhr.elapsed() < 30000)
            QThread::msleep(1);
        EXPECT_TRUE(fertig || uhr.elapsed() < 30000) << "the other station neither ended nor waited";
        b.gewartet = !fertig;
        (void)!write(hin[1], &c, 1);
        if (!fertig) waitpid(station, &status, 0);
        b.andere = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    close(hin[1]);
    close(her[0]);
    b.vorgang = warteAufStation(pid);
    return b;
}

// Another station (a child process) holds the record lock of `datei` while this one
// runs `lauf`: once this station waits for the lock, the other does `arbeit` under it
// and lets go. What this station read before it asked for the lock is then what the
// other changed before its write. The child's exit code: 0 done, 3 when nobody waited
// for the lock within 30 seconds (`arbeit` done all the same), 99 an exception.
inline int aendertWaehrendGewartet(const RawRecordFile& datei, const std::function<void()>& arbeit,
                                   const std::function<void()>& lauf) {
    ohneAnzeigeverbindung();
    int gehalten[2];
    if (pipe(gehalten) != 0) {
        ADD_FAILURE() << "no pipe";
        return -1;
    }
    const pid_t pid = kindprozess();
    if (pid == 0) {
        close(gehalten[0]);
        int code = 99;
        try {
            const Satzsperre sperre(datei);
            char c = 0;
            (void)!write(gehalten[1], &c, 1);
            QElapsedTimer uhr;
            uhr.start();
            while (!stationWartetAufSatzsperre(datei) && uhr.elapsed() < 30000) QThread::msleep(1);
            code = stationWartetAufSatzsperre(datei) ? 0 : 3;
            arbeit();
        } catch (...) {
            code = 99;
        }
        _exit(code);
    }
    close(gehalten[1]);
    char c = 0;
    EXPECT_EQ(read(gehalten[0], &c, 1), 1) << "the other station never held the lock";
    close(gehalten[0]);
    lauf();
    return warteAufStation(pid);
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
