#include "hauptfensterhelfer.h"
#include "satzrueckschrieb.h"
#include "satzvergabe.h"

#include "meet.h"


namespace wellar {

void ClearUnusedWinnerTitles(Meet& meet) {
    const auto sieger = meet.siegerDatei();
    if (!sieger.exists()) return;
    const std::vector<WkTitelSatz> wks = meet.wkTitelDatei().readAll();
    std::vector<Siegertitelsatz> titel = sieger.readAll();
    // Titles named by a category in use, read once for all titles.
    std::vector<bool> benutzt(256, false);
    for (size_t n = 1; n < wks.size(); ++n)
        for (const WkWertung& w : wks[n].Wertung)
            if (w.KonservenNr >= 0) benutzt[w.SiegertitelNr] = true;
    for (size_t i = 1; i < titel.size(); ++i) {
        const QString text = titel[i].text();
        if (text.isEmpty() || text == QStringLiteral(" ")) continue;
        if (i < benutzt.size() && benutzt[i]) continue;
        // Emptied where it still holds the unused title: one another station wrote stays.
        Siegertitelsatz leer = titel[i];
        leer.len = 0;
        schreibeTextUeberGelesenen(sieger, qint64(i), text, leer);
    }
}

} // namespace wellar
