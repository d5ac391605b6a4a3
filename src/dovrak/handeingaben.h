// What the operator types by hand: the race numbers to ask the console for, and
// the notice sent on the local network after a manual export.
#pragma once

#include <QString>

namespace wellar::dovrak {

inline const QString kNurZiffern = QStringLiteral("Nur die Ziffern 0 bis 9 sind als Eingabe erlaubt!");

struct RennBereich {
    bool gueltig = false;   // false: `fehler` says why (empty text: nothing asked)
    int von = 0, bis = 0;
    QString fehler;
};

// "12" one race; "12-10" races 10 to 12; "+1" / "-1" relative to the race shown
// (`gezeigt` < 0: none shown). Digits with at most one sign, not at the end.
RennBereich leseRennEingabe(const QString& text, int gezeigt);

// "EXPORT#5#3".
QString exportNotizText(int wettkampf, int lauf);

} // namespace wellar::dovrak
