// The 38 picture buttons of the main window's dashboard as designed: number, grid
// place, hint, pictures and command; the dashboard set-up shows the same grid.
#pragma once

#include <QString>

#include <span>
#include <vector>

namespace wellar {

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

} // namespace wellar
