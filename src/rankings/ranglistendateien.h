// The file outputs of a computed ranking: the tab-separated text file, the HTML
// page and the merge data file (certificates, medal labels, finalists and entry
// times in Export/RangEndl.txt, the club standing in Export/RangVereine.txt).
//
// Every file goes through one ExportDatei: the lines are written beside the target,
// which is replaced only when the whole file was written. A failed write is shown
// as an error and reported as such, never as success.
#pragma once

#include "ranglistenschreiber.h"

namespace wellar {

// ExportiereRanglisteTXT: character set by `zeichensatz` ('A', '4', '8').
Dateiergebnis ExportiereRanglisteTXT(const RanglistenDateiAuftrag& a);
// ExportiereRanglisteHTML.
Dateiergebnis ExportiereRanglisteHTML(const RanglistenDateiAuftrag& a);
// SchreibeRanglistUrkunden: the header, then the records of one pass, or of one
// pass per chosen club with `nachVereinen`.
Dateiergebnis SchreibeRanglistUrkunden(const RanglistenDateiAuftrag& a);

// The lines of the merge data file as they go into the file (not yet converted by
// the character set); what SchreibeRanglistUrkunden writes.
QStringList mergeDateiZeilen(const RanglistenDateiAuftrag& a, bool* mind1Datensatz);

} // namespace wellar
