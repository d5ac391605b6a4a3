// Scoring templates (Wertung.Dat): the standard templates of a new meet, the
// labels under which templates are listed, and their upkeep.
#pragma once

#include "meet.h"

#include <QStringList>

#include <vector>

namespace wellar {

// Number of the standard templates every new meet gets (records 0..107).
constexpr int kStandardKonserven = 108;
// Freed records from this number on are reused before the file grows.
constexpr int kErsteWiederverwendbareKonserve = 140;

// The 108 locked standard templates of a new meet, in record order.
std::vector<Wertungskonservensatz> standardWertungskonserven();

// The 14 choices of ErgebnisAusWK ('A' .. 'N') as the template dialog names them.
const QStringList& ergebnisAusWkTexte();

// Name of the template's group: from its years ("alle Jahrgänge", "2010 u.ä.",
// "2012 u.j.", "2010-2012") or its own group title.
QString konservenTitel(const Wertungskonservensatz& k);
// The title with the kind of the scoring ("alle Jahrgänge, jeden Jahrgang einzeln"
// or "alle Jahrgänge, als Gruppe"), for lists that show several templates.
QString konservenListentitel(const Wertungskonservensatz& k);
// One line describing a template for the choice lists.
QString konservenBeschreibung(const Wertungskonservensatz& k);

// A record left free by deleting a template.
bool konserveFrei(const Wertungskonservensatz& k);
// True when a scoring category of any event names template `nr`.
bool konserveBenutzt(const Meet& meet, int nr);

// Stores a new template (Sperre false): in the first free record from 140 on, else
// appended. Returns its record number.
int speichereNeueKonserve(const Meet& meet, Wertungskonservensatz k);
// Rewrites template `nr` over the template as shown (`gelesen`): only the fields the user
// changed, so one another station changed meanwhile stays; refused with a message where
// it changed one of them too, and for a locked (standard) template.
bool aendereKonserve(const Meet& meet, int nr, const Wertungskonservensatz& gelesen, Wertungskonservensatz k);
// Frees template `nr` (Sperre false, years "...."), read as `gelesen` when the list
// showed it: only while the record still holds that template, since another station may
// have freed it and stored a new one there. Refused with a message for a locked
// template, for one that a category still uses and for one changed meanwhile.
bool loescheKonserve(const Meet& meet, int nr, const Wertungskonservensatz& gelesen);

} // namespace wellar
