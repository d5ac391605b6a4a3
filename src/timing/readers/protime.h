// ProTime: the result file ProTime.$RT, one block per finished race. A heat line
// (holding "  Finish"; event in characters 7-9, heat in 16-18), a column line
// whose " Starter" ends the lane columns, then one data line per recorded time
// with a 9-character cell per lane, up to an empty line.
//
// The n-th data line of a block is the n-th time of every lane; the event's
// split count decides which split, final or relay leg it is. No `Strecke`.
#pragma once

#include "timing/autozeit.h"

#include <functional>
#include <vector>

namespace wellar {

inline const QString kProTimeErgebnisdatei = QStringLiteral("ProTime.$RT");

struct ProTimeBlock {
    int zeile = 0;                              // heat line
    int wk = 0, lauf = 0;
    QString listenzeile;                        // the choice list's line
    std::vector<std::vector<QString>> reihen;   // data lines: one cell per lane, empty = no time
};

// The race blocks of a working copy; throws Dateifehler when an event or heat
// number is none, the column line is missing or a cell is no time.
std::vector<ProTimeBlock> ZerlegeProTime(const Arbeitskopie& kopie, const QString& datei);

// The choice of a race block in "Auswahl des ProTime-Datensatzes": the list lines
// and the text above them; the chosen line, -1 on cancel. Installed by the
// takeover dialog; tests set their own.
using ProTimeDatensatzWahl = std::function<int(const QStringList& zeilen, const QString& hinweis)>;
ProTimeDatensatzWahl& proTimeDatensatzWahl();

// " ProTime": ProTime.$RT of the chosen folder.
class ProTimeLeser : public Zeitleser {
public:
    void uebernimm(Autozeitlauf& lauf) override;
};

} // namespace wellar
