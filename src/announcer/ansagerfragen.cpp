#include "ansagerfragen.h"

#include "print/twkohnelauf.h"

namespace wellar {

int AnsagerDialogFragen::AskHeatCountWithoutHeats(const QString& wkNrAlpha) {
    // With a cancel button: a cancel leaves the clock as it is (-1).
    return AskPlannedHeatCount(wkNrAlpha, true, parent_);
}

} // namespace wellar
