// The event order for the clubs as a classic DSV keyword-line file of format 5
// ("Wettkampf-Definitionsliste"): meet, venue, entry address and deadline,
// sections with their start times, the chosen events, the compulsory times per
// year of birth and the entry fees.
#pragma once

#include "meldeanschrift.h"

#include <functional>

namespace wellar {

// Asks the start time ("hh:mm") of a section; the dialog's prompt in the program.
using AbschnittsbeginnFrage = std::function<QString(int abschnitt)>;

// "240512-Bad_Koeln-Wk.DSV": the last event's date and the meet's place.
QString wkDefinitionslistenName(const Meet& meet);

// The year table of one event's compulsory times, for the years 1900 to 2100.
struct Pflichtzeitlauf {
    int von = 1900, bis = 2100;
    QString zeit;  // the zero time when none
};
// The runs of equal times over the event's years. Throws MeetIoError on a file
// that cannot be read; `fehler` receives a German reason when a year text is no
// year (the runs are then empty).
std::vector<Pflichtzeitlauf> pflichtzeitenDesWettkampfs(Meet& meet, int wk, QString* fehler);

// All lines of the list, header included, without line ends. Empty with `fehler`
// set when a year text is no year.
QStringList wkDefinitionslistenZeilen(Meet& meet, const MeldeprogrammAngaben& angaben, const AbschnittsbeginnFrage& frage,
                                      QString* fehler);

struct WkDefinitionslistenErgebnis {
    bool geschrieben = false;
    QString pfad;
};

// The whole command: stores the entry address, asks before overwriting, writes the
// list into `ordner` beside its name and renames it into place, and reports the
// outcome through ZeigeMeldung. Throws MeetIoError on a meet file that cannot be read.
WkDefinitionslistenErgebnis ErstelleWkAusschreibungsdatei_DSV(Meet& meet, MeldeprogrammAngaben& angaben,
                                                              const QString& ordner, const AbschnittsbeginnFrage& frage);

} // namespace wellar
