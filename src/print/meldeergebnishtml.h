// The start list of a range of events as one HTML page (in results mode the
// unofficial heat results), with optional links to the neighbouring events' pages,
// records and qualifying times, every heat with its estimated start time, and the
// withdrawn entries.
#pragma once

#include "meldeergebnis.h"

namespace wellar {

// Writes the page `datei` (replaced only when complete) and adds it to `ftpListe`.
// False when the page could not be written.
bool ExportMeldeergebnisHTML(Meet& meet, const MeldeergebnisOptionen& opt, Startuhr& uhr, const QString& datei,
                             QStringList& ftpListe);

// A page from this size on gets the size warning instead of the success note.
inline constexpr qint64 kHtmlGrosseSeite = 250000;

} // namespace wellar
