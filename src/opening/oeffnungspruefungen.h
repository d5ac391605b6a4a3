// The checks and repairs the data check of the opening runs, as its hooks. The room
// wires its own checks here; what belongs to the window (the special-scoring mark, the
// event set-up dialog) the main program adds itself.
#pragma once

#include "datenpruefung.h"

#include <functional>

namespace wellar {

struct Pruefzustand;

// Every hook of the data check but updateSpecialScoringIndicator, wettkampfEinrichten
// and testeZwischenzeitenDatei. The checks that follow the window's switches and
// printer take them from `zustand` at each run.
DatenpruefungHooks PruefungenDerOeffnung(std::function<Pruefzustand()> zustand);

} // namespace wellar
