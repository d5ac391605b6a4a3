// Colorado DOLPHIN version 4: the result file Times.TXT of its software, one item
// per line, and the race it names last for the automatic mode.
//
//   Event: 3
//   Heat: 2
//   4
//   Split # 1  00:31.45  00:31.50
//
// A split line holds the time number and two watches: time A of the lane and
// time B of the lane 10 higher (with double occupancy: the a and b swimmer).
// "  --:--.--" is a watch without time.
#pragma once

#include "timing/autozeit.h"

#include <optional>
#include <vector>

namespace wellar {

inline const QString kDolphinZeitdatei = QStringLiteral("Times.TXT");
inline const QString kKeineZeitDolphin = QStringLiteral("  --:--.--");

// One split line with the state the lines before it set.
struct Dolphin4Zeile {
    int zeile = 0;
    int wk = 0, lauf = 0, bahn = 0, nummer = 0;
    QString zeitA, zeitB;  // 8-character times; empty = no time
};

// A 10-character watch column -> time text; empty for a watch without time or an
// empty column. `fuell` pads short texts (' ' for time A, '0' for time B). Nothing
// when the column holds something that is no time.
std::optional<QString> dolphin4Zeit(const QString& spalte, QChar fuell);

// Every split line of the working copy; throws Dateifehler naming the line when a
// number or a time is none.
std::vector<Dolphin4Zeile> ZerlegeDolphin4(const Arbeitskopie& kopie, const QString& datei);

// Check and import of one event and heat range from a read file. False when the
// user stopped at the error list (after the abort note).
bool UebernimmDolphin4(Autozeitlauf& lauf, const std::vector<Dolphin4Zeile>& zeilen);

// The race named last in Times.TXT: the last lines beginning with "EVENT:" and
// "HEAT:" in any case; the numbers as written after the tag.
struct Dolphin4Rennen {
    QString wkText, laufText;
    int wk = 0, lauf = 0;
};
// Nothing (after the message) when a tag is missing or not followed by a number.
std::optional<Dolphin4Rennen> LetztesDolphinRennen(const Arbeitskopie& kopie);

// " Colorado DOLPHIN   (Vers. 4)": Times.TXT of the chosen folder.
class Dolphin4Leser : public Zeitleser {
public:
    void uebernimm(Autozeitlauf& lauf) override;
};

} // namespace wellar
