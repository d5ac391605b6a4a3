#include "dateizugriff.h"

#include <QCoreApplication>
#include <QMutex>
#include <QThread>

#include <atomic>

namespace wellar::dovrak {

namespace {
std::atomic<int> g_wiederholMs{3000};
QMutex g_mutex;
std::function<void(int)> g_warte;
} // namespace

int wiederholZeitMs() { return g_wiederholMs.load(); }
void setzeWiederholZeitMs(int ms) { g_wiederholMs.store(ms); }

void setzeWarteFunktion(std::function<void(int ms)> w) {
    QMutexLocker lock(&g_mutex);
    g_warte = std::move(w);
}

void warte(int ms) {
    std::function<void(int)> w;
    {
        QMutexLocker lock(&g_mutex);
        w = g_warte;
    }
    // Export threads must not run the window's event loop.
    const bool fensterThread = QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
    if (w && fensterThread)
        w(ms);
    else
        QThread::msleep(ulong(ms));
}

} // namespace wellar::dovrak
