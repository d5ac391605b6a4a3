// Taking qualifiers from a preliminary's protocol or from the ranking file
// Export/RangEndl.txt into a semi-final or final event.
#pragma once

#include "records.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace wellar {

class Meet;

// Result text of a source row by status: "????????", the final time (with " ZE n"),
// "disqualifiziert", ... "(" + time + ")" for out of competition.
QString ergebnisText(const Meldesatz& m);

// Rows of the source event in protocol order (only status 'A' with `nurAngetreten`):
// family, first name, year, club, result, entry number.
QStringList protokollZeilen(const Meet& meet, int event, bool nurAngetreten);

struct RanglistenQuelle {
    QStringList zeilen;
    // Template numbers of the ranking's categories, filled up with "-1" to 99.
    QStringList wertungen;
    // The last value read was points ("Punkte"), else a time ("Zeit").
    bool punkte = false;
    bool dateiDa = false;
};
// Reads Export/RangEndl.txt of the meet folder (missing: no rows).
RanglistenQuelle leseRangEndl(const Meet& meet);

// Rows of the target event ordered by the shown time: the entry time, or with
// `endzeiten` the final time.
QStringList zielZeilen(const Meet& meet, int event, bool endzeiten);

struct Uebernahme {
    int quelle = 0;
    int ziel = 0;
    bool rangliste = false;
    // Keep final times, splits and status ("und Zwischenzeiten etc. bleiben erhalten").
    bool endzeitenBehalten = false;
    bool quelleLoeschen = false;
    // Called with (event, entry) after an entry is read and before it is written
    // back: where tests put another station's write.
    std::function<void(int, int)> nachDemLesen;
};
// Takes the marked rows over into the target event; then empties the protocols of
// the target (and with quelleLoeschen the source) and clears their scoring slots.
// False when a row's number could not be read (the rows before it stay taken over).
// Entries are written only over what was read; a row another station changed
// meanwhile is not taken over (or its source not emptied) and the user is told. A
// row whose number names another entry or person now than the row shows (or its
// result changed since) is not taken over either: never another entry.
bool UebernehmeAusgewaehlteEintraege(Meet& meet, const QStringList& markierteZeilen, const Uebernahme& u);

// Empties the event's protocol (with the message when it held entries), removes its
// ceremony entries and clears the scoring slots of its entries. Each entry only over
// what was read: where another station changed a scoring meanwhile or another swimmer
// holds the place, it stays, the user is told and the result is false.
bool setzeProtokollZurueck(const Meet& meet, int event, const std::function<void(int, int)>& nachDemLesen = {});

} // namespace wellar

#include <functional>

class QWidget;

namespace wellar {

// Runs the ranking dialog in its finalist mode, which writes Export/RangEndl.txt;
// true when the file was written. Installed by the rankings; while it is empty the
// item "Teilnehmer aus der Rangliste" is not available.
using RanglisteFuerEndlauf = std::function<bool(Meet&, QWidget*)>;
RanglisteFuerEndlauf& ranglisteFuerEndlauf();

} // namespace wellar
