// Small meets for Dovrak's tests: a 4-lane event labelled 7, a 4x50 m relay and a
// double-occupied event, with swimmers of a German and a foreign club.
#pragma once

#include "meetbuilder.h"

#include <QString>

namespace wellar::dovrak::test {

struct DovrakMeet {
    wellar::test::MeetBuilder b;
    int nord = 0, wien = 0;
    int anna = 0, berta = 0, carla = 0, doris = 0, emma = 0;
    int wkEinzel = 0, wkStaffel = 0, wkDoppelt = 0;
    // Entries of the individual event by lane of heat 1 (lane 2 stays empty).
    int eAnna = 0, eBerta = 0, eCarla = 0, eDoris = 0, eEmma = 0;
    // Relay entries in heat 1, lanes 1 and 2.
    int staffelNord = 0, staffelWien = 0;

    DovrakMeet();
    // Meet folder without a trailing separator, as Dovrak takes it.
    QString meet() const;
};

} // namespace wellar::dovrak::test
