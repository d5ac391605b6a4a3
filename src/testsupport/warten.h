// Waiting in tests for what the test started. A loaded machine (test programs beside
// eight busy loops on eight cores) makes everything many times slower than a quiet
// one, so a wait has no limit that such a machine can reach:
// - a child process is waited for to its end, without a limit of its own (the test
//   entry's timeout ends one that hangs);
// - a state the event loop or another process brings about (a window shown, a file
//   written) is waited for up to kWartefristMs, which is hundreds of times what a quiet
//   machine needs, and a test that gives up says what never came.
#pragma once

#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>

namespace wellar::test {

inline constexpr int kWartefristMs = 120000;

// Waits for the end of `p`, however long it takes. False when it never started or
// ended by a crash.
inline bool wartetAufEnde(QProcess& p) {
    if (p.state() == QProcess::Starting) p.waitForStarted(-1);
    if (p.state() == QProcess::Running) p.waitForFinished(-1);
    return p.state() == QProcess::NotRunning && p.error() != QProcess::FailedToStart && p.exitStatus() == QProcess::NormalExit;
}

// Polls `bedingung` (without running the event loop: for what another process does)
// until it holds, up to kWartefristMs. True when it held.
template <typename F>
bool wartetBis(F bedingung) {
    const QDeadlineTimer frist(kWartefristMs);
    while (!bedingung()) {
        if (frist.hasExpired()) return bedingung();
        QThread::msleep(5);
    }
    return true;
}

} // namespace wellar::test
