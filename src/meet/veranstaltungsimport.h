// Importing another meet of the data folder into the current one: its clubs (through
// the club dialog), its swimmers and its entries with their texts and relay members,
// each source event into the event of the current meet the event map names.
//
// The three maps (events, clubs, names) live in memory. Every table limit is checked
// before anything is written; each file is read once and appends go out in one write
// per file.
#pragma once

#include "wkzuordnung.h"

#include <QString>

#include <functional>
#include <optional>

namespace wellar {
class Meet;
}

namespace wellar::meet {

inline constexpr int kImportMaxVereine = 1000;
inline constexpr int kImportMaxNamen = 5000;

// The club of the current meet that takes a source club.
struct ImportVereinsziel {
    int verein = 0;
    // Partner, address, phone and club ID are taken from the source club.
    bool ueberschreiben = false;
};

struct VeranstaltungsImportFragen {
    // The club dialog in import mode for one source club; nullopt when cancelled.
    std::function<std::optional<ImportVereinsziel>(const Vereinssatz& quelle)> verein;
    // The event matching dialog (all events unassigned); true when closed with OK.
    std::function<bool(WkZuordnung&)> wkZuordnung;
    // Runs between reading a target event's entries and legs and writing them (may be
    // empty; tests put another station's write there).
    std::function<void(int zielWk)> nachDemLesen;
};

enum class ImportAusgang {
    Importiert,
    WkFolgeFalsch,   // event lists differ and were not matched: nothing written
    ZuGross,         // a table limit of the source: nothing written
    Abgebrochen,     // club dialog cancelled or the meet full: clubs written so far stay
};

// The event map of `quelle` to `ziel`: the identity when both lists agree, else the
// matching dialog. nullopt when the lists cannot be matched (different numbers of
// events, no events, dialog cancelled).
std::optional<WkZuordnung> PruefeWkFolge(const Meet& ziel, const Meet& quelle, const VeranstaltungsImportFragen& fragen);

// The whole import with its messages. File errors throw MeetIoError.
ImportAusgang ImportiereVeranstaltung(const Schreibrecht& recht, Meet& ziel, const Meet& quelle, const VeranstaltungsImportFragen& fragen);

} // namespace wellar::meet
