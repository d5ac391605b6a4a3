// Seeding team competitions by rotation: every club swims every taken event of a
// range with its team, and the clubs move on by one lane from event to event.
#pragma once

#include "meet.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace wellar::teams {

inline const QString kGesperrt = QStringLiteral("####  gesperrt  ####");
inline const QString kWieBisher = QStringLiteral("#### wie bisher ####");
inline const QString kLeerRotiert = QStringLiteral("leer, rotiert mit");
constexpr int kMaxPositionen = 40;

enum class Richtung { Steigend, Gleichbleibend, Fallend };

// One lane position of the seeded heats: a club text (Bezeichnung + SGSchluessel)
// or one of the three fixed assignments; the team number of a youth team (0 none).
struct Bahnzuordnung {
    QString zuordnung = kGesperrt;
    int mannschaftsNr = 0;
};

struct RotationsOptionen {
    int vonWk = 1;
    int bisWk = 1;
    int lauf = 1;
    int sprung = 2;
    Richtung richtung = Richtung::Steigend;
    // Youth competition: team records per age class instead of the clubs' relay
    // placeholders.
    bool dmsJ = false;
    std::vector<Bahnzuordnung> positionen;
    // Called with (event, entry) after a lane's old entry is read, before it is
    // emptied: where tests put another station's write.
    std::function<void(int, int)> nachDemLesen;
};

// The events F, F + s, … up to L.
std::vector<int> genommeneWk(int von, int bis, int sprung);

// The kind of a team competition meet, decided from its programme.
bool istDmsJ(const Meet& meet);

// Club items of the club list: the three fixed assignments, then every club that is
// not a placeholder, as Bezeichnung + SGSchluessel cut to 24 characters, sorted.
QStringList vereinsListe(const Meet& meet);

// Labels of the lane positions: "Bahn 3:" / "Bahn 3a:", with extra heats
// "L 2  B 3:"; at most 40.
QStringList positionsLabels(const Meet& meet, int vonWk, int lauf, int zusatzLaeufe);

// All taken events have the lanes and the double occupancy of the first.
bool bahnenGleich(const Meet& meet, const std::vector<int>& wk);
// The most extra heats: 40 positions div the lane slots of the last taken event, less 1.
int maxZusatzLaeufe(const Meet& meet, const std::vector<int>& wk);
// The highest heat to seed: the heat after the last complete heat of the taken
// event with the shortest start list.
int maxLauf(const Meet& meet, const std::vector<int>& wk);
// Slots of heat `lauf` or later are taken already in some event (a warning only).
bool laufTeilweiseBelegt(const Meet& meet, const std::vector<int>& wk, int lauf);

// The team record of a club: the club's relay placeholder, or for a youth team the
// class word of `titel` with its team number, pseudo year 1900 + class and 'S'.
Namensatz mannschaftsSatz(int verein, bool dmsJ, const QString& titel, int mannschaftsNr);

// Writes the seeding. Shows its error messages; false on an error (the dialog
// stays open; a club not found writes nothing, a failed entry leaves what was done).
bool rotationSetzen(Meet& meet, const RotationsOptionen& o);

} // namespace wellar::teams
