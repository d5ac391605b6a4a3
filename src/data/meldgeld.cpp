#include "meldgeld.h"

#include "meet.h"

namespace wellar {

void ErweitereMeldGeld(const Meet& meet) {
    const auto geld = meet.meldGeldDatei();
    if (!geld.exists()) geld.create();
    const qint64 soll = meet.wkTitelDatei().count();
    const qint64 ist = geld.count();
    // One write for all missing records.
    if (ist < soll) geld.appendAll(std::vector<MeldegeldSatz>(size_t(soll - ist), Real48(0.0)));
}

} // namespace wellar
