// The printed entering form and entry list that go with a club's entries.
#pragma once

#include "meldedatei.h"
#include "meldungenrtf.h"

namespace wellar {

class Druckkit;
class Druckauftraege;

// One page: addresses, meet, files, entries and fees, remarks, declarations and the
// signature box. `exportdatei`: name of the entries file (without folder).
void ZeichneMeldebogen(Druckkit& kit, const Meldedateidaten& d, const Vereinssatz& club, const QString& exportdatei);
// The officials and every entry of the club in the range, over `maxSeiten` pages
// (set here); a swimmer's name repeats on the first line after a page break.
void ZeichneMeldeliste(Druckkit& kit, Meldedateidaten& d, const Vereinssatz& club, const MeldelisteRtfAngaben& a);

// Each as a print job of its own ("Meldebogen", "Meldeliste"); a job that cannot
// start is reported and skipped.
void DruckeMeldebogen(Druckauftraege& druck, const Meldedateidaten& d, const Vereinssatz& club, const QString& exportdatei);
void DruckeMeldeliste(Druckauftraege& druck, Meldedateidaten& d, const Vereinssatz& club, const MeldelisteRtfAngaben& a);

} // namespace wellar
