#include "dovrakordner.h"

#include "programmpfad.h"

#include <QMutex>

namespace wellar::dovrak {

namespace {
QMutex g_mutex;
QString g_ordner;
} // namespace

QString dovrakOrdner() {
    QMutexLocker lock(&g_mutex);
    if (g_ordner.isEmpty()) g_ordner = start::werkzeugOrdner(start::standardProgrammOrdner(), QStringLiteral("Dovrak"));
    return g_ordner;
}

void setzeDovrakOrdner(const QString& ordner) {
    QMutexLocker lock(&g_mutex);
    g_ordner = ordner;
}

} // namespace wellar::dovrak
