// A large, realistic meet for the benchmarks and the test that keeps the generator
// working: 200 events over 4 sections (individual and relay events, 8 lanes, 3 to 8
// scoring categories each), 100 clubs, 2,250 swimmers and 8,000 entries with entry
// times, seeded heats and final times with splits. The size factor scales clubs,
// swimmers and entries; the 200 events stay (the meet holds no more), so a larger
// factor means fuller events. Every size stays within the meet format: up to factor
// 2 the swimmers, the clubs' relay placeholders and (in a meet its LENEX file is
// imported into) their relay teams fit into Namen.DAT; a larger factor throws
// std::invalid_argument. The same seed gives the same meet, byte for byte.
//
//   wellar::test::Grossmeet g({.faktor = 0.5});
//   g.schreibeLenexErgebnisse(g.builder().dataFolder() + "ergebnis.lef");
#pragma once

#include "meetbuilder.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace wellar::test {

struct GrossmeetOptionen {
    double faktor = 1.0;
    uint32_t seed = 20240512;
    // Only title, sections, events, categories and split distances: the empty copy
    // of the meet's events that an import fills.
    bool nurWettkaempfe = false;
    // Every swimmer in the first club's records of Namen.DAT (a federation sending its
    // whole team in one list); teams, entries and the LENEX file stay as without.
    bool einVerein = false;
};

struct GrossmeetUmfang {
    int wettkaempfe = 0, staffelWettkaempfe = 0, vereine = 0, schwimmer = 0;
    int meldungen = 0, staffelMeldungen = 0, laeufe = 0;
};

class Grossmeet {
public:
    static constexpr int kWettkaempfe = 200;
    static constexpr int kAbschnitte = 4;
    static constexpr int kBahnen = 8;
    // Clubs and swimmers at size factor 1.
    static constexpr int kVereineProFaktor = 100;
    static constexpr int kSchwimmerProFaktor = 2250;
    // Club records a meet holds besides record 0.
    static constexpr int kMaxVereine = 999;

    explicit Grossmeet(const GrossmeetOptionen& o);

    MeetBuilder& builder() { return *b_; }
    Meet& meet() { return b_->meet(); }
    const GrossmeetUmfang& umfang() const { return umfang_; }

    // A LENEX 3 results file of the meet (one MEET, its sessions and events, every
    // club with its athletes, results, splits, relays and relay positions), written
    // with a plain XML writer. False when the file could not be written.
    bool schreibeLenexErgebnisse(const QString& datei) const;

private:
    // One result as the meet holds it and the LENEX file repeats it.
    struct Ergebnis {
        int wk = 0, meldung = 0;
        int schwimmer = -1;          // index into schwimmer_; -1 for a relay
        int verein = 0;              // index into vereine_ of a relay
        char status = 'A';
        int endzeit = 0;             // hundredths; 0 without time
        std::vector<int> splits;     // hundredths, cumulative
        std::vector<int> mitglieder; // swimmers of the legs
    };
    struct Schwimmer {
        int satz = 0, verein = 0, jahr = 0;
        char geschlecht = 'W';
        QString vorname, familienname;
    };
    struct Verein {
        int satz = 0;
        QString name, code;
        std::vector<int> schwimmer;  // indexes into schwimmer_
    };
    struct Wettkampf {
        int nr = 0, abschnitt = 1, strecke = 100, staffel = 0, splits = 0;
        char geschlecht = 'W';
        QString stroke;              // LENEX stroke
        QString datum;               // yyyy-mm-dd
    };

    void baueWettkaempfe(uint32_t& zufall);
    void baueVereineUndSchwimmer(uint32_t& zufall);
    void baueMeldungen(uint32_t& zufall);

    std::unique_ptr<MeetBuilder> b_;
    GrossmeetOptionen o_;
    GrossmeetUmfang umfang_;
    std::vector<Wettkampf> wks_;     // index = event number; 0 unused
    std::vector<Verein> vereine_;
    std::vector<Schwimmer> schwimmer_;
    std::vector<Ergebnis> ergebnisse_;
};

} // namespace wellar::test
