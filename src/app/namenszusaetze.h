// The menu "Namenzusätze": removes the name additions of all swimmers and brings them
// back from Namen.SAV, the complete copy of Namen.DAT taken before the removal.
//
// Namen.DAT is never renamed or replaced: the copy is written beside and renamed
// into place, the additions are cleared or restored by positioned writes of the
// records that change, so a failure leaves the meet with its swimmer file.
#pragma once

#include "meet.h"

namespace wellar {

// Both run under the meet lock, whose right (`recht`) covers Namen.DAT and Namen.SAV.
void ClearNameAdditions(const Meet& meet, const Schreibrecht& recht);
void RestoreNameAdditions(const Meet& meet, const Schreibrecht& recht);

} // namespace wellar
