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

// Writes every line's name into its entry ('Z' for a withdrawn swimmer), each entry
// in place.
void speichereAufstellung(Meet& meet, const std::vector<AufstellungsZeile>& zeilen);

// The event title shown above the lists.
QString aufstellungsTitel(const WkTitelSatz& wk);

} // namespace wellar::teams
