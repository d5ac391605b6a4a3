// The dashboard of the main window: its 38 picture buttons, their grid and the
// dashboard profiles of SpeedButton.ini.
#pragma once

#include "fields.h"

#include <QString>

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace wellar {

class Meet;
struct ProgramContext;

inline constexpr int kAnzahlSpeedButtons = 38;

// One dashboard button as designed.
struct SpeedButtonDef {
    int nr;                 // SpeedMenuNN
    int tag;                // row x 100 + column
    const char* hinweis;    // hint
    const char* bild;       // picture of the view-size folder (pool meets)
    const char* bildFreiwasser;  // picture in open-water meets (empty: the same)
    const char* befehl;     // command handler
    const char* sender;     // menu item handed as sender (empty: the button itself)
};

std::span<const SpeedButtonDef> speedButtonDefs();
const SpeedButtonDef& speedButtonDef(int nr);
// "SpeedMenu07"
QString speedButtonName(int nr);

// The grid of the dashboard: per row (1 to 8) its buttons in column order.
std::span<const std::vector<int>> dashboardZeilen();

// ---- SpeedButton.ini ----

// One dashboard profile (91 bytes).
struct SpeedInitSatz {
    PStr<40> Profilname;
    Arr<Bool8, 50> SpeedButton;   // flag n-1 shows SpeedMenu n
};
static_assert(sizeof(SpeedInitSatz) == 91);

inline const QString kStandardProfil = QStringLiteral("Standard");
QString speedButtonIniPfad(const ProgramContext& ctx);

// Creates SpeedButton.ini (empty) and the profile "Standard" with every button on
// when missing. Throws MeetIoError on a file error.
void EnsureStandardDashboardProfile(const ProgramContext& ctx);

// Makes the open meet's SpeedMenuProfil name an existing profile: a missing one is
// reported once and replaced by "Standard" in VERANST.OPT.
void CheckMeetDashboardProfile(Meet& meet);

// The flags of the meet's profile: the first profile whose trimmed name equals the
// meet's trimmed SpeedMenuProfil, else the last profile of the file; nothing for a
// file without records.
std::optional<std::array<bool, 50>> dashboardProfil(const Meet& meet);

} // namespace wellar
