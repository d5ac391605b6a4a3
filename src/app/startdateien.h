// Files that the start-up of the main window creates, reads and writes in the
// program folder and the data folder, and the file side of the shutdown.
//
// Failures to create or write throw MeetIoError (the standard error message).
#pragma once

#include "fields.h"

#include <QString>
#include <QStringList>

namespace wellar::start {

// Sub-folders of the program folder that the start-up creates when missing.
const QStringList& programmUnterordner();

// Creates each missing sub-folder of programmUnterordner() and "Sicherungen".
void legeUnterordnerAn(const QString& programmOrdner);

// The printer calibration files (StartkartenInitSatz): legeKalibrierDateienAn of
// kalibrierung.h.

// News.dat of the program folder, two empty lines when missing.
void legeNewsDatAn(const QString& programmOrdner);

// ARCHIV/Vereinsnamen.ARC of the data folder with its blank record 0 when missing.
void EnsureClubArchive(const QString& datenOrdner);

// LastPath.dat of the program folder: the data folder of the last run.
QString liesLastPath(const QString& programmOrdner);
void schreibeLastPath(const QString& programmOrdner, const QString& datenOrdner);

// Deletes every "*.bmp" file of the program folder itself (not of its sub-folders);
// names longer than 30 characters stay. Returns the number deleted.
int loescheBmpDateien(const QString& programmOrdner);

// The five points tables whose file dates the online update notes down.
struct Punktetabelle {
    QString datei; // relative to the data folder
    QString name;  // as the notice names it
};
const std::vector<Punktetabelle>& punktetabellen();

// Writes onlineUpdate.dat of the program folder: the file dates of the five tables.
void WritePointsTableDates(const QString& programmOrdner, const QString& datenOrdner);

// Compares onlineUpdate.dat with the tables' current dates, deletes the file and
// warns about every table that changed. Returns the names of the changed tables.
QStringList AnnounceNewPointsTables(const QString& programmOrdner, const QString& datenOrdner);

} // namespace wellar::start
