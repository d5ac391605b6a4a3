// A pseudo-terminal pair standing in for a serial cable: the program opens the
// slave with QSerialPort, the test plays the console on the master.
#pragma once

#include "warten.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>
#include <QThread>

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <functional>

namespace wellar::dovrak::test {

class PseudoTerminal {
public:
    PseudoTerminal() {
        char name[256] = {};
        if (openpty(&master_, &slave_, name, nullptr, nullptr) != 0) return;
        termios t{};
        tcgetattr(slave_, &t);
        cfmakeraw(&t);
        tcsetattr(slave_, TCSANOW, &t);
        fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
        slaveName_ = QString::fromLocal8Bit(name);
    }
    ~PseudoTerminal() {
        if (slave_ >= 0) ::close(slave_);
        if (master_ >= 0) ::close(master_);
    }
    bool ok() const { return master_ >= 0; }
    int master() const { return master_; }
    QString slave() const { return slaveName_; }
    void schreibe(const QByteArray& b) const {
        qsizetype n = 0;
        while (n < b.size()) {
            const ssize_t r = ::write(master_, b.constData() + n, size_t(b.size() - n));
            if (r > 0) n += r;
        }
    }
    // What the program sent so far.
    QByteArray lies() const {
        QByteArray out;
        char buf[512];
        for (;;) {
            const ssize_t r = ::read(master_, buf, sizeof buf);
            if (r <= 0) break;
            out.append(buf, r);
        }
        return out;
    }

    // Everything the program sent since the last leere().
    QByteArray puffer() {
        gesendet_ += lies();
        return gesendet_;
    }
    void leere() {
        puffer();
        gesendet_.clear();
    }

private:
    QByteArray gesendet_;
    int master_ = -1, slave_ = -1;
    QString slaveName_;
};

// Runs the event loop until `fertig` holds or `ms` pass (by default far longer than
// a loaded machine needs; a shorter `ms` is a pause that lets the time pass).
inline bool warteBis(const std::function<bool()>& fertig, int ms = wellar::test::kWartefristMs) {
    QElapsedTimer uhr;
    uhr.start();
    while (!fertig()) {
        if (uhr.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

} // namespace wellar::dovrak::test
