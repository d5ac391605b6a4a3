#include "oeffnungspruefungen.h"

#include "idpruefung.h"
#include "meldepruefungen.h"
#include "pruefzustand.h"
#include "staffelpruefungen.h"
#include "startanzahlpruefung.h"
#include "tempdateien.h"
#include "verknuepftetabellen.h"

#include "print/druckplanprofile.h"
#include "times/freiwasserzeiten.h"

namespace wellar {

DatenpruefungHooks PruefungenDerOeffnung(std::function<Pruefzustand()> zustand) {
    DatenpruefungHooks p;
    // A check that follows the window's switches reads them anew at each run.
    const auto mitZustand = [zustand](void (*pruefe)(Meet&, Pruefzustand&)) {
        return [zustand, pruefe](Meet& m) {
            Pruefzustand z = zustand ? zustand() : Pruefzustand{};
            pruefe(m, z);
        };
    };
    p.checkLinkedTableFiles = [](Meet& m, bool umleiten) { CheckLinkedTableFiles(m, umleiten); };
    p.pruefeStartanzahl = mitZustand([](Meet& m, Pruefzustand& z) { PruefeStartanzahl(m, z, false); });
    p.pruefeVereinsUndSchwimmerIDs = mitZustand([](Meet& m, Pruefzustand& z) { PruefeVereinsUndSchwimmerIDs(m, z); });
    p.checkPointsFactors = [](Meet& m) { CheckPointsFactors(m); };
    p.deleteTempFiles = [](Meet& m, bool anzeigen) { DeleteTempFiles(m, anzeigen); };
    p.checkRelayTeamNames = mitZustand([](Meet& m, Pruefzustand& z) { CheckRelayTeamNames(m, z, false); });
    p.checkDuplicateRelaySwimmers = mitZustand([](Meet& m, Pruefzustand& z) { CheckDuplicateRelaySwimmers(m, z, false); });
    p.fillMissingMedalProfiles = [](Meet& m) { FillMissingMedalProfiles(m); };
    p.checkRelayEntryKinds = [](Meet& m) { CheckRelayEntryKinds(m); };
    p.pruneStartNumberFile = [](Meet& m) { PruneStartNumberFile(m); };
    return p;
}

} // namespace wellar
