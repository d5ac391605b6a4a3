// The heat lanes (Meldeerg.NNN) and the protocol order (Protokol.NNN) of an event name
// its entries in Meldung.NNN by number. A Meldung.NNN that lost whole records at its
// end (a crash, a faulty copy) reads as a shorter file of whole records; only these
// numbers show that entries are missing. An output that writes the event's entries
// checks them first, so it ends with the file's error instead of leaving the lost
// entries out in silence.
#pragma once

#include "meet.h"
#include "satzzugriff.h"

#include <vector>

namespace wellar {

// Every place (from record 1 on; 0 is an empty place) names an entry of `meldungen`,
// read from `meldungPfad`; a number beyond them is looked up on the disk (another
// station may have added the entry since), and beyond the file it throws MeetIoError
// naming `meldungPfad`.
inline void pruefePlaetzeAufMeldungen(const std::vector<IndexSatz>& plaetze, const std::vector<Meldesatz>& meldungen,
                                      const QString& meldungPfad) {
    for (size_t s = 1; s < plaetze.size(); ++s)
        if (uint16_t(plaetze[s]) != 0) satzAus(meldungen, qint64(uint16_t(plaetze[s])), meldungPfad);
}

// The same for the heats and the protocol of event `wk` as they lie on the disk (a
// missing file has no places; a cut one is its own file error).
inline void pruefeVerweiseAufMeldungen(const Meet& meet, int wk, const std::vector<Meldesatz>& meldungen) {
    const QString pfad = meet.eventFile<Meldesatz>(wkdateien::Meldung, wk).path();
    for (const QString& art : {wkdateien::Meldeerg, wkdateien::Protokol}) {
        const auto datei = meet.eventFile<IndexSatz>(art, wk);
        if (datei.exists()) pruefePlaetzeAufMeldungen(datei.readAll(), meldungen, pfad);
    }
}

} // namespace wellar
