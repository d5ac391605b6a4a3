// Rotating automatic backups of the open meet and the folder and file helpers of
// the backup commands.
//
// A rotating backup is Sicherungen/temp_Sicherungen/<meet>_[NN].zip below the data
// folder, NN = 01 to 50, the highest number the newest. The archive is written
// under a temporary name first; only choosing its slot, moving the older ones
// down and renaming it into the slot run under a lock file in that folder, so two
// workstations never write one slot and a slot never holds a partial archive.
#pragma once

#include "meet.h"
#include "sperrdateien.h"
#include "platform/ziparchiv.h"

#include <QDate>
#include <QString>

namespace wellar {

// Folder of the regular backups and of the rotating ones below the data folder.
inline const QString kSicherungsordner = QStringLiteral("Sicherungen");
inline const QString kTempSicherungsordner = QStringLiteral("temp_Sicherungen");
inline constexpr int kTempSicherungSlots = 50;
// A rotating backup in the making: ".<meet>_[neu].<pid>-<n>.part" beside its
// locked note ".<meet>_[neu].<pid>-<n>.vermerk".
inline const QString kTempSicherungTeil = QStringLiteral(".part");
inline const QString kTempSicherungVermerk = QStringLiteral(".vermerk");

// The name of the meet folder ("Kreis2026" for ".../VERAN/Kreis2026/").
QString meetOrdnerName(const QString& meetFolder);

// "07" for 7, "50" for 50; three digits stay as they are.
QString FormatSlotNumber(int n);

// Path of slot n of the meet's rotating backups.
QString tempSicherungsPfad(const ProgramContext& ctx, const QString& meetName, int slot);

// What a backup leaves out and a restore does not bring back: the files of running
// sessions (istSitzungsdatei, sperrdateien.h) and an operation's note and copies
// (istVorgangsdatei, mehrdateienvorgang.h). `relName` relative to the meet folder.
bool gehoertInKeineSicherung(const QString& relName);

// Makes one rotating backup of the open meet when `doIt` is set; with
// `withSubFolders` the whole tree, else only the files directly in the meet folder.
// Lock and marker files and operations' notes are left out: the backup holds a whole
// state, an operation over several files that a kill left half done completed or
// taken back first (as every writing station does, whoever else works in the meet),
// one that runs at another station waited for a few seconds, and packing repeated
// where one ran meanwhile or a file went from under it. A failure shows "Fehler beim
// Erstellen der temp. Datensicherung !" with the reason (the operation that still
// runs, the file that went, the slot that cannot be renamed) and returns false; a
// backup folder that cannot be made throws MeetIoError.
bool ErstelleTempSicherung(Meet& meet, bool doIt, bool withSubFolders, const zip::Fortschritt& fortschritt = {});

// Housekeeping after every meet choice: removes the old folder temp_Sicherungen of
// the data folder, makes the backup folders and deletes rotating backups of any
// meet dated seven or more days before `heute`, and the work files of backups that
// were cut off (raeumeTeilsicherungenAuf).
void PruneTempBackups(const ProgramContext& ctx, const QDate& heute = QDate::currentDate());
// Deletes the work files of rotating backups in `ordner` whose run has ended
// without finishing them (on any workstation); those of a running backup stay.
void raeumeTeilsicherungenAuf(const QString& ordner);

// Whole days between the file's last change and `heute`, plus one (a file of today
// has the age 1).
int dateiAlter(const QString& pfad, const QDate& heute = QDate::currentDate());

// Last change of the file as "dd.mm.yyyy hh:mm:ss".
QString GetFileDateText(const QString& pfad);

// Size of the file in bytes; -1 when it does not exist.
qint64 GetFileSize(const QString& pfad);

// Copies the folder with all its files and sub-folders to `ziel` (made when
// missing; files of the same name are overwritten). False on any failure.
bool CopyFolder(const QString& quelle, const QString& ziel);

// Deletes the folder with all its content. False when something stays.
bool DeleteFolder(const QString& pfad);

} // namespace wellar
