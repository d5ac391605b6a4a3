// A small meet for the upload tests, built with the meet builder:
//   event 1 " 100 m Freistil", 4 lanes, 1 split, two heats:
//     heat 1: 1:02,00 / 1:05,30 / 1:05,30 / 1:10,00, all swum (places 1, 2, 2, 4)
//     heat 2: lane 1 disqualified with the best time, lane 2 swum 1:03,00,
//             lane 3 a disqualified swim followed by its swim-off (1:04,00),
//             lane 4 out of competition
//   event 2 " 4x100 m Lagen", relay of 4, 1 split per leg, one heat of one team
//           whose fourth member is the club's '.' placeholder
//   event 3 " 50 m Rücken", 3 lanes: an anonymised pair of one club and year
#pragma once

#include "meetbuilder.h"

#include <memory>

namespace wellar::sulvano::test {

struct LiveMeet {
    std::unique_ptr<wellar::test::MeetBuilder> b;
    int nord = 0, koeln = 0, tirana = 0, koeln2 = 0;
    int mannschaft = 0;
    int anna = 0, berta = 0, carla = 0, dora = 0, emil = 0, fiona = 0, anon1 = 0, anon2 = 0;
    int wkFrei = 0, wkStaffel = 0, wkRuecken = 0;
    QString folder() const { return b->meetFolder(); }

    // Sets an entry's result: status, end time and split 1 (individual events).
    void ergebnis(int wk, int eintrag, char status, const QString& endzeit, const QString& zz1 = QString());
};

LiveMeet baueLiveMeet();

} // namespace wellar::sulvano::test
