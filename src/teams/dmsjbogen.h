// The federation's youth team result sheet (form 111, from 2003 on form 106): one
// sheet per youth team with the club's address, its five relays with their members,
// splits and leg times, and the total time of a team that swam all five.
#pragma once

#include "meet.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace wellar {
class Druckauftraege;
class Druckkit;
}

namespace wellar::teams {

// Items of the two category lists.
const QStringList& dmsjKlassen();     // " Jugend E" … " offene Klasse"
const QStringList& dmsjGeschlechter(); // " männlich", " weiblich", " mixed"

// The category's event in the first stroke block (0 when none).
int BestimmeStartWK(const Meet& meet, int klasse, int geschlecht);

// The youth teams of a category that stand in a start list, and their clubs.
struct DmsjTeilnahme {
    std::vector<int> vereine;     // club records, each once, in team order
    std::vector<int> mannschaften; // team name records
};
DmsjTeilnahme dmsjMannschaften(Meet& meet, int klasse, int geschlecht);

// "Jug E", "Jun", "AK 20", "OK".
QString kategorieLabel(int klasse);

struct DmsjOptionen {
    int klasse = 0;
    int geschlecht = 2;
    QString liga;
    bool sgSchluessel = false;
    bool lapZeiten = false;
    bool iso = false;
};

// Draws the empty sheet and then one team's data on the current page.
void SetzeDSVFormular111(Druckkit& k, const DmsjOptionen& o);
void SetzeVereinsangaben111(Druckkit& k, Meet& meet, int verein, int mannschaft, int startWk, const DmsjOptionen& o);

// The printing run of one category: per chosen club, per team of that club, per
// copy one print job. False when the user cancelled.
bool DruckeDmsjBoegen(Druckauftraege& a, Meet& meet, const DmsjOptionen& o, const std::vector<int>& vereine, int kopien,
                      const std::function<void(int, int, int, int)>& fortschritt = {});

} // namespace wellar::teams
