// Finds an imported swimmer or relay team in the meet's Namen.DAT, or appends it
// with its number from the club's swimmer archive at the record that is free when
// it is written.
//
// Namen.DAT and the archives are read once per import run into indexes; the first
// record of equal key (lowest record number) wins, as a scan would find it. Keys
// compare the stored texts exactly (case and blanks count).
#pragma once

#include "meet.h"

#include <QHash>

namespace wellar {

class PersonenAbgleich {
public:
    explicit PersonenAbgleich(Meet& meet);

    struct Ergebnis {
        int satzNr = 0;          // Namen.DAT record; 0: not taken
        bool ignorieren = false; // the person's entries are not taken (message shown)
    };

    // `such`: club, names, suffix, year, gender and what a new record shall carry.
    // On return `such.SatzNr` holds the record number. `dmsj`: a second try with
    // the family name cut before its first "(". `staffelkorrektur`: never reported
    // as not taken.
    Ergebnis suche(Namensatz& such, bool dmsj = false, bool staffelkorrektur = false);
    // The record `suche` would find for `such` without appending one; -1 for none.
    int finde(const Namensatz& such) const { return namen_.value(schluessel(such), -1); }

private:
    static QString schluessel(const Namensatz& n);
    int archivNummer(const Namensatz& such);

    Meet& meet_;
    QHash<QString, int> namen_;
    QHash<int, QHash<QString, int>> archive_;  // club -> key -> archive number
};

} // namespace wellar
