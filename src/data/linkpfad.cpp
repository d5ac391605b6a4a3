#include "linkpfad.h"
#include "satzvergabe.h"
#include "texte.h"

namespace wellar {

bool schreibeLinkpfad(const Meet& meet, PStr<70> VeranstaltungOptSatz::*feld, const QString& gelesen, const QString& neu) {
    const QString alt = TrimBlanks(gelesen), text = TrimBlanks(neu);
    if (text == alt) return true;
    bool geschrieben = true;
    aendereSatz(meet.optDatei(), 0, [&](Satzaenderung<VeranstaltungOptSatz>& o) {
        const QString jetzt = TrimBlanks((o.jetzt().*feld).text());
        geschrieben = jetzt == alt || jetzt == text;
        if (geschrieben) o.feld(feld).setPadded(text.left(70));
    });
    return geschrieben;
}

} // namespace wellar
