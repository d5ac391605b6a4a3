#include "startuhr.h"

#include "fields.h"

#include <cmath>

namespace wellar {

namespace {

double zahl(const QString& t) {
    bool ok = false;
    const double v = t.trimmed().toDouble(&ok);
    return ok ? v : 0.0;
}

} // namespace

void Startuhr::normalisiere() {
    // The sums pass through the six-byte real of the stored times, so that a sum
    // of hundredths comes out as the stored plan has it.
    const double gesamt = double(Real48(stunden * 3600.0 + minuten * 60.0 + sekunden));
    stunden = int(std::trunc(gesamt / 3600.0));
    const double rest = double(Real48(gesamt - stunden * 3600.0));
    minuten = int(std::trunc(rest / 60.0));
    sekunden = rest - minuten * 60.0;
    while (stunden > 23) stunden -= 24;
}

void Startuhr::AddMinutesToStartClock(int m) {
    sekunden += m * 60.0;
    normalisiere();
}

void Startuhr::AdvanceStartClockByHeat(double langsamsteZeit, double pauseLauf) {
    sekunden += langsamsteZeit + pauseLauf;
    normalisiere();
}

void Startuhr::addiereSekunden(double s) {
    sekunden += s;
    normalisiere();
}

QString Startuhr::text() const {
    return QStringLiteral("%1:%2:%3")
        .arg(stunden, 2, 10, QLatin1Char(' '))
        .arg(minuten, 2, 10, QLatin1Char(' '))
        .arg(sekunden, 5, 'f', 2, QLatin1Char(' '));
}

Startuhr Startuhr::ausText(const QString& t) {
    Startuhr u;
    u.stunden = int(zahl(t.mid(0, 2)));
    u.minuten = int(zahl(t.mid(3, 2)));
    u.sekunden = zahl(t.mid(6, 5).replace(QLatin1Char(','), QLatin1Char('.')));
    return u;
}

Startuhr Startuhr::ausAnfang(const QString& hhmm) {
    Startuhr u;
    u.stunden = int(zahl(hhmm.mid(0, 2)));
    u.minuten = int(zahl(hhmm.mid(2, 2)));
    return u;
}

QString Startuhr::anzeige() const {
    return QStringLiteral("%1:%2").arg(stunden, 2, 10, QLatin1Char(' ')).arg(minuten, 2, 10, QLatin1Char('0'));
}

double StringzeitNachReal(const QString& zeit) {
    QString t = zeit;
    if (t.size() >= 6) t[5] = QLatin1Char('.');
    return zahl(t.mid(0, 2)) * 60.0 + zahl(t.mid(3, 5));
}

} // namespace wellar
