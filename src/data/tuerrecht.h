// The doors' own Schreibrecht. Only src/data includes this header: the write-back door,
// the record-lock helpers and satzvergabe write records of files that other stations
// change, each under the file's lock and only as their contracts say; the sources of
// schreibrecht.h and sperren.h hand one out on their proof. Code above src/data gets
// its right from those, never from here.
#pragma once

#include "recordfile.h"

namespace wellar {

struct Schreibrechtquelle {
    static Schreibrecht tuer() { return Schreibrecht(); }
};

} // namespace wellar
