// Old backups in the data folder's Sicherungen folder: which are older than a number
// of days, which is the newest of its meet, and deleting the chosen ones.
//
// A backup name "<meet>-yymmdd-hhmmss.<ext>" carries a time stamp; the files of one
// meet form a group whose newest (last in name order) can be kept. Names without a
// valid stamp form groups of their own. Only files directly in Sicherungen count;
// the rotating backups in its sub-folder never appear.
#pragma once

#include "context.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace wellar {

struct Sicherungsdatei {
    QString name;
    bool neueste = false;  // the newest backup of its group
    int alter = 0;         // whole days since the last change, plus one
};

// Group of a backup name: the name before its first '.', without the time stamp
// when it ends with a valid one (`gestempelt` tells).
QString sicherungsGruppe(const QString& dateiname, bool* gestempelt = nullptr);

// The backup files of `ordner`, sorted by name ignoring case, with their marks.
QList<Sicherungsdatei> sammleSicherungen(const QString& ordner, const QDate& heute = QDate::currentDate());

// The names older than `tage` days, leaving out each group's newest when asked.
QStringList alteSicherungen(const QList<Sicherungsdatei>& dateien, int tage, bool neuesteIgnorieren);

// Deletes the named files of `ordner`; returns the names that could not be deleted.
QStringList loescheSicherungen(const QString& ordner, const QStringList& namen);

// "Im Verzeichnis   \" ... \" " with a long path shortened to its start and its last
// two parts, every separator spaced out.
QString sicherungsordnerSatz(const QString& ordner);

// The Sicherungen folder of the data folder.
QString sicherungenOrdner(const ProgramContext& ctx);

} // namespace wellar
