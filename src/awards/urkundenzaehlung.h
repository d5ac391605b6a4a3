// How many certificates or medals the chosen events can require: per scoring
// group the entries are counted and the group's greatest 1st to 10th places added
// up. Counted from the entries, whatever their status.
#pragma once

#include "records.h"

#include <QString>
#include <QStringList>

#include <array>
#include <set>
#include <vector>

namespace wellar {

class Meet;
class Druckauftraege;

// The label of a scoring category in the count's category list (at most 40
// characters; the tab separates the kind "( einzeln )" / "( Gruppe )").
QString urkundenWertungslabel(const Wertungskonservensatz& k);

// The distinct labels of the used categories of the events, sorted.
QStringList urkundenWertungslabels(const Meet& meet, const std::vector<int>& wettkaempfe);

struct UrkundenZaehlung {
    std::vector<int> wettkaempfe;
    std::set<QString> wertungen;      // the chosen labels
    bool fuerStaffel = true;          // "1 Urkunde für die Staffel"
    bool fuerTeilnehmer = false;      // "1 Urkunde für jeden Staffelteilnehmer"
};

// Awards for the places 1 to 10. Years of birth outside 1900 to 2101 count as
// 2101 (unknown); handicap class bytes above 75 belong to no class.
std::array<int, 10> BerechneUrkunden(const Meet& meet, const UrkundenZaehlung& z);

// The one-page printout "erwartete Platzierungen" (`medaillen`: version 77).
// `alleWertungen`: every row of the category list is chosen. False when the job
// could not start.
bool DruckeUrkundenzahl(Druckauftraege& auftraege, const UrkundenZaehlung& z, const std::array<int, 10>& plaetze,
                        bool alleWertungen, bool medaillen);

} // namespace wellar
