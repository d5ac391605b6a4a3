// The entry list as files: the semicolon data file of open-water meets (CSV), the
// tab-separated text file and the HTML page (one for the range, or one per event).
//
// Every file is written beside its target and renamed over it when complete; a
// failed write is reported and leaves the old file as it was.
#pragma once

#include "meldungslistenlauf.h"

#include <QStringList>

namespace wellar {

// The data file: "Startnummer;Name;Vorname;Jahrgang;Geschlecht;Verein;Strecke;". An
// existing file is asked about: "Nein" continues it without a header. Values that
// hold ';', '"' or a line break are quoted. True when written.
bool ExportMeldungslisteCSV(Meet& meet, const MlAusgabeOptionen& opt, MeldungslistenFragen& fragen,
                            const QString& datei);

// The text file (code page by opt.prZS). True when written; `melden` shows the note.
bool ExportMeldungslisteTXT(Meet& meet, const MlAusgabeOptionen& opt, MeldungslistenFragen& fragen,
                            const QString& datei, bool melden = true);

// The HTML page of opt.vonWk..bisWk; `melden` reports the size. The written file is
// appended to `ftpListe`. True when written.
bool ExportMeldungslisteHTML(Meet& meet, const MlAusgabeOptionen& opt, MeldungslistenFragen& fragen,
                             const QString& datei, bool melden, QStringList& ftpListe);

// The size report of a written page: note up to 249999 bytes, warning from 250000.
void MeldeMeldungslistenGroesse(qint64 bytes);

// An open-water text line "\tA\tR…\tZ" with its last field moved to field 2.
QString MoveStartNumberColumn(const QString& zeile);

} // namespace wellar
