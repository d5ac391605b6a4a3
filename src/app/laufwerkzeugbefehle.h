// Commands of the heat tools: deleting, combining and re-seeding heats, lanes, double
// occupancy and moving, finalists, swim-offs and open-water heats.
#pragma once

namespace wellar {

class TForm1;

void registriereLaufwerkzeugBefehle(TForm1& fenster);

} // namespace wellar
