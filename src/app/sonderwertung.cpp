#include "sonderwertung.h"
#include "satzrueckschrieb.h"
#include "satzbenennung.h"
#include "opening/meldepruefungen.h"

#include "hinweis.h"
#include "recordfile.h"
#include "wktitel.h"
#include "zeiten.h"

namespace wellar {

int ToggleSpecialScoring(const Meet& meet, bool einschalten) {
    const Zeitform form = meet.zeitform();
    const bool freiwasser = form == Zeitform::Stunden;
    const QString null = freiwasser ? FormatTimeForStorage(QStringLiteral(" 0:00:00,00"), form) : QStringLiteral(" 0:00,00");
    const int n = meet.anzahlWettkaempfe();
    int geaendert = 0;
    QStringList abgewiesen;
    for (int e = 1; e <= n; ++e) {
        const auto datei = meet.eventFile<Meldesatz>(wkdateien::Meldung, e);
        if (!datei.exists()) continue;
        const std::vector<Meldesatz> alle = datei.readAll();
        bool wk = false;
        for (size_t j = 1; j < alle.size(); ++j) {
            Meldesatz m = alle[j];
            const double rang = double(m.RanglistenZeitReal);
            if (rang <= 0.005 || char(m.Status) != (einschalten ? 'D' : 'A')) continue;
            // Only what the special scoring made goes back: a swum entry with a final
            // time of its own keeps it.
            if (!einschalten && !durchSonderwertungGewertet(m, form)) continue;
            if (einschalten) {
                m.Endzeit.set(sonderwertungsEndzeit(rang, form));
                m.Status = 'A';
            } else {
                m.Endzeit.set(null);
                m.Status = 'D';
            }
            // Over the entry as read: one another station changed there meanwhile keeps its change.
            Meldesatz gelesen = alle[j];
            if (schreibeUeberGelesenes(datei, qint64(j), gelesen, m, aufbauMeldesatz()) == Rueckschrieb::Abgewiesen) {
                abgewiesen << benenneMeldung(meet, e, alle[j]);
                continue;
            }
            wk = true;
            ++geaendert;
        }
        // The results changed: the protocol is out of date until it is sorted again.
        if (wk) setzeProtokollSperre(meet, e, 1);
    }
    if (!abgewiesen.isEmpty())
        zeigeFehler(textSatzInzwischenGeaendert(QStringLiteral("Nicht umgestellt:\n") + abgewiesen.join(u'\n')));
    return geaendert;
}

} // namespace wellar
