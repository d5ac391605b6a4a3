// The print plan stations of the several-stations test: each deletes and re-adds its
// own print plans, choosing them from a list it loaded before, while the other plan
// station's deletions renumber the file. Kept apart from the other stations.
#pragma once

#include <QString>
#include <QStringList>

namespace wellar::mehrplatz {

// Station `nr` on the meet `meetName` of data folder `daten`, `ops` rounds; its log
// lines ("DP + name", "DP - name") are appended to `zeilen`. 0 when all went well.
int druckplanStation(const QString& daten, const QString& meetName, int nr, int ops, QStringList& zeilen);

// Afterwards (gtest checks): every plan a station added and did not delete is in
// Druckplanung.dat exactly once, no deleted one is, and record n has SatzNr n. `logs`:
// the log files of the plan stations.
void pruefeDruckplaene(const QString& daten, const QString& meetName, const QStringList& logs);

} // namespace wellar::mehrplatz
