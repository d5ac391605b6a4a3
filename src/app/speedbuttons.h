// The dashboard of the main window: its 38 picture buttons, their grid and the
// dashboard profiles of SpeedButton.ini.
#pragma once

#include "dashboardprofile.h"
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

// The flags of the meet's profile: the first profile whose trimmed name equals the
// meet's trimmed SpeedMenuProfil, else the last profile of the file; nothing for a
// file without records.
std::optional<std::array<bool, 50>> dashboardProfil(const Meet& meet);

} // namespace wellar
