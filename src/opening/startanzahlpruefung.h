// The start count check of "Kontrolle": the meet's start limits (StartLimits.DAT)
// against the entries and swims of every swimmer within each rule's sections.
#pragma once

#include <QString>

namespace wellar {

class Meet;
struct Pruefzustand;

// A swimmer's year lies within a rule's years ("u.ä." and "u.j." open the ends);
// "...." never does. The four-character texts are compared as they stand.
bool IsInStartLimitYears(const QString& jahrgang, const QString& aeltester, const QString& juengster);

// `printMode` false: the automatic run, one question per complaint until the user
// asks for the lists; true: every rule's list is printed at once.
void PruefeStartanzahl(Meet& meet, Pruefzustand& z, bool printMode);

} // namespace wellar
