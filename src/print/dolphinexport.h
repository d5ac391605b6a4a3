// The event list Events.csv for a Colorado Dolphin version 5 installation: one line
// per event with number, title, heats and times per entry.
#pragma once

#include "meldeergebnis.h"

namespace wellar {

struct WkTitelSatz;

// The line of one event (without line end). A title holding a comma is quoted.
QString DolphinEventZeile(const WkTitelSatz& wk, int laeufe);
// Writes <ordner>/Events.csv (UTF-8 without BOM, CR LF) for every event of the meet.
bool ExportDolphinEvents(Meet& meet, const QString& ordner);

} // namespace wellar
