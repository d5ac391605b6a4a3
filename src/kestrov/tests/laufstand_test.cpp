#include "laufstand.h"

#include <gtest/gtest.h>

#include <vector>

using namespace wellar::kestrov;

namespace {

// Events 1..n with their sections and heats.
class Tabelle : public Laufquelle {
public:
    struct Wk {
        int abschnitt;
        int laeufe;
    };
    explicit Tabelle(std::vector<Wk> wks) : wks_(std::move(wks)) {}
    int anzahlWk() const override { return int(wks_.size()); }
    int abschnitt(int wk) const override { return wks_.at(size_t(wk - 1)).abschnitt; }
    int laeufe(int wk) const override { return wks_.at(size_t(wk - 1)).laeufe; }

private:
    std::vector<Wk> wks_;
};

// Section 1: event 1 (3 heats), event 2 (2 heats); section 2: event 3 (1 heat),
// event 4 (no start list), event 5 (2 heats).
const Tabelle kMeet({{1, 3}, {1, 2}, {2, 1}, {2, 0}, {2, 2}});

Laufstand st(Lauf a, Lauf b, Lauf b2) { return Laufstand{a, b, b2}; }

} // namespace

TEST(Laufstand, StartShowsNoCurrentHeatAndHeatOneToGetReady) {
    EXPECT_EQ(startStand(kMeet), st({1, 0}, {1, 1}, {1, 2}));
    // A first event of one heat proposes the next event of the section.
    EXPECT_EQ(startStand(Tabelle({{1, 1}, {1, 4}})), st({1, 0}, {1, 1}, {2, 1}));
    EXPECT_EQ(startStand(Tabelle({{1, 1}, {2, 4}})), st({1, 0}, {1, 1}, {1, 0}));
}

TEST(Laufstand, ArrowKeysStepAsTheTableSays) {
    enum Taste { Rechts, Links, Hoch, Runter };
    struct Fall {
        const char* was;
        Laufstand vorher;
        Taste taste;
        Laufstand nachher;
        bool wirkt;
    };
    const Fall faelle[] = {
        {"right from the start", st({1, 0}, {1, 1}, {1, 2}), Rechts, st({1, 1}, {1, 2}, {1, 3}), true},
        {"right into the next event", st({1, 2}, {1, 3}, {2, 1}), Rechts, st({1, 3}, {2, 1}, {2, 2}), true},
        {"right towards the section end", st({1, 3}, {2, 1}, {2, 2}), Rechts, st({2, 1}, {2, 2}, {2, 0}), true},
        {"right onto the last heat", st({2, 1}, {2, 2}, {2, 0}), Rechts, st({2, 2}, {2, 0}, {2, 0}), true},
        {"right at the section end does nothing", st({2, 2}, {2, 0}, {2, 0}), Rechts, st({2, 2}, {2, 0}, {2, 0}), false},
        {"up crosses the section end", st({2, 2}, {2, 0}, {2, 0}), Hoch, st({3, 0}, {3, 1}, {4, 1}), true},
        {"up at the last event keeps the heat to get ready", st({5, 1}, {5, 2}, {5, 0}), Hoch, st({6, 0}, {5, 2}, {5, 0}), true},
        {"left within an event", st({1, 3}, {2, 1}, {2, 2}), Links, st({1, 2}, {1, 3}, {2, 1}), true},
        {"left into the last heat of the event before", st({2, 1}, {2, 2}, {2, 0}), Links, st({1, 3}, {2, 1}, {2, 2}), true},
        {"left at 1/1 leaves no current heat", st({1, 1}, {1, 2}, {1, 3}), Links, st({1, 0}, {1, 1}, {1, 2}), true},
        {"left after an event without heats", st({5, 1}, {5, 2}, {5, 0}), Links, st({4, 0}, {5, 1}, {5, 2}), true},
        {"left without a current heat does nothing", st({3, 0}, {3, 1}, {4, 1}), Links, st({3, 0}, {3, 1}, {4, 1}), false},
        {"down", st({2, 2}, {2, 0}, {2, 0}), Runter, st({1, 0}, {1, 1}, {1, 2}), true},
        {"down stays at event 1", st({1, 2}, {1, 3}, {2, 1}), Runter, st({1, 0}, {1, 1}, {1, 2}), true},
    };
    for (const Fall& f : faelle) {
        Laufstand s = f.vorher;
        bool wirkt = true;
        switch (f.taste) {
        case Rechts: wirkt = schrittVor(kMeet, s); break;
        case Links: wirkt = schrittZurueck(kMeet, s); break;
        case Hoch: naechsterWk(kMeet, s); break;
        case Runter: vorigerWk(kMeet, s); break;
        }
        EXPECT_EQ(s, f.nachher) << f.was;
        EXPECT_EQ(wirkt, f.wirkt) << f.was;
    }
}

TEST(Laufstand, NextEventIsProposedEvenWithoutHeats) {
    // Event 4 has no start list: after event 3 it is still the heat to get ready for.
    EXPECT_EQ(naechsterLauf(kMeet, {3, 1}), (Lauf{4, 1}));
    EXPECT_EQ(naechsterLauf(kMeet, {5, 2}), (Lauf{5, 0}));
}
