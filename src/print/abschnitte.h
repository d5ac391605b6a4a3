// The meet sections ("Veranstaltungs-Abschnitte"): date, admission, officials'
// meeting and begin of up to 99 sections in Abschnitt.Dat. An event's date is
// always its section's date, so storing the sections copies each date into the
// events of its section. In open-water meets the same table plans each event's
// start and end time in ME-Start.Dat.
//
// The rules of the table are here, apart from the dialog (tveranstaltungsabschnitte.h).
#pragma once

#include "meet.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace wellar {

inline constexpr int kAnzahlAbschnitte = 99;
// Open-water plans cover every event of a meet.
inline constexpr int kMaxFreiwasserZeilen = 200;

// One section as the table shows it.
struct AbschnittZeile {
    QString datum;        // "dd.mm.yyyy" ("yyyy-mm-dd" with the ISO date setting)
    QString einlass;      // "hh:mm"
    QString kariSitzung;  // "hh:mm"
    QString beginn;       // "hh:mm"
    bool relativ = false; // begins relative to the end of the previous section
};

// Sections 1 to 99; sections beyond the file show the values of a new meet. A
// section still holding the date a new meet writes shows the date of its first
// event, else that of the section before it, else the meet's first event date,
// else `heute`. `gelesen` (when given) gets the file as it was read, for the save.
std::vector<AbschnittZeile> LiesAbschnitte(const Meet& meet, bool iso, const QDate& heute = QDate::currentDate(),
                                           QByteArray* gelesen = nullptr);
// Writes sections 1 to 99 (every other byte of the records stays as it was) and then
// sets the date of every event to its section's date, reading and writing the event
// file once. `zeilen[i]` is section i + 1. Only over the file as it was read
// (`gelesen`): false, nothing written, when another station changed it meanwhile.
bool SpeichereAbschnitte(Meet& meet, const std::vector<AbschnittZeile>& zeilen, bool iso, const QByteArray& gelesen);

// A section can begin relative only to the section before it on the same date:
// section 1 never, and no section dated "01.01.1900".
void PruefeRelativ(std::vector<AbschnittZeile>& zeilen);
// Position of the faulty part of a time "hh:mm": 0 the hours (above 23), 3 the
// minutes (above 59), -1 when it is right. The hours take precedence.
int FalscheZeitstelle(const QString& zeit);
// "00.00.0000" ("0000-00-00") becomes the empty date.
QString NullDatumLeeren(const QString& datum, bool iso);

// ---- open-water plan ----

struct FreiwasserZeile {
    QString beginn;  // "hh:mm"
    QString ende;    // "hh:mm"
    // The record the row was read from; none where the plan was shorter.
    std::optional<ME_Start_Satz> gelesen;
    // The event the row belongs to as read (WkTitel.Dat); empty where there was none.
    QByteArray wettkampf;
};
// The planned start and end of events 1 to `anzahl` (at most 200).
std::vector<FreiwasserZeile> LiesFreiwasserZeitplan(const Meet& meet, int anzahl);
// Writes each row of `zeilen` (event i + 1) the user changed from `gelesen` (as
// LiesFreiwasserZeitplan read them) as "hh:mm:00.00", pause 30 seconds, "hh:mm:00.00",
// each over the record as read: what another station saved meanwhile in a row the
// user left stays. Returns "WK n" of the rows not written, because another station
// changed the same row or the row's event is another one now (deleted, renumbered).
QStringList SpeichereFreiwasserZeitplan(Meet& meet, const std::vector<FreiwasserZeile>& gelesen,
                                        const std::vector<FreiwasserZeile>& zeilen);

} // namespace wellar
