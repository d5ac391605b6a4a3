// Deleting chosen events, whole or only their entries.
#pragma once

#include "meet.h"

#include <functional>
#include <vector>

namespace wellar {

enum class LoeschUmfang { NurMeldungen = 0, GanzerWettkampf = 1 };

// The four texts of the confirmation dialog, each at most 70 characters.
struct LoeschAngaben {
    QString nummer;     // WkNrAlpha
    QString titel;      // Name
    QString jahrgaenge; // "AeltesterJg - JuengsterJg"
    QString art;        // "weiblich, Einzel", "mixed, Staffel", ...
};
LoeschAngaben loeschAngaben(const WkTitelSatz& wk);

// Asks for one event whether and how it is deleted; true when confirmed, with the
// chosen scope in `umfang`.
using LoeschBestaetigung = std::function<bool(const LoeschAngaben& angaben, LoeschUmfang& umfang)>;

// Deletes the chosen events (event numbers, that is list positions, never their
// alphanumeric numbers) from the last to the first, so the numbers still to come
// stay valid. Each event is confirmed on its own; a refusal stops the run with a
// warning. Returns false when the run was cancelled.
bool DeleteSelectedEvents(Meet& meet, std::vector<int> wettkaempfe, const LoeschBestaetigung& bestaetige);

// Deletes one event after the confirmation: the whole event (renumbering) or its
// entries only; then extends PRSPERRE.
void loescheWettkampfNach(Meet& meet, int nr, LoeschUmfang umfang);

} // namespace wellar
