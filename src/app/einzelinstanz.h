// The guard against a second start of Wellar on the same machine: before any
// window exists, a second start asks twice whether it shall really run.
#pragma once

#include <QString>

namespace wellar {

class Instanzsperre;

// Name that marks a running Wellar.
inline const QString kInstanzName = QStringLiteral("zuv-wellar");

// Texts of the two questions (the blanks belong to them).
QString weitereInstanzFrage();
QString vorsichtHinweis();

// Takes the instance mark. When another instance runs, asks "Weitere Instanz
// öffnen ?" ("Ja"/"Nein") and then warns to take care ("OK"/"Abbrechen"), both
// with the platform's plain message box because no main window exists yet.
// Returns false when the start shall end (exit code 0, no window).
bool pruefeEinzelinstanz(Instanzsperre& sperre);

} // namespace wellar
