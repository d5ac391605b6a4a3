#include "ausgabepersonen.h"

namespace wellar {

Ausgabepersonen::Ausgabepersonen(const std::vector<WkTitelSatz>& wks, std::function<bool(int)> gewaehlt,
                                 std::function<Wettkampf(int)> wettkampf, std::function<bool(const Meldesatz&)> mitMitgliedern)
    : wks_(wks), gewaehlt_(std::move(gewaehlt)), wettkampf_(std::move(wettkampf)), mitMitgliedern_(std::move(mitMitgliedern)) {}

bool Ausgabepersonen::hatEtwas(int person) {
    if (!personen_) {
        QSet<int> p;
        for (int e = 1; e < int(wks_.size()); ++e) {
            if (!gewaehlt_(e)) continue;
            const Wettkampf w = wettkampf_(e);
            const bool staffel = wks_[size_t(e)].Staffelteilnehmer != 0;
            for (size_t r = 1; r < w.meldungen.size(); ++r) {
                const Meldesatz& m = w.meldungen[r];
                if (m.Name == 0) continue;
                if (!staffel) {
                    p.insert(int(m.Name));
                    continue;
                }
                // The legs only of an entry the file writes with them.
                if (!mitMitgliedern_(m)) continue;
                for (const Staffelsatz& s : w.beine.von(m))
                    if (s.Name > 0) p.insert(int(s.Name));
            }
        }
        personen_ = std::move(p);
    }
    return personen_->contains(person);
}

} // namespace wellar
