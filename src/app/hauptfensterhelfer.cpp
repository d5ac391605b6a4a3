#include "hauptfensterhelfer.h"
#include "satzrueckschrieb.h"
#include "satzvergabe.h"

#include "meet.h"


namespace wellar {

std::vector<bool> benutzteSiegertitel(const Meet& meet) {
    std::vector<bool> benutzt(256, false);
    const std::vector<WkTitelSatz> wks = meet.wkTitelDatei().readAll();
    for (size_t n = 1; n < wks.size(); ++n)
        for (const WkWertung& w : wks[n].Wertung)
            if (w.KonservenNr >= 0) benutzt[w.SiegertitelNr] = true;
    return benutzt;
}

void ClearUnusedWinnerTitles(Meet& meet, const std::vector<bool>& vorher) {
    const auto sieger = meet.siegerDatei();
    if (!sieger.exists()) return;
    // Titles named by a category in use, read once for all titles.
    const std::vector<bool> benutzt = benutzteSiegertitel(meet);
    std::vector<Siegertitelsatz> titel = sieger.readAll();
    for (size_t i = 1; i < titel.size(); ++i) {
        const QString text = titel[i].text();
        if (text.isEmpty() || text == QStringLiteral(" ")) continue;
        if (i < benutzt.size() && benutzt[i]) continue;
        // Only what the set-up freed: a title no category named before is one the
        // user keeps for later.
        if (i >= vorher.size() || !vorher[i]) continue;
        // Emptied where it still holds the unused title: one another station wrote stays.
        Siegertitelsatz leer = titel[i];
        leer.len = 0;
        schreibeTextUeberGelesenen(sieger, qint64(i), text, leer);
    }
}

} // namespace wellar
