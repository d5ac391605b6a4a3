// The start list of an event (Meldeerg.nnn): record 0 holds the list's mode, then
// one record per place, heat after heat; 0 marks an empty place.
#pragma once

#include "laufzahl.h"
#include "meet.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace wellar {

// Places per heat that can be seeded (the lane-order table has rows for these).
constexpr int kMinPlaetzeProLauf = 2;
constexpr int kMaxPlaetzeProLauf = 20;


// Order in which the places of a heat of n places are filled, fastest first:
// middle place c = (n + 1) div 2, then c + 1, c - 1, c + 2, ... Places are 1-based.
// Defined for n = 1..20 (1 serves singly occupied heats of a one-lane pool);
// empty for any other n.
const std::vector<int>& bahnfolge(int n);

// Places per heat of an event record: lanes, doubled with double occupancy.
int plaetzeProLauf(const WkTitelSatz& wk);

// With double occupancy lane t holds the places 2t - 1 (part-heat a) and 2t (b).
inline int doppelPlatz(int bahn, bool teilB) { return 2 * bahn - (teilB ? 0 : 1); }


class Startliste {
public:
    Startliste() = default;
    Startliste(int plaetze, uint16_t modus) : plaetze_(plaetze), modus_(modus) {}

    // Reads the start list of `event` (file missing: an empty list). A last heat cut
    // short that still names entries throws MeetIoError naming the file.
    static Startliste lesen(const Meet& meet, int event, int plaetze);
    // Replaces the event's start list whole (a complete copy renamed over it): only
    // under the exclusive meet lock (seeding and the heat tools), as it is built from
    // the list read before.
    void schreiben(const Schreibrecht& recht, const Meet& meet, int event) const;
    // The file's bytes as schreiben writes them (for an operation over several files).
    QByteArray bytes() const;

    int plaetze() const { return plaetze_; }
    uint16_t modus() const { return modus_; }
    void setModus(uint16_t m) { modus_ = m; }
    // (records - 1) div places: a tail of empty places at the end is no heat.
    int anzahlLaeufe() const { return plaetze_ > 0 ? int(werte_.size()) / plaetze_ : 0; }
    // Entry at place p (1..L) of heat h (1..); record (h - 1) * L + p.
    uint16_t platz(int lauf, int p) const { return werte_.at(size_t((lauf - 1) * plaetze_ + p - 1)); }
    void setzePlatz(int lauf, int p, uint16_t entry) { werte_.at(size_t((lauf - 1) * plaetze_ + p - 1)) = entry; }
    // Appends one heat of L places (shorter input is padded with empty places).
    void haengeLaufAn(std::vector<uint16_t> lauf);
    // Records 1.. as stored.
    const std::vector<uint16_t>& werte() const { return werte_; }
    std::vector<uint16_t>& werte() { return werte_; }
    bool enthaelt(uint16_t entry) const;

private:
    int plaetze_ = 0;
    uint16_t modus_ = kModusNormal;
    std::vector<uint16_t> werte_;
};

// Runs a change of start lists with the right of the exclusive meet lock: the lock the
// command holds, or one taken for the change alone. False, after telling the user and
// with nothing written, while another workstation works on the meet.
bool mitMeetsperre(Meet& meet, const std::function<void(const Schreibrecht& recht)>& aendern);

// Empties the event's start list: the single record 0 = 0 (under the exclusive meet lock).
void loescheStartliste(const Schreibrecht& recht, const Meet& meet, int event);

} // namespace wellar
