// Writers of DSV 6/7 result lists: a club's result list and the event result list
// of the meet, with every result once per scoring category, split times and relay
// members.
#pragma once

#include "arbeitskopien.h"
#include "dsvschreiber.h"

#include <memory>

namespace wellar {

// What one export run reads of each event once, for all the lists it writes.
struct DsvErgebnislauf;

struct DsvErgebnislisteAngaben {
    QString ordner;              // the meet's export folder
    QSet<int> wettkaempfe;       // chosen events (record numbers)
    bool sgSchluessel = false;   // "S&G-Schlüssel ausgeben" (event result list)
    bool kampfgericht = true;    // " mit Kampfgericht"
    int lenexId = -1;            // ID choice when shown: 0 DSV, 1 DBS, 2 IPC; -1 hidden
    // The question about unplaced swimmers is asked once per export run.
    bool platz0Abfrage = true;
    bool keinPlatz0 = false;
    // Clubs and names under which the event result list goes out; unset: the meet files.
    const Arbeitskopien* kopien = nullptr;
    // A run over several clubs: a club's data gap is not shown but returned as the
    // result's `grund`, and the run tells the user at its end.
    bool fehlerSammeln = false;
    // Each event's entries, legs and remarks as the run's first list read them: the
    // club lists of one run share them (set by the first list).
    std::shared_ptr<DsvErgebnislauf> gelesen;
};

// "2024-05-12-Koeln-SVMoeweNeustadt-Pr.DSV7". `k` keeps the family-name answers
// across the clubs of one export; clubs whose names begin alike get a file each
// (DsvVereinsteil). A file of an earlier run is asked about: "Nein" sets
// `uebersprungen` and the run goes on with the next club.
DsvSchreibErgebnis SchreibeVereinsergebnisliste(Meet& meet, int version, int verein, DsvErgebnislisteAngaben& angaben,
                                                DsvKontext& k);
// "2024-05-12-Koeln-Pr.DSV7" ("DBS-…" in version 6 of a disabled-sports meet).
DsvSchreibErgebnis SchreibeWettkampfergebnisliste(Meet& meet, int version, DsvErgebnislisteAngaben& angaben);

// Reads the chosen events' entries and legs for a run's lists. Called by a run that
// has checked the links of every chosen event's files into its entries
// (Verweispruefung::pruefeVerweiseAuf), inside the same read guard: each file read once.
std::shared_ptr<DsvErgebnislauf> LiesDsvErgebnislauf(const Meet& meet, const QSet<int>& wettkaempfe);

// Order of the event result list's sort keys: case-insensitive, blank before
// digits before letters.
bool dsvSortierVorher(const QString& a, const QString& b);

} // namespace wellar
