#include "meldgeld.h"

#include "meet.h"
#include "satzvergabe.h"
#include "satzzugriff.h"

namespace wellar {

void ErweitereMeldGeld(const Meet& meet) {
    const auto geld = meet.meldGeldDatei();
    geld.createIfMissing();
    // The missing records in one write under the lock.
    fuelleAuf(geld, meet.wkTitelDatei().count(), [](qint64) { return Real48(0.0); });
}

std::vector<double> LiesMeldegelder(const Meet& meet) {
    const auto geld = meet.meldGeldDatei();
    std::vector<double> g;
    if (!geld.exists()) return g;
    const std::vector<MeldegeldSatz> saetze = geld.readAll();
    g.reserve(saetze.size());
    for (size_t n = 0; n < saetze.size(); ++n) g.push_back(satzAus(saetze, qint64(n), geld.path()).get());
    return g;
}

} // namespace wellar
