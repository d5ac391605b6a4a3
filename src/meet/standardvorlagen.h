// The records a new meet starts with: the event template, sections, placeholder
// club, swimmer and judge, empty points tables and the page footer lines. The 108
// standard scoring templates come from the event set-up (standardWertungskonserven).
#pragma once

#include "records.h"
#include "vorgabedateien.h"

#include <cstddef>
#include <vector>

namespace wellar::meet {

inline constexpr int kAnzahlAbschnittsaetze = 100;

// A scoring category that is not in use, as a new meet's event template holds it
// 99 times (its points method is blank, not 'K' as in a blank category of an event).
WkWertung leereWertungskategorie();
// Record 0 of WkTitel.Dat of a new meet.
WkTitelSatz wkTitelVorlage();

// Section record n of a new meet (date "01.01.2023", times "00:00").
Abschnittsatz abschnittVorlage(int nr);

// Record 0 of Vereine.Dat and Kari.dat (Namen.DAT and a swimmer archive start with
// staffelPlatzhalter() and archivVorlage()).
Vereinssatz platzhalterVerein();
using wellar::leererKampfrichter;

// Record 0 of a new age-points table: all 44 times "99:59,99".
Pkt_Alter_Satz leereAltersPunkte();

// The page footer lines (Werbe.Dat) of a new meet, which the opening makes anew too.
using wellar::kWerbezeileSystem;
using wellar::werbezeilenVorlage;

} // namespace wellar::meet
