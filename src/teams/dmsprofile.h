// Ranking profiles of the youth team competition: per stroke block one profile for
// each team gender present ("Stand nach Freistil - mixed" …, "Endergebnis - …"), a
// profile group per block, printed after the block's last event.
#pragma once

#include "dmsinit.h"

namespace wellar::teams {

// Appends the profiles and groups of the five stroke blocks and marks each block's
// last event. Every run appends; older profiles stay.
void CreateTeamRankingProfiles(Meet& meet, const DmsOptionen& o);

// True when RangProf.Dat holds a profile of this name (trimmed, case ignored, on
// at most 40 characters).
bool RankingProfileExists(const Meet& meet, const QString& name);

} // namespace wellar::teams
