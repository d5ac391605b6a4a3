// A check of a program as built: does its one handler between the event loop and the
// slots show a file error on screen and keep the program running? Set
// WELLAR_FEHLERPROBE to a file name and start the program: its first event-loop turn
// throws a file error from a slot; as soon as the message is on screen its lines are
// written to that file and its first button is pressed; one more turn of the loop
// later "WEITER" is written and the program ends ("KEINE MELDUNG" when no message came
// within 15 seconds). Without the variable nothing happens.
#pragma once

namespace wellar::ui {

// Arms the check when WELLAR_FEHLERPROBE is set (the application object calls it).
void starteFehlerprobeAusUmgebung();

// The file error the check throws.
inline constexpr const char* fehlerprobeDatei = "Fehlerprobe.dat";
inline constexpr const char* fehlerprobeGrund = "Probe des Fehlerhandlers";

} // namespace wellar::ui
