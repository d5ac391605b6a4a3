#include "wertungsgruppen.h"

#include "meet.h"
#include "records.h"
#include "satzzugriff.h"
#include "wertungsgeschlecht.h"

namespace wellar {

std::vector<Wertungsgruppe> wertungsgruppen(const Meet& meet, const WkTitelSatz& wk) {
    std::vector<Wertungsgruppe> out;
    const Satzliste<Wertungskonservensatz> konserven(meet.wertungDatei());
    for (int k = 1; k <= kMaxWertungen; ++k) {
        const int nr = wk.wertung(k).KonservenNr;
        // A list to choose from: a template beyond the file offers nothing to choose.
        if (nr < 0 || !konserven.hat(nr)) continue;
        // A women's or men's group of a mixed event takes no relay team.
        if (!wertungNimmtGeschlecht(wk.wertung(k), 'S')) continue;
        const Wertungskonservensatz& t = konserven.saetze()[size_t(nr)];
        const QString alt = t.alt.text(), jung = t.jung.text();
        Wertungsgruppe g;
        g.slot = k;
        g.alleJahrgaenge = alt == QStringLiteral("u.ä.") && jung == QStringLiteral("u.j.");
        g.einzelwertung = t.Einzelwertung;
        g.jahrgang = alt == QStringLiteral("u.ä.") ? QStringLiteral("1900") : alt;
        if (!t.Serientitel) g.text = u' ' + t.Gruppentitel.text();
        else if (g.alleJahrgaenge) g.text = QStringLiteral(" alle Jahrgänge");
        else if (alt == QStringLiteral("u.ä.")) g.text = u' ' + jung + QStringLiteral(" u.ä.");
        else if (jung == QStringLiteral("u.j.")) g.text = u' ' + alt + QStringLiteral(" u.j.");
        else g.text = u' ' + alt + QStringLiteral(" - ") + jung;
        out.push_back(g);
    }
    return out;
}

} // namespace wellar
