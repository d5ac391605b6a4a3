// The sort request of the timing extension program: after it has stored a heat it
// writes DOVRAK/SortPro.dat (any spelling) into the meet folder, two lines:
//   ZUV-DOVRAK
//   <first event number>;<last event number>;
// The sorter claims the file by renaming it to a name with its workstation number
// before it reads it, so a request written meanwhile is a new file and not lost.
#pragma once

#include "meet.h"

#include <QByteArray>
#include <QString>

namespace wellar {

inline const QString kSortieranfrage = QStringLiteral("DOVRAK/SortPro.dat");
inline const QString kSortieranfrageKennung = QStringLiteral("ZUV-DOVRAK");

enum class Anfragestatus {
    Keine,        // no request waiting (or another workstation took it)
    Uebernommen,  // claimed: `inhalt` holds the file's bytes; the file is gone
    Fehler,       // the request is there but could not be claimed or read
};

struct Sortieranfrage {
    Anfragestatus status = Anfragestatus::Keine;
    QByteArray inhalt;
    QString fehler;
};

// Claims and reads the waiting request of the meet (workstation number `client`).
Sortieranfrage uebernimmSortieranfrage(const Meet& meet, int client);

// The range of a request: event record numbers (positions in the event order list);
// false when the marker or an event number is not valid.
bool leseSortierbereich(const Meet& meet, const QByteArray& inhalt, int& von, int& bis);

} // namespace wellar
