// A scoring category that takes one gender only: the women's or men's group of a
// mixed event, as DSV lists define them. The category keeps that gender in its byte
// 76, which carried no meaning before: 'W' or 'M'. Any other byte takes both
// genders, so categories written earlier, here or on other stations, stay as they were.
#pragma once

#include "records.h"

#include <QString>

#include <functional>

namespace wellar {

// 'W', 'M', or 0 for a category of both genders.
char wertungsGeschlecht(const WkWertung& w);
// 'W' or 'M' limits the category to that gender; anything else opens it to both.
void setzeWertungsGeschlecht(WkWertung& w, char geschlecht);
// Whether a person of gender `person` (Namensatz::Geschlecht) belongs to a group of
// gender `gruppe` (0: both). A relay team ('S') of a mixed event is neither a
// women's nor a men's team: it belongs to the groups of both genders only.
bool geschlechtInGruppe(char gruppe, char person);
inline bool wertungNimmtGeschlecht(const WkWertung& w, char person) { return geschlechtInGruppe(wertungsGeschlecht(w), person); }
// A group's title with its gender 'W' or 'M': "weiblich" or "männlich" (through
// `term`, the printout's language) after the title, or alone for an empty title.
// Any other gender leaves the title as it is.
QString titelMitGeschlecht(const QString& titel, char gruppe, const std::function<QString(const QString&)>& term = {});

} // namespace wellar
