// Small routines of the main window that several parts of the program use: the
// planned-job parameters, the short code of an event and the line check of the
// other-points and handicap tables.
#pragma once

#include "print/druckauftrag.h"  // aktuellerDrucker(), druckerInstalliert()
#include "zeiten.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace wellar {

class Meet;

// What StartFtpUpload hands to the upload dialog.
struct FtpUebergabe {
    QStringList dateien;          // files to upload
    bool nurDaten = false;        // only edit the upload settings
    bool okMeldungPflicht = false;// a note is due after the upload
    int verlauf = 0;              // handed through
    bool hintergrund = false;     // "ftp im Hintergrund": upload at once when the settings are complete
    std::function<void(int position, int anzahl)> verlaufAnzeige;  // the caller's own gauge
};

// Empties the winner titles of Sieger.tit that no scoring category in use names
// (record 0 is never touched; the bytes behind the text stay).
void ClearUnusedWinnerTitles(Meet& meet);

// Short code of an event for start-restriction messages: distance, stroke letter
// and gender ("100 BW" for "100 m Brust" of women), at most 10 characters.
// `letzterWk` receives the number of the last event. Throws MeetIoError for an
// event beyond the file.
QString BuildEventShortCode(const Meet& meet, int wk, int* letzterWk = nullptr);
// The same from the event's title and gender.
QString eventShortCode(const QString& name, char geschlecht);

// Checks one line of an other-points or handicap table: true when it is accepted;
// otherwise `fehlerwort` names the first faulty field (" >alt< ", " >jung< ",
// " >Geschlecht< ", " >Punkte< ", " >Zeitformat< ").
bool CheckPointsTableLine(const QString& zeile, QString& fehlerwort, Zeitform form = Zeitform::Minuten);

} // namespace wellar
