// Seeding of heats and lanes: one group of entries into new heats, and the run
// over a range of events that forms the groups by year mode and handicap class.
#pragma once

#include "meet.h"
#include "startliste.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace wellar {

// Year index of the seeding: 0..200 = year - 1900; the sentinels below.
constexpr int kJgUndAelter = 0;        // "u.ä." in a category's year range
constexpr int kJgUndJuenger = 200;     // "u.j." in a category's year range
constexpr int kJgAbsolut = 201;        // the absolutely fastest, seeded last
constexpr int kJgOhne = 202;           // no readable year 1900..2101
constexpr int kJgAnzahl = 203;
constexpr int kHandicapKlassen = 76;   // classes 0..75, each seeded on its own when separated

// Year index of a swimmer's year text.
int jahrIndex(const QString& jahrgang);
// Year index of one end of a category's year range ("u.ä." 0, "u.j." 200).
int jahrIndexKategorie(const QString& jahrgang);

// One record of the seeding work list (slowest first, withdrawn entries left out).
struct ZwischenDat {
    uint16_t Aktiver = 0;
    uint8_t Jahrgang = 0;
    uint8_t Handicap = 0;
};

enum class JgModus { AlleJg, JgEinzeln, JgGruppen, WieProtokoll };

// The choices of the seeding dialog.
struct SetzOptionen {
    char laufArt = 'U';                 // 'E', 'V', 'A', 'R'; 'U' chooses per event
    JgModus jgModus = JgModus::AlleJg;
    bool jungAlt = true;                // RadioJungAlt, else RadioAltJung
    bool CheckAbsolut = false;
    int SpinAbsolut = 1;
    bool CheckAKNichtDoppelt = false;
    int SpinAKNichtDoppelt = 1;
    bool CheckAbsolutNichtDoppelt = false;
    int SpinAbsolutNichtDoppelt = 1;
    bool CheckLauf2Fuellen = false;
    bool CheckLauf2GanzFuellen = false;
    bool CheckTrenneHandicaps = false;
    bool CheckLoeschen = false;
};

class Setzlauf;

// The questions of a run that are no plain messages.
class SetzFragen {
public:
    virtual ~SetzFragen() = default;
    // Four lanes, three heats, three empty places: true = accept an empty lane in
    // the third heat (3, 3, 3), false = only two lanes in the first heat (2, 3, 4).
    virtual bool leereBahnImDrittenLauf() = 0;
    // Year groups chosen by hand: lets the user seed groups through
    // `lauf.seedeJahrgaenge` until no year is left; false when cancelled.
    virtual bool waehleJahrgangsgruppen(Setzlauf& lauf, int aktHandicap) = 0;
};

enum class SetzErgebnis { Erfolg, Abbruch };

class Setzlauf {
public:
    Setzlauf(Meet& meet, const SetzOptionen& opt, SetzFragen& fragen);

    // Seeds events von..bis (or empties their start lists with CheckLoeschen), then
    // prunes the print offsets of the range. Abbruch when the year-group choice was
    // cancelled: earlier events keep their new start lists, this and later ones
    // their old ones; the warning has been shown.
    SetzErgebnis lauf(int von, int bis, const std::function<void(int, int)>& fortschritt = {});

    // --- one event, as the run and the year-group dialog use them
    // Builds the work list of the current event from its entry list.
    void LegeZwischenDateiAn();
    void KorrigiereJg();
    void SetzeEndlaeufe(int vonJg, int bisJg);
    int AnzahlEffektiveMeldungen(int vonJg, int bisJg) const;
    int restlicheJahrgaenge() const;
    void SchreibeEndlaeufe(int AnzahlNichtDoppelt, int aktHandicap);
    // Seeds the chosen year indexes as the next group (the year-group dialog's OK).
    void seedeJahrgaenge(const std::vector<int>& jahrIndizes, int aktHandicap);

    // Prepares one event for seeding by hand (tests, the year-group dialog):
    // binds its files, reads its record, builds the work list, starts the work
    // start list and counts the pass of class `handicap` (-1 all).
    void bereiteWkVor(int event, char laufArt, int handicap = -1);

    std::array<uint16_t, kJgAnzahl> zaehler{};
    std::array<bool, kJgAnzahl> flags{};
    const std::vector<ZwischenDat>& zwischen() const { return zwischen_; }
    const Startliste& vor() const { return vor_; }
    const WkTitelSatz& wk() const { return wk_; }
    int aktuellerWk() const { return event_; }
    Meet& meet() const { return meet_; }
    bool handicaptrennung() const { return handicaptrennung_; }
    const SetzOptionen& optionen() const { return opt_; }
    char laufArt() const { return laufArt_; }
    bool Abfrage_4_Bahnen_Problem = true;
    bool auf_3_Laeufe_verteilen = false;

private:
    SetzErgebnis lauf(const Schreibrecht& recht, int von, int bis, const std::function<void(int, int)>& fortschritt);
    // The entries of the work file the work start list does not hold, named for a message.
    QStringList ohneLauf() const;
    void zaehle(int handicap);
    void reserviere(int x, int nd, int a, int b);
    void seedeGruppe(int a, int b, int nd, int reserveIn, int handicap);
    bool gruppenNachModus(int handicap, int ndAk, int ndAbs);
    void vierBahnenRegel(int ersterLauf, int H, int nd);
    void kreisSetzen(int ersterLauf, int H, int nd);
    char automatischeArt(int event) const;

    Meet& meet_;
    SetzOptionen opt_;
    SetzFragen& fragen_;
    std::vector<Namensatz> namen_;
    std::vector<WkTitelSatz> alleWk_;
    WkTitelSatz wk_;
    int event_ = 0;
    char laufArt_ = 'E';
    bool handicaptrennung_ = false;
    int spinAK_ = 1;
    int spinAbsND_ = 1;
    std::vector<ZwischenDat> zwischen_;
    Startliste vor_;
};

// Removes the records of events von..bis from ME-Pixel.Dat and renumbers the rest.
void Loesche_MEPixelDatei(const Meet& meet, int von, int bis);

// True when any event von..bis has double lane occupancy.
bool AktiveWKDoppeltBelegt(const Meet& meet, int von, int bis);

// Number of the first event von..bis whose start list holds a heat, or 0.
int ersterWkMitLaeufen(const Meet& meet, int von, int bis);

} // namespace wellar
