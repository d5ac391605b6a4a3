// The update notes of the folder upgrades on paper: one print job "Update-Meldungen"
// per list build, the notes one below the other.
#pragma once

#include "ordnerupgrade.h"

#include <functional>

namespace wellar {
class Druckauftraege;
}

namespace wellar::meet {

class UpgradeHinweisDruck : public UpgradeHinweise {
public:
    explicit UpgradeHinweisDruck(Druckauftraege& druck) : druck_(druck) {}

    // The printer choice, shown once before the first note (none in tests).
    std::function<void()> druckerEinrichten;
    // True once the job has started.
    bool UpdateMeldungen = false;

    void PrintUpgradeNote(const QString& ordner, const QString& zeile) override;
    // Ends the job after the last folder.
    void beenden() override;

private:
    Druckauftraege& druck_;
};

} // namespace wellar::meet
