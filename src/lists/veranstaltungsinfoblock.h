// The framed block of general meet information that the event order, the entry
// counts and the judges panel print under the page header of their first page:
// organiser, host with address, telephone, fax and e-mail, venue with address,
// pool length, lanes, water temperature, the meet's dates, the program version
// and the timing.
#pragma once

#include "bahnlaenge.h"
#include "records.h"

#include <QString>

#include <vector>

namespace wellar {

class Druckkit;
class Meet;

// "Handzeitnahme", "automatische Zeitmessung", "halbautomatische Zeitmessung" for
// the timing codes 0, 1, 2 (in the meet's language); empty for any other code.
QString ZeitmessungText(int code, bool englisch);
// The meet's dates: the date of event 1, and " - " and the date of the last event
// when they differ (yyyy-mm-dd with the ISO date setting); at most 30 characters.
// `wks` all records of WkTitel.Dat.
QString InfoDatumText(const Meet& meet, const std::vector<WkTitelSatz>& wks);
// A telephone, fax or e-mail field holds a value ("???" means none was given).
bool InfoAngegeben(const QString& wert);

// Prints the block from the kit's current line on (120 on a first page) and leaves
// the line 135 units below its frame. Reads VERANST.TIT, VERANST.OPT and
// WkTitel.Dat. The light background is sized for a block that starts at 120.
void PrintMeetInfoBlock(Druckkit& kit);

} // namespace wellar
