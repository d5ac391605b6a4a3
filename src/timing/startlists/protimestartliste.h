// The event file PROTIME.$HT that ProTime reads before a meet: one line per
// event with its number, heats, recorded times per lane, distance and lanes.
//
//   Wettkampf  12  4  3  200  8 Doppelt
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace wellar {

class Meet;

inline const QString kProTimeEreignisdatei = QStringLiteral("PROTIME.$HT");
inline const QString kProTimeErgebnisleer = QStringLiteral("PROTIME.$RT");

struct ProTimeStartlistenOptionen {
    int vonWk = 1;
    int bisWk = 0;
    QString ordner;           // target folder
    bool rtLoeschen = true;   // " alte ProTime-Ergebnis-Datei löschen"
};

// The line of one event; nothing (after the message) for a relay whose title
// names no distance.
std::optional<QString> proTimeZeile(Meet& meet, int wk);

// Writes PROTIME.$HT of the range (and empties PROTIME.$RT when asked). The file
// is written whole or not at all; true after the success note.
bool ExportMeldeergebnisProTime(Meet& meet, const ProTimeStartlistenOptionen& o);

} // namespace wellar
