// The federation's team result sheets 104 and 105 (layouts 105, 105 of 2014 and 105
// of 2020): which layout a programme uses, the discipline columns, the start rules
// and the header texts.
#pragma once

#include "meet.h"

#include <QString>

#include <vector>

namespace wellar::teams {

enum class BogenLayout { Keins, F104, F105, F105_2014, F105_2020 };

// The layout of a programme of `wkMax` events; `zwischenzeitenWk49`: the split
// entries of event 49 (14 marks the 2020 programme of 68 events).
BogenLayout bogenLayout(int wkMax, int zwischenzeitenWk49);

// One discipline column: heading and its y, the band and the y of the entries
// (printed right-aligned at position + 70).
struct BogenSpalte {
    QString kopf;
    int kopfY;
    int bandVon, bandBis;
    int position;
};
// The columns in order (column 1 first). The 800/1500 m heading of 104, 105 and
// 2014 follows the team's sex.
std::vector<BogenSpalte> bogenSpalten(BogenLayout l, bool frauen);

// Column number (from 1) of event e; 0 when the layout has none.
int BestimmeSpalte(BogenLayout l, int wkMax, int e);

// Start rules: most starts of one swimmer, most counted team starts in one column.
int maxStartsSchwimmer(int wkMax);
int maxTeamStartsSpalte(int wkMax);

// A club's stored points over every event of the team's sex (odd events women,
// even events men), the whole programme.
double vereinsPunkte(const Vereinssatz& verein, char mannschaftSex, int wkMax);

// Header texts.
QString datumstext104(const QString& datumErster, const QString& datumLetzter, bool iso, const QString& ort);
QString datumstext105(const QString& datumErster, const QString& datumLetzter, bool iso);
QString ortstext(const QString& ort, const QString& datumLetzter, bool iso);
// "(LSV 07)", or the three-letter nation code in parentheses.
QString verbandstext(const QString& verband);

inline const QString kRegelfehler =
    QStringLiteral("! ! !     Fehler: Startbeschränkungen wurden nicht beachtet     ! ! !");

} // namespace wellar::teams
