// The dashboard of the main window: its 38 picture buttons, their grid and the
// dashboard profiles of SpeedButton.ini.
#pragma once

#include "dashboardknoepfe.h"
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

// ---- SpeedButton.ini ----

// The flags of the meet's profile: the first profile whose trimmed name equals the
// meet's trimmed SpeedMenuProfil, else the last profile of the file; nothing for a
// file without records.
std::optional<std::array<bool, 50>> dashboardProfil(const Meet& meet);

} // namespace wellar
