// Program-wide state: folders, access rights and switches that the main window
// sets and the routines of every subsystem read.
#pragma once

#include "standard.h"

#include <QString>

namespace wellar {

struct ProgramContext {
    // Folder of the program and its resources, without a trailing '/'.
    QString programFolder;
    // Data folder with a trailing '/': holds VERAN/, ARCHIV/ and the backups.
    QString dataFolder;

    // Full access: local data folder, or granted by the data-folder login.
    bool fullAccess = true;
    // Press workstation of a network data folder.
    bool netzwerkPresse = false;
    // A master-data command (swimmers, clubs, archives, entry corrections) runs: the
    // person and club dialogs offer deleting, withdrawing and the no-points switch.
    bool Datenstammpflege = false;
    // Outputs replace the names of anonymised persons.
    bool anonymAusgabe = false;

    // The standard settings as last loaded (LiesStandardeinstellungen).
    Standardeinstellungen standard;

    QString veranFolder() const { return dataFolder + QStringLiteral("VERAN/"); }
    QString archivFolder() const { return dataFolder + QStringLiteral("ARCHIV/"); }
};

} // namespace wellar
