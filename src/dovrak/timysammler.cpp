#include "timysammler.h"

#include "protokoll.h"

#include <algorithm>

namespace wellar::dovrak {

TTimyTimeCollector::TTimyTimeCollector() : bahnen_(9) {}

void TTimyTimeCollector::SetLaneCount(int bahnen) {
    bahnen_.assign(size_t(std::clamp(bahnen, 0, 10)), {});
}

int TTimyTimeCollector::GetChannelLane(int kanal) const {
    return kanal >= 0 && kanal <= 8 ? karte_[size_t(kanal)] : -1;
}

void TTimyTimeCollector::StartHeat(int bahnen, int wk, int renn, int lf) {
    if (running) FinishHeat();
    if (running) return;
    running = true;
    SetLaneCount(bahnen);
    wettkampf = wk;
    lauf = lf;
    rennen = renn;
    if (beiStart) beiStart();
}

void TTimyTimeCollector::AddChannelTime(int kanal, uint32_t ms) {
    const int bahn = GetChannelLane(kanal);
    if (bahn < 0) {
        AddLogLine(QStringLiteral("Timy: Kanal %1 gibt es nicht, Zeit verworfen.").arg(kanal), ltWarning);
        return;
    }
    if (bahn == 0) return;  // the start channel's impulse is the protocol's start
    if (bahn > int(bahnen_.size())) {
        AddLogLine(QStringLiteral("Timy: Kanal %1 gehört zu Bahn %2, der Lauf hat nur %3 Bahnen; Zeit verworfen.")
                       .arg(kanal).arg(bahn).arg(bahnen_.size()),
                   ltWarning);
        return;
    }
    bahnen_[size_t(bahn - 1)].push_back(ms);
    if (beiNeuerZeit) beiNeuerZeit();
}

void TTimyTimeCollector::FinishHeat() {
    if (abschluss) abschluss(*this);
    running = false;
    bahnen_.assign(9, {});
    if (beiReset) beiReset();
}

bool TTimyTimeCollector::HasTimes() const {
    for (const auto& b : bahnen_)
        for (uint32_t t : b)
            if (t != 0) return true;
    return false;
}

uint32_t TTimyTimeCollector::GetLaneTime(int bahn, int runde) const {
    if (bahn < 1 || bahn > int(bahnen_.size())) return 0;
    const auto& b = bahnen_[size_t(bahn - 1)];
    return runde >= 1 && runde <= int(b.size()) ? b[size_t(runde - 1)] : 0;
}

} // namespace wellar::dovrak
