// Dashboard profiles of the data folder's SpeedButton.ini: which of the main
// window's picture buttons each profile shows, and the profile a meet uses.
#pragma once

#include "context.h"
#include "fields.h"
#include "recordfile.h"
#include "records.h"

#include <QStringList>

namespace wellar {

class Meet;

// One dashboard profile (91 bytes).
struct SpeedInitSatz {
    PStr<40> Profilname;
    Arr<Bool8, 50> SpeedButton;   // flag n-1 shows SpeedMenu n
};
static_assert(sizeof(SpeedInitSatz) == 91);

inline const QString kStandardProfil = QStringLiteral("Standard");

QString speedButtonIniPfad(const QString& dataFolder);
inline QString speedButtonIniPfad(const ProgramContext& ctx) { return speedButtonIniPfad(ctx.dataFolder); }

// Creates SpeedButton.ini (empty) when missing and adds the profile "Standard" with
// every button on when no profile has that name. Throws MeetIoError on a file error.
void EnsureStandardDashboardProfile(const QString& dataFolder);
inline void EnsureStandardDashboardProfile(const ProgramContext& ctx) { EnsureStandardDashboardProfile(ctx.dataFolder); }

// Trimmed profile names in file order.
QStringList dashboardProfile(const QString& dataFolder);

// Makes the SpeedMenuProfil of a meet options file name an existing profile: an
// unknown one is reported once and replaced by "Standard". True when it changed.
bool CheckMeetDashboardProfile(const QString& dataFolder, const RecordFile<VeranstaltungOptSatz>& opt);
// The same for the open meet, whose options buffer follows the file.
void CheckMeetDashboardProfile(Meet& meet);

} // namespace wellar
