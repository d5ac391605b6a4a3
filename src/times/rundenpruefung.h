// The lap evenness check of a heat and the grid of the lap-time diagnosis: every
// lap from the second on is compared with the lap before it; a lap more than
// `Gleichmaessigkeit` percent faster or slower marks its lane. Without widgets.
#pragma once

#include "records.h"

#include <QStringList>

#include <array>
#include <utility>
#include <vector>

namespace wellar {

// The diagnosis grid: row titles (rows 1..), one header and one column of cells per
// swim. A cell reads "    <time>    (<lap>)".
struct Diagnosetabelle {
    QStringList titel;
    QStringList koepfe;
    std::vector<QStringList> spalten;
};

// Split part (before "(") and lap part (between the brackets) of a cell, without blanks.
QString diagnoseSplit(const QString& zelle);
QString diagnoseLap(const QString& zelle);
// Cells whose lap deviates from the lap of the row above: (column, row), both from 1.
// Rows of a relay member's first time are never judged.
std::vector<std::pair<int, int>> diagnoseMarken(const Diagnosetabelle& t, int gleichmaessigkeit);
// "zuweisen": cell (c, r) (from 1) takes the 8-character time; its lap and the lap
// of the row below follow.
void diagnoseZuweisen(Diagnosetabelle& t, int c, int r, const QString& zeit);
// Whether cell (c, r) may take the time: the times of a swim rise from its first split
// to its final time (cells without a time left out). A swim's column is one block; the
// diagnosis corrects individual swims only.
bool diagnoseZeitPasst(const Diagnosetabelle& t, int c, int r, const QString& zeit);

// One line of the heat's lane list as the check reads it.
struct RundenBahn {
    QString label;                    // "3", "2b"
    char status = ' ';
    std::array<QString, 30> zwischenzeiten;
    QString endzeit;
    std::vector<Staffelsatz> beine;   // relay: the lane's legs in order
};

struct Rundenergebnis {
    bool geprueft = false;          // false: no splits or 200/400 m Lagen
    QStringList abweichend;         // labels of deviating lanes
    QStringList fehlend;            // labels of lanes missing a split or final time
    std::vector<bool> fehltZeit;    // per lane: gets the "!!" mark
    Diagnosetabelle tabelle;        // one column per deviating lane
};

// The check over the first 20 lanes. Missing splits after the first are estimated
// from the lap before and never judged.
Rundenergebnis pruefeGleichmaessigkeit(const WkTitelSatz& wk, int gleichmaessigkeit, const std::vector<RundenBahn>& bahnen);

// Header of a lane column.
QString diagnoseKopf(const QString& label);

} // namespace wellar
