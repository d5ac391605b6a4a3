// Behaviour of the time fields of the entry correction: the digits shown while a
// field is edited, the lap addition with a typed "+" and the check on leaving.
// Plain logic: the dialog passes the texts and applies the result.
#pragma once

#include "zeiten.h"

#include <QString>

namespace wellar {

enum class Zeitfeldart {
    Meldezeit,      // EMZeit
    Endzeit,        // EZeit
    Sonderwertung,  // RLZeit
    Zwischenzeit,   // ZZeit1..30
};

inline const QString kMaskeMinuten = QStringLiteral("000009;1;_");
inline const QString kMaskeStunden = QStringLiteral("00000009;1;_");
inline const QString kMaskeRunde = QStringLiteral("00000#;1;_");

struct Zeitfeld {
    Zeitfeldart art = Zeitfeldart::Zwischenzeit;
    bool freiwasser = false;
    // Event results are numbers (decimal form for entry, final and special time).
    bool dezimal = false;
    // Time a typed lap is added to: the previous split (split 2..30), the last
    // split of the event (final time while the split group is enabled); empty
    // for fields without lap addition.
    QString vorgaenger;
};

struct Zeitbearbeitung {
    QString ziffern;        // what the field shows while it is edited
    QString maske;          // edit mask; empty in decimal form
    bool limette = false;   // a lap may be typed
    bool betrag = false;    // edited as an amount
};

// Entering the field with its current text.
Zeitbearbeitung betreteZeitfeld(const Zeitfeld& feld, const QString& text);

// Leaving the field: the typed digits (a sign in the sixth place for a lap) become
// the field's text. False, with the syntax error shown, for an invalid time; a lap
// sum of 100 minutes or more is refused the same way. Decimal form is the
// caller's (amount fields).
bool verlasseZeitfeld(const Zeitfeld& feld, const QString& eingabe, QString& text);

} // namespace wellar
