#include "meldgeld.h"

#include "meet.h"
#include "satzvergabe.h"

namespace wellar {

void ErweitereMeldGeld(const Meet& meet) {
    const auto geld = meet.meldGeldDatei();
    geld.createIfMissing();
    // The missing records in one write under the lock.
    fuelleAuf(geld, meet.wkTitelDatei().count(), [](qint64) { return Real48(0.0); });
}

} // namespace wellar
