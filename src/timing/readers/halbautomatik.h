// The semi-automatic module: Times.TXT in fixed columns, one line per event,
// heat and time number with the times of eight lanes.
//
//   columns 1-7 event, 8-14 heat, 15-19 time number, lane k at 11k + 10 to 11k + 17
//
// " WK  " starts the heading line and "-----" a rule line; " 0:00,00" is no time.
#pragma once

#include "timing/autozeit.h"

#include <array>
#include <vector>

namespace wellar {

struct Halbautomatikzeile {
    int zeile = 0;
    int wk = 0;            // running event number (-1 when the meet has no such event)
    int lauf = 0, nummer = 0;
    std::array<QString, 8> zeiten;  // lane 1..8 at 0..7; empty = no time
};

// The time lines of the target event `wk`; lines of other events are left
// unread. Throws Dateifehler when a heat or time number, or a lane column, is
// not what the module writes.
std::vector<Halbautomatikzeile> ZerlegeHalbautomatik(Meet& meet, const Arbeitskopie& kopie, int wk,
                                                     const QString& datei);

// " ZUV Halbautomatik": Times.TXT of the chosen folder.
class HalbautomatikLeser : public Zeitleser {
public:
    void uebernimm(Autozeitlauf& lauf) override;
};

} // namespace wellar
