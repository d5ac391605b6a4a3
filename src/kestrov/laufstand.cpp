#include "laufstand.h"

#include <algorithm>

namespace wellar::kestrov {

Lauf naechsterLauf(const Laufquelle& q, Lauf l) {
    if (l.lauf + 1 <= q.laeufe(l.wk)) return {l.wk, l.lauf + 1};
    // Whether the next event has any heat is not looked at.
    if (l.wk + 1 <= q.anzahlWk() && q.abschnitt(l.wk + 1) == q.abschnitt(l.wk)) return {l.wk + 1, 1};
    return {l.wk, 0};
}

void SetzeLaufBereithalten2(const Laufquelle& q, Laufstand& s) {
    if (s.bereithalten.lauf == 0) {
        s.bereithalten2 = {s.bereithalten.wk, 0};
        return;
    }
    s.bereithalten2 = naechsterLauf(q, s.bereithalten);
}

Laufstand startStand(const Laufquelle& q) {
    Laufstand s;
    SetzeLaufBereithalten2(q, s);
    return s;
}

bool schrittVor(const Laufquelle& q, Laufstand& s) {
    if (s.bereithalten.lauf == 0) return false;
    s.aktuell = s.bereithalten;
    s.bereithalten = naechsterLauf(q, s.aktuell);
    SetzeLaufBereithalten2(q, s);
    return true;
}

bool schrittZurueck(const Laufquelle& q, Laufstand& s) {
    if (s.aktuell.lauf == 0) return false;
    s.bereithalten2 = s.bereithalten;
    s.bereithalten = s.aktuell;
    const Lauf a = s.aktuell;
    if (a.lauf - 1 >= 1) {
        s.aktuell = {a.wk, a.lauf - 1};
    } else if (a.wk - 1 >= 1) {
        // Sections are not looked at; an event without heats leaves no current heat.
        s.aktuell = {a.wk - 1, q.laeufe(a.wk - 1)};
    } else {
        s.aktuell = {1, 0};
        s.bereithalten = {1, 1};
    }
    return true;
}

void naechsterWk(const Laufquelle& q, Laufstand& s) {
    s.aktuell = {s.aktuell.wk + 1, 0};
    if (s.bereithalten.wk + 1 <= q.anzahlWk()) s.bereithalten = {s.bereithalten.wk + 1, 1};
    SetzeLaufBereithalten2(q, s);
}

void vorigerWk(const Laufquelle& q, Laufstand& s) {
    s.aktuell = {std::max(1, s.aktuell.wk - 1), 0};
    s.bereithalten = {std::max(1, s.bereithalten.wk - 1), 1};
    SetzeLaufBereithalten2(q, s);
}

} // namespace wellar::kestrov
