// Flat fees per club: an amount per meet section in which the club has entries, per
// swimmer with entries and per relay team, added to the club's Pauschale.
#pragma once

#include "meet.h"

#include <QString>

#include <functional>
#include <optional>

namespace wellar {

// The amount edit on leaving: a ',' before the last two characters, "0" after a lone
// sign ("12345" -> "123,45", "-50" -> "-0,50"). Blanks and an old ',' are dropped first.
QString PauschaleEingabeText(const QString& eingabe);
// An amount text ("123,45", "-0,50", "5") in cents; nullopt when it is no amount.
std::optional<qint64> PauschaleCent(const QString& text);
// "15,00": two decimals with a decimal comma.
QString FormatiereBetrag(double betrag);

struct VereinspauschaleBetraege {
    qint64 abschnitt = 0, person = 0, staffel = 0;  // cents
};

// Adds the flat amounts for the events vonWk..bisWk to every club's Pauschale (set to 0
// first with `vorherLoeschen`), then stores the amounts in VERANST.OPT. Every entry
// counts whatever its status; every club, section and person counts. All sums are
// computed before the first club record is written; each changed club record is
// written in place, only over the club as read (a fee another station changed
// meanwhile stays, the club is named in one message and false returned).
// `nachDemLesen(club)` runs before each club's write (tests put another station there).
bool BerechneVereinspauschalen(const Meet& meet, int vonWk, int bisWk, const VereinspauschaleBetraege& b, bool vorherLoeschen,
                               const std::function<void(int)>& nachDemLesen = {});

} // namespace wellar
