// The rows of the stored-heat view: places in order (ties in consecutive rows,
// disqualified lanes after them), split headers by distance, and the time typed
// into the inline editor.
#pragma once

#include "laufspeicher.h"

#include <QString>
#include <QStringList>
#include <QList>

namespace wellar::dovrak {

struct LaufZeile {
    QString platz;         // "1." or "DQ"
    int bahn = 0;
    QString endzeit;       // MsToTimeText of the last lap
    QStringList zwischen;  // laps 1 .. laps - 1
};

// Split headers "50 M" ... for laps 1 .. laps - 1 of `strecke` metres.
QStringList zwischenKoepfe(int strecke, int runden);
// Rows 1 .. lanes in use; an empty row where no lane lands.
QList<LaufZeile> laufZeilen(const LaufzeitenSatz& satz);
// Digits typed into the editor ("005432") as milliseconds (54320); -1 when they are no time.
int editorZeitMs(const QString& ziffern);

} // namespace wellar::dovrak
