// The line-up of a club's team and relay entries: which swimmer (or relay team
// record) really starts in each of the club's seeded entries of a range of events.
#pragma once

#include "meet.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace wellar::teams {

// Sex filter of the dialog: " alle WK", " männlich", " weiblich".
enum class GeschlechtsFilter { Alle, Maennlich, Weiblich };

// One seeded entry of the club.
struct AufstellungsZeile {
    int wk = 0;
    QString wkAlpha;  // alphanumeric number, blank-padded to 4
    QString lauf;     // heat number right-aligned in 3, or two blanks and the letter
    QString bahn;     // shown lane (3 + "a"/"b" with double occupancy, else 4)
    int eintrag = 0;  // record of the event's Meldung.
    int name = 0;     // name record now entered
    QString familienname, vorname, jahrgang;
    Meldesatz gelesen{};     // the entry as the list read it: what saving writes over
    bool zugewiesen = false; // the user put a swimmer into this line

    // The tab-separated line of the entry list.
    QString zeile() const;
};

// A person of the club: a name record ('N') or an archive entry ('A').
struct AufstellungsPerson {
    QString familienname, vorname, jahrgang;
    char art = 'N';
    int nr = 0;
    char geschlecht = ' ';

    QString zeile() const;
};

// The club's entries standing in a heat slot of the events von..bis (record numbers).
std::vector<AufstellungsZeile> meldungenDesVereins(Meet& meet, int verein, int vonWk, int bisWk, GeschlechtsFilter filter);

// The club's name records and, unless they are in the meet already, its archive
// persons; sorted as the list shows them.
std::vector<AufstellungsPerson> aktiveDesVereins(const Meet& meet, int verein, GeschlechtsFilter filter);

// The checks of an assignment in their order.
enum class Zuweisung { Ok, EinzelZuStaffel, StaffelZuEinzel, FalschesGeschlecht, FalscherJahrgang };
Zuweisung pruefeZuweisung(const WkTitelSatz& wk, const Namensatz& person);
// The message of a refusal (and the question of a wrong year).
QString zuweisungsMeldung(Zuweisung z);

// Puts the person into the line; an archive person is first added to the meet
// (`vereinText`: the club's list text). Asks its question and shows its refusals;
// false when the line stays as it was.
bool weiseZu(Meet& meet, AufstellungsZeile& zeile, AufstellungsPerson person, const QString& vereinText);

// Writes the name of every line the user assigned into its entry ('Z' for a withdrawn
// swimmer, unless the entry holds a result already), each over the entry as the list read it: what another station saved into
// the other lines and the entry's other fields stays. An entry that holds another
// swimmer now (assigned elsewhere meanwhile, or the record given to another entry) is
// not written; the refused lines are returned, named for the user.
QStringList speichereAufstellung(Meet& meet, const std::vector<AufstellungsZeile>& zeilen);
// The line in the user's words: "WK 3, Lauf 2, Bahn 4: Berg, Anna".
QString aufstellungsZeilenName(const AufstellungsZeile& z);

// The event title shown above the lists.
QString aufstellungsTitel(const WkTitelSatz& wk);

} // namespace wellar::teams
