// Commands that change seeded heats and the event order by hand: empty heats, late
// entries into empty lanes, moving entries between heats, lanes and events, and a
// new order of the events.
#pragma once

#include <functional>

namespace wellar {

class Meet;
class TForm1;

void registriereLaufBefehle(TForm1& fenster);

// The check of all entries against their events that follows "Meldungen verschieben"
// (gender and years); none until it is installed.
void setzeMeldungspruefungNachVerschieben(std::function<void(Meet&)> pruefung);

} // namespace wellar
