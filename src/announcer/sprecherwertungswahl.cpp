// The overlap question of the ranking pages as the screen asks it: the dialog
// without cancel, until the user confirms a choice.
#include "sprecherrangliste.h"

#include "events/tjgueberschneidung.h"

#include <QApplication>

namespace wellar {

std::vector<bool> SprecherWertungenImDialog(const Ueberschneidung& u) {
    JgUeberschneidungEingabe e;
    e.titel = u.titel;
    e.wertungen = u.wertungen;
    e.Version = 'R';
    e.abbruchMoeglich = false;
    for (;;) {
        if (auto wahl = waehleWertungen(QApplication::activeWindow(), e)) return *wahl;
    }
}

} // namespace wellar
