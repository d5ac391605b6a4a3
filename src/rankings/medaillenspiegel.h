// The medal table: counts per club or per swimmer the places 1..10 (clubs) or
// 1..5 (swimmers) of the chosen events and scoring categories and orders the rows
// by those counts. The rows stay in memory for the output that reads them, so two
// workstations counting at once cannot spoil each other's table.
#pragma once

#include "meet.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace wellar {

constexpr int kMedaillenPlaetze = 10;

// One row of the table.
struct MedaillenSatz {
    QString Name;          // club long name, swimmer name or relay team name (up to 50)
    QString SGSchluessel;  // the club's SG key (up to 4)
    QString Verein;        // swimmers version: the club's long name (up to 40)
    QString Vereinsdatei;  // clubs version: the club's file name (Vereinsdateiname), for its certificates
    std::array<int, kMedaillenPlaetze> Anzahl{};
    int summe() const;
};

// The dialog's choices.
struct MedaillenOptionen {
    bool vereine = true;  // " Vereine"; false: " Aktive"
    // Event n chosen (index n; index 0 unused).
    std::vector<bool> wkWahl;
    QSet<QString> wertungen;  // chosen category labels (German form)
    QSet<QString> jahrgaenge; // chosen year keys (" 2010")
    bool sgSchluessel = false;
    bool keineHandicaps = false;
    bool nurHandicaps = false;
    bool bisPlatzAn = false;
    int bisPlatz = 3;
    // The announcer's pages: a place in preliminary heats is dropped for a swimmer of
    // the following event when a category there has the same years (also of another
    // kind), and a relay team's name carries its name addition.
    bool folgeNurJahrgaenge = false;
    bool staffelMitNamenszusatz = false;
    int plaetze() const { return vereine ? 10 : 5; }
};

// What a long count asks of the window that runs it.
class MedaillenFortschritt {
public:
    virtual ~MedaillenFortschritt() = default;
    virtual void eventGezaehlt() {}
    virtual bool abgebrochen() { return false; }
};

struct Medaillenspiegel {
    std::vector<MedaillenSatz> zeilen;
    bool abgebrochen = false;
};

// The category label of a template; `uebersetzung` passes the words through the
// meet's language (the printout), cut to 70; the German form is cut to 40.
QString Wertungsbezeichnung(const Wertungskonservensatz& k, bool uebersetzung, bool englisch);
// " " + year of birth, or " 2102" for a missing or earlier year.
QString MedaillenJahrgangsSchluessel(const QString& jahrgang);

// The year keys the count can take in the single-year categories labelled as in `labels`
// (Wertungsbezeichnung, German or English as `englisch`) of the events chosen in `wkWahl`
// (indexed by event number): the key of every counted entry that the category's group
// holds, as the count asks it, in event order and each once. A template or person
// beyond its file is passed over here, as the dialog offers what it can read.
QStringList MedaillenJahrgaenge(const Meet& meet, const std::vector<bool>& wkWahl, const QSet<QString>& labels, bool englisch);

// Counts and sorts. `mitHandicapOptionen`: the handicap options apply (printout).
Medaillenspiegel BerechneMedaillenspiegel(const Meet& meet, const MedaillenOptionen& o, bool mitHandicapOptionen,
                                          MedaillenFortschritt* fortschritt = nullptr);

// Whether row k starts a new place (its place number k+1 is shown).
bool PlatzDruck(const std::vector<MedaillenSatz>& zeilen, int k);

} // namespace wellar
