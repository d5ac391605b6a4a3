// The start-list clock of the announcer set-up: where the start time, the pause per
// heat and the pause between events come from, the section begin offered for the
// from-event, and what "&Zeigen" hands to the screen and stores for the next time
// (the event's ME-Start.Dat record and the meet's pauses in VERANST.OPT).
#pragma once

#include "ansagerseiten.h"

#include <optional>

namespace wellar {

// The ME-Start.Dat record of event `wk`; a missing file or record reads as empty,
// so a new meet can open the announcer.
ME_Start_Satz liesMEStart(const Meet& meet, int wk);

// The time controls' values.
struct UhrFelder {
    QString EditAnfang = QStringLiteral(" 800");  // four digit places, no colon
    int EditLauf = 30;
    int EditWK = 90;
};

// The stored start of event `wk` as the four digit places (characters 1-2 and 4-5).
QString anfangAusStartzeit(const QString& startzeit);

// The section begin offered for event `wk`: the begin without the colon, and
// whether the section begins after the end of the previous one (light green).
struct AbschnittBeginn {
    QString anfang;
    bool nachEnde = false;
};
// Nothing when the event does not start a section or its begin is "00:00"; a
// missing Abschnitt.Dat record reads as empty.
std::optional<AbschnittBeginn> SetzeAbschnittBeginnZeit(const Meet& meet, int wk);

// The defaults the time controls get when "Uhrzeit wie zuletzt" is switched: ticked
// from the event's stored start and pause, else 8:00 (or the section begin) and the
// meet's pauses.
UhrFelder uhrWieZuletztFelder(const Meet& meet, int wk, bool wieZuletzt);

// What the clock controls hold at "&Zeigen".
struct UhrEingabe {
    bool CheckUhrzeit = false;
    bool CheckUhrzeitWieZuletzt = true;
    bool ZeitEinzeln = false;
    UhrFelder felder;
};

// The clock step of "&Zeigen" for the start list: the screen's clock fields and,
// with the clock on and not "wie zuletzt", the event's start and heat pause in
// ME-Start.Dat and the meet's pauses in VERANST.OPT (each one positioned write).
// Throws MeetIoError.
void UhrzeitUebernehmen(const Meet& meet, int vonWk, const UhrEingabe& e, AnnouncerOptions& o);

} // namespace wellar
