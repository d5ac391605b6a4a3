// The meet option that says which handicap slot of a person holds the class for
// free style, breast stroke and medley: "F01     B02     M03     ".
#pragma once

#include <QString>

namespace wellar {

struct HandicapSlots {
    int frei = 0, brust = 0, lagen = 0;  // 0 .. 16
};

// The stored text of an assignment.
QString handicapZuordnungText(const HandicapSlots& slots);
// True when the slots are a mapping: each slot above 0 and no slot twice.
bool handicapSlotsGueltig(const HandicapSlots& slots);
// True when the text assigns all three strokes, each to a slot of its own: slot 0
// or a slot given twice would export every class from the wrong slot.
bool handicapZuordnungVollstaendig(const QString& text);
// The two digits after the first `buchstabe` ('F', 'B', 'M') as a number, -1 when
// there are none.
int handicapSlot(const QString& text, QChar buchstabe);
HandicapSlots handicapSlots(const QString& text);

} // namespace wellar
