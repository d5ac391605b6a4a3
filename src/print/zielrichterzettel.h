// The finish-judge slips ("Zielrichter-Formulare"): one small form per heat, four
// to a page, with event and heat, the judge's role and name and, along its left
// edge, the event title. The slips have a calibration of their own (KARIFORM.INI).
#pragma once

#include "druckauftrag.h"

#include <QString>

#include <array>
#include <functional>
#include <vector>

namespace wellar {

struct ZielrichterOptionen {
    int vonWk = 1;
    int bisWk = 1;
    int vonLauf = 1;        // first heat of the first event
    int bisLauf = 9999;     // last heat of the last event
    bool stapeln = false;   // order for cutting and stacking the pages
    bool umgekehrt = false; // the stacked order backwards
    bool namen = false;     // the judge's name on every slip
    bool obmann = false;    // "ZRO" instead of "ZR"
    bool wkTitel = true;    // the title along the left edge
};

// One slip. A filler slip has blank texts.
struct Zielrichterposten {
    QString wk;
    QString lauf;
    QString titel;
    bool operator==(const Zielrichterposten&) const = default;
};

struct Zielrichterzettel {
    std::vector<Zielrichterposten> alle;                    // event and heat order, fillers at the end
    std::array<std::vector<Zielrichterposten>, 4> position; // item p of each goes onto page p + 1
    int seiten() const { return int(position[0].size()); }
};

// The title of a slip: name, execution variant and gender, within 70 characters.
QString ZielrichterTitel(const WkTitelSatz& wk);

// BereiteZielrichterZettel: the slips of the range. `laeufeOhneLauf` is asked for
// the number of heats of an event without heats (its WkNrAlpha as shown).
Zielrichterzettel BereiteZielrichterZettel(const Meet& meet, const ZielrichterOptionen& o,
                                           const std::function<int(const QString&)>& laeufeOhneLauf);

struct Zettelergebnis {
    bool gedruckt = false;
    // The calibration was left without OK: nothing printed, the dialog stays open.
    bool AusgangSperre = false;
};

// DruckeZielrichterZettel: one set of pages for `name` (empty: no name) with the
// slips' calibration of `drucker`; `kalibrieren` shows the calibration dialog and
// is true after its OK.
Zettelergebnis DruckeZielrichterZettel(Druckauftraege& auftraege, const Zielrichterzettel& z,
                                       const ZielrichterOptionen& o, const QString& name,
                                       const QString& programmOrdner, const QString& drucker,
                                       const std::function<bool()>& kalibrieren);

} // namespace wellar
