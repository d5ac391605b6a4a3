// The commands of the ranking: "Rangliste", "Rangliste exportieren", certificates
// and medals "aus der Rangliste", their dashboard buttons, "Meldezeiten aus der
// Rangliste", the finalists' ranking of "Teilnehmer aus der Rangliste", and the
// ranking that follows an event in the results protocol.
#pragma once

namespace wellar {

class TForm1;

void registriereRanglistenBefehle(TForm1& fenster);

} // namespace wellar
