// Records named in the user's words, for the messages that say what was not written
// (a write refused because another station changed the record meanwhile): the swimmer
// and the event, the club, the judge. Naming never fails: a record that cannot be read
// is named by its number.
#pragma once

#include "meet.h"

#include <QString>

namespace wellar {

// "Anna Berg"; a relay team by its name alone.
QString benennePerson(const Namensatz& person);
// Record `nr` of Namen.DAT named as above.
QString benennePerson(const Meet& meet, int nr);
// "WK 3 (100 m Freistil)".
QString benenneWettkampf(const Meet& meet, int wk);
// Event `wk` named as above from its record as read (or as about to be written).
QString benenneWettkampf(int wk, const WkTitelSatz& wettkampf);
// "Anna Berg, WK 3": an entry of event `wk` by its swimmer (or team) and event.
QString benenneMeldung(const Meet& meet, int wk, const Meldesatz& meldung);
// "SV Nord" with its community key.
QString benenneVerein(const Vereinssatz& verein);
// "Erika Muster (SV Nord)": a judge with the club the judge belongs to.
QString benenneKampfrichter(const Meet& meet, const Kampfrichtersatz& kampfrichter);
// Record `nr` of Kari.DAT named as above.
QString benenneKampfrichter(const Meet& meet, int nr);

} // namespace wellar
