// Qualifying times from files: a scoring category whose qualifying-time field reads
// "File n" takes its times from ENM file n of the meet (ENM-Zeiten.dat), a CSV file
// of rows "event;gender;oldest year;youngest year;time;class".
//
// The rows of one event are loaded into the open meet's list listePflichtzeiten
// (sorted, case ignored; every load replaces it), narrowed down to one swimmer and
// read field by field.
#pragma once

#include "meet.h"

#include <QString>

namespace wellar {

// Path of ENM file n (1 to 5); empty with the message "PflichtzeitenDatei ... nicht
// gefunden !" when the link is not set or does not lead into the data folder.
QString GetQualifyingTimeFilePath(const Meet& meet, int n);

// Replaces listePflichtzeiten with the rows of the file named by `dateiRef` ("File n")
// for the event `wkSchluessel` (WkNrAlpha). Rows: oldest year;youngest year;gender;
// time;class ("1900" and "2100" for no limit). A missing file throws MeetIoError.
void LoadQualifyingTimes(Meet& meet, const QString& wkSchluessel, const QString& dateiRef);

// Loads and keeps the rows whose years overlap `aeltester` to `juengster` ("u.ä.",
// "u.j." for no limit) and, when a class is given, of that class (case ignored).
void FilterQualifyingTimesByYear(Meet& meet, const QString& wkSchluessel, const QString& dateiRef,
                                 const QString& aeltester, const QString& juengster, const QString& klasse);

// The rows for one swimmer: its year of birth (1900 when it is no year from 1900 to
// 2100), its gender (rows of gender D, M, S or W only for that gender) and class.
void FilterQualifyingTimesBySwimmer(Meet& meet, const QString& wkSchluessel, const QString& dateiRef,
                                    const QString& jahrgang, const QString& geschlecht, const QString& klasse);

// Field 1 to 5 of row `zeile` (from 0), prepared for display and comparison: years
// "u.ä." / "u.j." for no limit, the time in the stored form (" 5:12,34"). Beyond the
// last row: "1890", "2110", "X", "99:59,99" and "".
QString GetQualifyingTimeField(const Meet& meet, int zeile, int feld);

} // namespace wellar
