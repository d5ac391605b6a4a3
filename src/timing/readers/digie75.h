// Digi E75 Lane Timer: one tab-separated file per heat, W<event>L<heat>.TXT
// (W001L001.TXT, W012L00A.TXT for final A of event 12), a header line and one
// line per recorded time.
//
//   Lane \tName ... \tBib \tLap# \tLap Time \tPlace \tWave#
//   3    \tMeyer    \t12  \t2    \t00:01:23.45\t1 \t1
//
// Lines of "Stop" carry no time; Lap# numbers the times of a lane from 1.
#pragma once

#include "timing/autozeit.h"

#include <optional>
#include <vector>

namespace wellar {

struct Digizeile {
    int zeile = 0;
    int bahn = 0;     // internal lane after the double-occupancy choice
    int nummer = 0;   // Lap#
    QString zeit;     // 8 characters
};

// File name of a heat: event and heat item texts trimmed, cut to 8 and padded
// with '0' to 3 characters.
QString digiDateiname(const QString& wkText, const QString& laufText);

// "00:01:23.45" (blanks removed) -> " 1:23,45"; an hour turns into minutes (up to
// 99). Nothing when the text is no time of that form or longer than 99:59,99.
std::optional<QString> digiZeit(const QString& text);

// The data lines of a working copy (header first); throws Dateifehler when a lane,
// Lap# or time is none or a column is missing.
std::vector<Digizeile> ZerlegeDigiDatei(const Arbeitskopie& kopie, int doppelbelegung, const QString& datei);

// " Digi E75 Lane Timer": the heats of the range from the chosen folder.
class DigiE75Leser : public Zeitleser {
public:
    void uebernimm(Autozeitlauf& lauf) override;
};

} // namespace wellar
