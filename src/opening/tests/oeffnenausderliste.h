// The opening of a meet as the meet list starts it after a choice, with the checks the
// main program installs: for the tests of this folder that open a meet a station left
// behind, changed or damaged.
#pragma once

#include "oeffnungspruefungen.h"
#include "veranstaltungoeffnen.h"

namespace wellar::test {

// Closes `meet` and opens the meet in `ordner` as chosen in the meet list; true when the
// opening left it open.
inline bool oeffneAusDerListe(Meet& meet, const QString& ordner) {
    Hauptfensterwerte fenster;
    OeffnenHooks hooks;
    hooks.zeigeAuswahl = [ordner](Meet& m, bool) {
        m.setFolder(ordner);
        return MeetAuswahl{true, QString()};
    };
    hooks.pruefung = PruefungenDerOeffnung({});
    meet.close();
    OpenMeet(meet, fenster, hooks, false);
    return meet.isOpen();
}

} // namespace wellar::test
