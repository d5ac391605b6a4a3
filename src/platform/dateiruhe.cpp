#include "dateiruhe.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

namespace wellar {

bool WarteAufRuhendeDatei(const QString& pfad, int ruheMs, int hoechstensMs) {
    QElapsedTimer gesamt;
    gesamt.start();
    QFileInfo info(pfad);
    if (!info.exists()) return false;
    qint64 groesse = info.size();
    QDateTime zeit = info.lastModified();
    QElapsedTimer ruhe;
    ruhe.start();
    while (ruhe.elapsed() < ruheMs) {
        if (gesamt.elapsed() >= hoechstensMs) return false;
        QThread::msleep(50);
        info.refresh();
        if (!info.exists()) return false;
        if (info.size() != groesse || info.lastModified() != zeit) {
            groesse = info.size();
            zeit = info.lastModified();
            ruhe.restart();
        }
    }
    return true;
}

} // namespace wellar
