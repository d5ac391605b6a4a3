// The club and name records under which results leave the meet: copies in memory,
// so no working file in the meet's TEMP folder can be left behind or shared by two
// workstations. In a disabled-sports meet the copies follow the chosen ID scheme.
#pragma once

#include "records.h"

#include <map>
#include <vector>

namespace wellar {

class Meet;

// Association of the club copies that carry swimmers without a national licence.
QString verbandAusserDsv();

struct Arbeitskopien {
    std::vector<Vereinssatz> vereine;  // index = record number (record 0 included)
    std::vector<Namensatz> namen;      // index = record number
    // Club record -> record of its copy "Deutschland außer DSV".
    std::map<int, int> ausserDsv;

    // Record of the club's copy outside the federation, made on first use.
    int HoleVereinAusserDSV(int verein);
};

// `lenexId`: the ID choice of the results export (0 "DSV, LEN, FINA", 1 "DBS",
// 2 "IPC") while it is shown, -1 when not; only then are swimmers of clubs with a
// bracketed association moved or given the chosen ID. The meet files stay as
// they are. Throws MeetIoError when a file cannot be read.
Arbeitskopien LegeArbeitskopienAn(const Meet& meet, int lenexId);

} // namespace wellar
