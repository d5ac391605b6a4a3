// Backup of the open meet or of the archive folder: as a ZIP (or PIZ) file named
// after the source with a time stamp, or as a copy of the source folder's files.
//
// The meet is saved while its lock is held; lock and marker files of TEMP go into
// no archive. Archives are written beside the chosen name and renamed over it, and
// copied files are written beside their target, so a failed run keeps what was
// there before.
#pragma once

#include "context.h"
#include "platform/ziparchiv.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

namespace wellar {

class Meet;

enum class SicherungsQuelle { Veranstaltung, Archiv };

// "-yymmdd-hhmmss".
QString SicherungsZeitstempel(const QDateTime& jetzt = QDateTime::currentDateTime());

// The proposed name: meet folder name or "Archiv", time stamp, ".zip" or ".piz".
QString sicherungsDateiname(SicherungsQuelle quelle, const QString& meetFolder, bool piz,
                            const QDateTime& jetzt = QDateTime::currentDateTime());

// ".zip" or ".piz".
QString sicherungsEndung(bool piz);
// The chosen name holds the extension (in any case, anywhere in the name).
bool hatSicherungsEndung(const QString& datei, bool piz);
// "Der gewünschte Dateiname\nmuss die Erweiterung ..." for the extension.
QString endungsFehler(bool piz);

// Where the save dialog starts: the meet's own backup folder when its options name
// one, else Sicherungen of the program folder.
QString sicherungsStartordner(const Meet& meet);

// The meet's options name an import or export folder outside the meet folder
// (those folders are not saved).
bool hatAbweichendeOrdner(const Meet& meet);

// Checks the target folder of a folder copy; empty when it may be used, else the
// error text. The data folder, VERAN, ARCHIV and the meet's Import and Export are
// refused, and for a meet backup the meet folder itself; paths are compared after
// resolving links, ignoring case.
QString pruefeKopierziel(const Meet& meet, SicherungsQuelle quelle, const QString& ziel);

// Writes the ZIP backup of the source to `datei`. False with the reason.
bool sichereAlsZip(const Meet& meet, SicherungsQuelle quelle, const QString& datei, const zip::Fortschritt& fortschritt,
                   QString* fehler);

// What the folder copy asks when a target file cannot be created: true to try
// again (a new medium), false to stop.
using NeuerDatentraeger = std::function<bool(const QString& zieldatei)>;

// Copies the regular files lying directly in the source folder into `ziel` (made
// when missing). Each file is written beside its target and renamed over it; a
// short write removes the partial file. False with the reason on any failure or
// when the user stops at the medium question. `neuerDatentraeger` empty: no retry.
bool kopiereOrdnerdateien(const QString& quelle, const QString& ziel, const NeuerDatentraeger& neuerDatentraeger,
                          QString* fehler, const zip::Fortschritt& fortschritt = {});

// Source folder of the backup.
QString sicherungsQuellordner(const Meet& meet, SicherungsQuelle quelle);

// The folder as it is written on disk (whatever case the caller used), without a
// trailing slash; for showing it to the user.
QString ordnerWieAufDatentraeger(const QString& ordner);

// Notes a finished backup of `quellordner` that began at `beginn` (kept for this
// run). `sicherungsdatei` is the written file, in case it lies in the folder itself.
void merkeSicherung(const QString& quellordner, const QDateTime& beginn, const QString& sicherungsdatei = QString());
// The folder was backed up in this run and none of its files (lock and marker files
// aside) changed after that backup began.
bool sicherungAktuell(const QString& quellordner);

} // namespace wellar
