// Who an exchange file names (LENEX athletes, the persons of the DSV 7 club lists): a
// person with something of their own in it, that is an entry or result in an
// individual event the file writes, or a position in a relay entry the file writes
// with its members. One with an entry or a result is named, year or not, and the file's
// year check names them. The LENEX export leaves out a person with nothing to export;
// the DSV 7 club lists name every person of the club and leave out only one without a
// year who has nothing in the list.
#pragma once

#include "records.h"
#include "staffelbeine.h"

#include <QSet>

#include <functional>
#include <optional>
#include <vector>

namespace wellar {

class Ausgabepersonen {
public:
    // An event's entries and legs as the writer read them.
    struct Wettkampf {
        const std::vector<Meldesatz>& meldungen;
        const Staffelbeine& beine;
    };
    // `gewaehlt`: the events the file writes; `wettkampf`: an event's entries and legs,
    // asked for the chosen events only; `mitMitgliedern`: a relay entry the file writes
    // with its members (the team belongs to the file, the entry's status writes them).
    Ausgabepersonen(const std::vector<WkTitelSatz>& wks, std::function<bool(int)> gewaehlt, std::function<Wettkampf(int)> wettkampf,
                    std::function<bool(const Meldesatz&)> mitMitgliedern);

    // The person of Namen.DAT record `person` has something of their own in the file.
    bool hatEtwas(int person);

private:
    const std::vector<WkTitelSatz>& wks_;
    std::function<bool(int)> gewaehlt_;
    std::function<Wettkampf(int)> wettkampf_;
    std::function<bool(const Meldesatz&)> mitMitgliedern_;
    std::optional<QSet<int>> personen_;  // gathered at the first question, in one pass over the events
};

} // namespace wellar
