// Which heats the display shows, and how the arrow keys step through them.
//
// The display shows the heat in the water ("aktueller Lauf") and one or two heats to
// get ready for. Heat 0 of the current heat means "none shown"; heat 0 of a heat to
// get ready for means "end of the meet section".
#pragma once

namespace wellar::kestrov {

// What stepping needs to know of the meet: events, their sections and heats.
class Laufquelle {
public:
    virtual ~Laufquelle() = default;
    // Number of events (1 .. anzahlWk()).
    virtual int anzahlWk() const = 0;
    virtual int abschnitt(int wk) const = 0;
    // Number of heats of an event; 0 when it has no start list.
    virtual int laeufe(int wk) const = 0;
};

struct Lauf {
    int wk = 1;
    int lauf = 0;
    bool operator==(const Lauf&) const = default;
};

struct Laufstand {
    Lauf aktuell{1, 0};
    Lauf bereithalten{1, 1};
    Lauf bereithalten2{1, 2};
    bool operator==(const Laufstand&) const = default;
};

// The heat after (wk, lauf): the next heat of the event, else heat 1 of the next
// event of the same section, else heat 0 of `wk` (end of the section).
Lauf naechsterLauf(const Laufquelle& q, Lauf l);

// Makes the proposed second heat to get ready for valid: the heat after the heat to
// get ready for, or heat 0 when that one is the end of the section.
void SetzeLaufBereithalten2(const Laufquelle& q, Laufstand& s);

// The start view: no current heat, heat 1 of event 1 to get ready for.
Laufstand startStand(const Laufquelle& q);

// Right arrow: one heat forward; nothing at the end of a section.
bool schrittVor(const Laufquelle& q, Laufstand& s);
// Left arrow: one heat back (only while a current heat is shown).
bool schrittZurueck(const Laufquelle& q, Laufstand& s);
// Up arrow: the next event, also across the end of a section.
void naechsterWk(const Laufquelle& q, Laufstand& s);
// Down arrow: the previous event.
void vorigerWk(const Laufquelle& q, Laufstand& s);

} // namespace wellar::kestrov
