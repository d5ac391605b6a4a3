// Swim-offs: extra starts of disqualified, retired or non-starting entries, kept in
// the event's swim-off file MeldungN. until they are incorporated.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace wellar {

class Druckauftraege;
class Meet;
struct Korrekturvorgang;
struct Stammfelder;

// The '»' of a candidate that has a swim-off already.
inline const QChar kNachschwimmerMarke = QChar(0x00BB);

// The event has a swim-off of this name: in MeldungN., or incorporated into Meldung.
bool HasSwimOffEntry(const Meet& meet, int event, int name);

// Every entry of every event with status 'D', 'F' or 'N', in event and record order:
// mark, " WK " + number, club [key], status word, name, name record number
// (tab-separated). Each event's files are read once.
QStringList nachschwimmerKandidaten(const Meet& meet);

// The three lines of the chosen event: title, sex, years.
QStringList wkAngaben(const Meet& meet, int event);
// Caption of the correction dialog that puts it into its swim-off mode.
QString nachschwimmerTitel(const Meet& meet, int event);

// Creates a swim-off of `name` (0: an empty one) in `event` and lets `zeige` show the
// correction (true on OK). A declined duplicate creates nothing; a cancelled
// correction frees the record again. True when the swim-off was stored.
using NachschwimmerAnzeige = std::function<bool(Korrekturvorgang&, std::optional<Stammfelder>&)>;
bool legeNachschwimmerAn(Meet& meet, int event, int name, const NachschwimmerAnzeige& zeige);

// The event title of the printed list: "100 m Freistil" as "100 F", with the sex.
QString kurzerWkTitel(const QString& name, char geschlecht);

// Prints the candidate list; false when the print job did not start.
bool druckeNachschwimmerListe(Druckauftraege& auftraege, Meet& meet, const QStringList& zeilen);

} // namespace wellar
