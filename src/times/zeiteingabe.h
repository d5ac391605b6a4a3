// The time fields of the times entry: what a field shows while it is edited
// (digits under a mask, lime when a lap may be typed, the storno hint) and how
// the typed digits become the 8-character time text when it is left. Plain
// logic; the dialog applies the result to its fields.
#pragma once

#include <QString>

namespace wellar {

inline const QString kMaskeVorzeichen = QStringLiteral("#00009;1;_");
inline const QString kMaskeOhneRunde = QStringLiteral("000009;1;_");
inline const QString kMaskeMitRunde = QStringLiteral("00000#;1;_");

struct Laufzeitfeld {
    // Split 1, or the final time of an event without splits: a leading "-"
    // cancels the lane's input.
    bool mitStorno = false;
    // The final result is a decimal value typed in hundredths.
    bool dezimal = false;
    // Time a typed lap is added to (the split before, or the event's last split
    // for the final time); empty where no lap can be typed.
    QString basis;
};

struct Feldbearbeitung {
    QString ziffern;
    QString maske;          // Delphi-style mask ("#00009;1;_"), "0009999;1;_" for decimals
    bool limette = false;   // a lap may be typed
    bool storno = false;    // the storno hint is shown
};

Feldbearbeitung betreteLaufzeitfeld(const Laufzeitfeld& feld, const QString& text);

enum class Feldausgang {
    Gueltig,       // `text` holds the time text
    Ungueltig,     // `text` holds the formatted input; the focus goes back
    Zurueck,       // no digit first (a sign or nothing): focus back, mask kept
};

// Leaving the field with the typed text. Messages (leading zero, syntax error)
// go through ZeigeMeldung. A lap sum of 100 minutes or more does not fit the
// field and is refused with the syntax error.
Feldausgang verlasseLaufzeitfeld(const Laufzeitfeld& feld, const QString& eingabe, QString& text);

} // namespace wellar
