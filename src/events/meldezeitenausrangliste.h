// Entry times taken over from a ranking: the ranking writes Export/RangEndl.txt,
// the chosen events' entries of the ranked swimmers get their ranking times.
#pragma once

#include "meet.h"

#include <QHash>

#include <vector>

namespace wellar {

inline const QString kRangEndlTxt = QStringLiteral("Export/RangEndl.txt");

// What the ranking file holds for the takeover.
struct RanglistenZeiten {
    // Namen.DAT record -> stored entry time (8 characters); the first line of a
    // swimmer counts.
    QHash<int, QString> zeiten;
    int punkte = 0;        // lines with a points result (no time)
    int ungueltig = 0;     // lines whose record number or time cannot be used
};

// Reads the ranking lines (not the "K" category lines). Characters 2..9 give the
// Namen.DAT record, the text from character 11 up to the next ';' the result: a
// time when it holds ':', else points. Record numbers outside 1 .. last record
// of Namen.DAT are refused, so no line makes anything read past the file.
RanglistenZeiten leseRanglistenZeiten(const QByteArray& inhalt, int anzahlNamen, Zeitform form);

struct MeldezeitUebernahme {
    bool dateiGefunden = false;
    int geaendert = 0;     // entries that got a ranking time
    int punkte = 0;
    int ungueltig = 0;
};

// Sets the entry times of the chosen events from Export/RangEndl.txt, deletes
// the file once it was processed and reports how many entries got a time; a run
// in which no entry matched says so instead of reporting success.
MeldezeitUebernahme UebernehmeMeldezeitenAusRangliste(Meet& meet, const std::vector<int>& wettkaempfe);

} // namespace wellar
