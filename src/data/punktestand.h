// The points standing: the clubs of a meet ranked by what their swimmers earned over
// a set of events, for one gender group of events at a time; either from the club
// records (each club's value per event, stored when an event's results are scored)
// or from the club results of a ranking (Export/RangVereine.txt).
//
// Everything is computed in memory for one call, so two workstations that print a
// standing at the same time do not share any work file.
#pragma once

#include "meet.h"

#include <QString>
#include <QStringList>

#include <array>
#include <map>
#include <vector>

namespace wellar {

// One club of a standing (the record PunktestandSatz).
struct PunktestandEintrag {
    QString Anzeigename;        // Langname or Bezeichnung
    QString Langname;
    QString SGSchluessel;
    QString Dateiname;          // Vereinsdateiname, the club's key in the ranking export
    double Wert = 0;
    QString SortierSchluessel;
};

// Points a running printout adds to clubs' start values (club record -> men's, women's,
// all events): the swim-offs a protocol prints count for their clubs in that printout
// only and are never stored in Vereine.Dat.
using Vereinszuschlaege = std::map<int, std::array<double, 3>>;

struct PunktestandParameter {
    // N >= 0: events 1 to N; -1: the events marked in `auswahl`; -2: the club results
    // of the ranking export.
    int bereich = 0;
    // Any combination of 'W', 'M', 'X'; "WMX" means every event.
    QString geschlechter = QStringLiteral("WMX");
    // On: points, the highest ranks first; off: times in seconds, the lowest first.
    bool punkte = true;
    // Range -2: the ranking group whose rows count.
    QString ranglistengruppe;
    // Range -1: flag n - 1 marks event n.
    std::array<bool, kMaxEventsSpeicher> auswahl{};
    // Name shown: Langname (on) or Bezeichnung.
    bool langnamen = true;
    // Clubs of the same name stay apart (the SG key is shown).
    bool sgGetrennt = false;
    // Split by the clubs' SortierSchluessel; clubs merge only within a group.
    bool nachGruppen = false;
    // Added to the start values PunkteM, PunkteW, PunkteG of the clubs named.
    Vereinszuschlaege startZuschlaege;
};

struct Punktestand {
    // Clubs with a value above 0, best first; ties keep the order of the club file.
    std::vector<PunktestandEintrag> vereine;
    // Entry 0 is the empty text; then the distinct SortierSchluessel of the clubs,
    // in descending byte order ("Z" before "A").
    QStringList gruppen;
};

// Reads Vereine.Dat, WkTitel.Dat and (range -2) the ranking export; a missing file
// throws MeetIoError.
Punktestand ComputePointsStanding(const Meet& meet, const PunktestandParameter& p);

// The ranking groups of the export in its order, each run of equal groups once
// (Jugend, Jugend, Offen, Jugend gives Jugend, Offen, Jugend).
QStringList BuildRankingGroupList(const Meet& meet);

// The gender groups of a standing kind, in the order they are rendered ('D' gives
// W, M; 'k' gives WM, X); empty for a letter that is no kind. A lower-case letter
// means the same sequence by groups.
QStringList punktestandFolge(char art);

// Path of the ranking export in the meet folder.
QString rangVereinePfad(const Meet& meet);

} // namespace wellar
