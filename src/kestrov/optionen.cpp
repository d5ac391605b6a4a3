#include "optionen.h"

#include <QtGlobal>

namespace wellar::kestrov {

bool keine16zu9(int breite, int hoehe) { return hoehe != qRound(double(breite) * 9.0 / 16.0); }

int anzeigeDauerMs(int dauerIndex) { return 5000 + 1000 * qBound(0, dauerIndex, 5); }

OptionenZustand wendeRegelnAn(Optionen& o, int fensterBreite, int fensterHoehe, bool hostLeer) {
    OptionenZustand z;
    if (hostLeer) o.internet = 0;
    const bool web = o.rolle == 1 && o.internet == 1;
    if (web && o.zeitanzeige == 1) o.zeitanzeige = 2;
    z.zwischenzeitenAktiv = !web;
    z.internetSichtbar = o.rolle == 1;
    z.wwwSichtbar = web;

    z.dauerAktiv = o.zeitanzeige == 1;
    if (!z.dauerAktiv) o.dauerIndex = 5;
    z.hinweisZeitanzeige = o.zeitanzeige > 0;
    if (o.zeitanzeige > 0) {
        z.warnung16zu9 = keine16zu9(fensterBreite, fensterHoehe);
        o.fenster = 0;
        z.fenster12Aktiv = false;
    }
    return z;
}

} // namespace wellar::kestrov
