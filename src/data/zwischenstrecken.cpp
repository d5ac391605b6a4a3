#include "zwischenstrecken.h"

#include "recordfile.h"

namespace wellar {

int gesetzteStrecke(const Zwischenzeitensatz& z, int i, const QString& pfad, qint64 wk) {
    const int d = i >= 1 && i <= 31 ? int(z.Strecke[size_t(i - 1)]) : -1;
    if (d >= 0) return d;
    throw MeetIoError(pfad, QStringLiteral("Satz %1: die Zwischenzeiten-Strecken des Wettkampfs (lfd. WK-Nr. %1) sind nicht "
                                           "festgelegt.\nBitte im Dialog \"Wettkampf einrichten\" festlegen.")
                                .arg(wk));
}

} // namespace wellar
