// Colorado DOLPHIN version 5: one XML file per race,
// <ID>_Event_<event>_Heat_<heat>_Race_<race>_<rest>.xml, read in document order:
// EventNumber, HeatNumber and LaneNumber set the place, each Split counts the
// time number of the lane, TimerA and TimerB carry the watches' times ("45.67").
#pragma once

#include "timing/autozeit.h"

#include <optional>
#include <vector>

namespace wellar {

struct Dolphin5Marke {
    enum Art { Wettkampf, Lauf, Bahn, Split, TimerA, TimerB } art = Split;
    int zeile = 0;
    QString text;  // event text, or the time (empty = no time)
    int zahl = 0;  // heat or lane
};

// The file mask of a heat: session number with '0' to three places.
QString dolphin5Maske(int veranID, const QString& wkText, int lauf);

// Of the names of a mask, the one with the highest race number that is followed
// by '_'; empty when none is.
QString dolphin5Rennen(const QStringList& namen);

// "45.67" -> " 0:45,67", "1:02.34" and "01:02.34" -> " 1:02,34"; empty for an
// empty value; nothing when the value is no time of these forms (seconds below 60).
std::optional<QString> dolphin5Zeit(const QString& wert);

// The elements that matter, in document order; throws Dateifehler on an XML
// error, a heat or lane that is no number or a timer that is no time.
std::vector<Dolphin5Marke> ZerlegeDolphin5(const QByteArray& xml, const QString& datei);

// " Colorado DOLPHIN   (Vers. 5)": each heat of the range from its own race file.
class Dolphin5Leser : public Zeitleser {
public:
    void uebernimm(Autozeitlauf& lauf) override;
};

} // namespace wellar
