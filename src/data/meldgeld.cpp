#include "meldgeld.h"

#include "meet.h"
#include "satzrueckschrieb.h"
#include "satzvergabe.h"
#include "satzzugriff.h"

namespace wellar {

void ErweitereMeldGeld(const Meet& meet) {
    const auto geld = meet.meldGeldDatei();
    // A missing file is no fee of 0: made here, it would hide a lost one from every
    // output that reads the fees next. Only what sets fees makes it.
    if (!geld.exists()) return;
    // The missing records in one write under the lock.
    fuelleAuf(geld, meet.wkTitelDatei().count(), [](qint64) { return Real48(0.0); });
}

std::vector<Real48> liesMeldegeldSaetze(const Meet& meet) {
    const auto geld = meet.meldGeldDatei();
    // Made with its record 0 in one step: no station sees it empty (the opening names an
    // empty one as damage).
    geld.createIfMissing(Real48(0.0));
    ErweitereMeldGeld(meet);
    return geld.readAll();
}

bool setzeMeldegeld(const Meet& meet, std::vector<Real48>& gelesen, qint64 n, double betrag) {
    const auto geld = meet.meldGeldDatei();
    if (n < 0) return false;
    if (qint64(gelesen.size()) <= n) gelesen.resize(size_t(n) + 1, Real48(0.0));
    geld.createIfMissing(Real48(0.0));
    fuelleAuf(geld, n + 1, [](qint64) { return Real48(0.0); });
    Real48 neu(betrag);
    return schreibeUeberGelesenes(geld, n, gelesen[size_t(n)], neu, Satzaufbau{}) != Rueckschrieb::Abgewiesen;
}

double meldegeldSatz(const std::vector<double>& gebuehren, int n, const QString& pfad) {
    if (n >= 0 && size_t(n) < gebuehren.size()) return gebuehren[size_t(n)];
    throw hinterDemDateiende(pfad, n);
}

double meldegeldPauschale(const Meet& meet, const std::vector<double>& gebuehren) {
    const auto geld = meet.meldGeldDatei();
    if (gebuehren.empty() && !geld.exists()) throw MeetIoError(geld.path(), QStringLiteral("Die Datei fehlt (Satz 0)"));
    return meldegeldSatz(gebuehren, 0, geld.path());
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
