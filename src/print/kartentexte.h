// The texts of one start card: the own forms' six boxes, the DSV forms with their
// distance and stroke crosses (pre-printed or drawn on blank paper, with the relay
// members), the 2014 DSV card over its picture, and the sheet of empty DSV cards.
#pragma once

#include "startkarten.h"

#include <QString>

namespace wellar {

// The event's name (at most 70 characters) with its execution variant
// (" (Beine)" .. " (Extras)"), within 70 characters; `trimmen` trims the name first.
QString TitelMitAusuebung(const WkTitelSatz& wk, bool trimmen);

// The distance of a title: the part before its first " m ", trimmed, without the
// blanks around every "x" ("4 x 100 m Lagen" → "4x100"); empty without " m ".
QString DistanzText(const QString& titel);

// A cross of a DSV form: column and row of the distance field; `anderer` for the
// field of other distances, which shows the distance written out.
struct Kreuzfeld {
    int spalte = 0;
    int reihe = 0;
    bool anderer = false;
    bool operator==(const Kreuzfeld&) const = default;
};
Kreuzfeld DistanzFeld(const QString& titel, bool dsv2014);

// The stroke row of a title (1 Brust .. 5 Lagen); 0 without a hit on the DSV forms,
// 6 ("other", written out) on the 2014 form.
int LagenReihe(const QString& titel, bool dsv2014);

// The fillers of the three form families and the empty DSV card sheet.
class StandardKartenfueller : public Kartenfueller {
public:
    void DruckeEigeneKarte(Druckkit& kit, const Kartenlauf& lauf, const Startkarte& karte) override;
    void DruckeDSVKarte(Druckkit& kit, const Kartenlauf& lauf, const Startkarte& karte) override;
    void DruckeDSV2014Karte(Druckkit& kit, const Kartenlauf& lauf, const Startkarte& karte) override;
    void DruckeDSVLeerkarten(Druckauftraege& auftraege, const Kartenlauf& lauf) override;
};

// The filler Wellar uses (installed into kartenfueller() at start).
Kartenfueller& standardKartenfueller();

} // namespace wellar
