// A mixed meet for the tests of scoring groups: a mixed 100 m event scored in a
// women's group, a men's group and an open group of the years 2008 to 2010, and a
// mixed 4x50 m relay scored in a women's, a men's and an open group. Four swimmers
// of one club swim the individual event (the fastest is a man), the four of them
// one relay team. The results are in; the protocols are not sorted yet.
//
//   group                       rows in result order (by the rule)
//   event 1, 1 women's          Anna (2006), Berta (2009)
//   event 1, 2 men's            Dirk (2005), Emil (2009)
//   event 1, 3 open 2008-2010   Emil, Berta
//   event 2, 1 and 2            none: a mixed team is no women's or men's team
//   event 2, 3 open             the team
#pragma once

#include "meetbuilder.h"

#include <QStringList>

#include <vector>

namespace wellar::test {

struct GemischtesMeet {
    MeetBuilder b;
    int verein = 0;
    int alle = 0, jugend = 0;  // templates: all years; 2008-2010
    int wkEinzel = 0, wkStaffel = 0;
    int anna = 0, berta = 0, dirk = 0, emil = 0, team = 0;  // persons
    // Entries of the individual event in result order, and the relay team's entry.
    std::vector<int> einzel;
    int staffel = 0;

    GemischtesMeet();
    Meet& meet() { return b.meet(); }

    // The family names of event `wk`'s group `slot` the rule admits, in result order
    // (by final time); the team is named by its family name "1. Mannschaft".
    QStringList erwartet(int wk, int slot) const;
};

} // namespace wellar::test
