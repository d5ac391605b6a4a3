#include "meldezahllauf.h"

#include "people/aktivendaten.h"
#include "vereinsdateiname.h"
#include "begriffe.h"
#include "exportdatei.h"
#include "hinweis.h"
#include "htmlrahmen.h"
#include "paths.h"
#include "personen.h"
#include "standard.h"
#include "texte.h"
#include "verbandscode.h"
#include "wktitel.h"

namespace wellar::meldezahl {

namespace {

bool hatStaffeln(const Meet& meet) {
    const auto d = meet.wkTitelDatei();
    if (!d.exists()) return false;
    const auto alle = d.readAll();
    for (size_t i = 1; i < alle.size(); ++i)
        if (int(alle[i].Staffelteilnehmer) > 0) return true;
    return false;
}

} // namespace

Lauf::Lauf(const Meet& m, const MeldezahlAusgabe& aus) : meet(m), a(aus) {
    titel = meet.titelSatz();
    englisch = titel.AusdruckInEnglisch;
    d = HasDiverseSwimmers(meet);
    r = hatStaffeln(meet);
    zeilen = MeldezahlenSammeln(meet, a.daten);
}

QString vereinsName(const Lauf& l, const MeldezahlZeile& z) {
    QString n = TrimBlanks(z.Anzeigename);
    if (l.a.daten.CheckSGSchluessel) n += u' ' + TrimBlanks(z.SGSchluessel);
    return n;
}

void bemerkungen(const MeldezahlZeile& z, const std::function<void(const QString&)>& schreibe) {
    for (const QString& b : z.Bemerkung)
        if (b > QLatin1String(" ")) schreibe(TrimBlanks(b));
}

int spaltenJeAbschnitt(const Lauf& l) {
    return 2 + (l.r ? 1 : 0) + (l.a.CheckAktive ? 1 + (l.d ? 1 : 0) : 0) + (l.a.CheckMeldungen ? 1 + (l.d ? 1 : 0) : 0) +
           (l.a.daten.CheckKampfrichter ? 1 : 0);
}
} // namespace wellar::meldezahl
