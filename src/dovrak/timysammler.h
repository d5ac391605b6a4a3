// TTimyTimeCollector: gathers the single impulses of an ALGE Timy into lists of
// times per lane for the running heat. The Timy protocol feeds it; the control
// window follows it through three notifications; when a heat ends the completion
// call builds the heat record.
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace wellar::dovrak {

class TTimyTimeCollector {
public:
    TTimyTimeCollector();

    // When a heat is running it is finished first.
    void StartHeat(int bahnen, int wettkampf, int rennen, int lauf);
    // Channel 0..8; a channel outside, a start channel or a lane beyond the running
    // heat's lanes is ignored with a log line.
    void AddChannelTime(int kanal, uint32_t ms);
    // Hands the heat to the completion call, then back to idle.
    void FinishHeat();
    bool HasTimes() const;
    // Lane and lap counted from 1; 0 when there is no such time.
    uint32_t GetLaneTime(int bahn, int runde) const;

    void SetChannelMap(const std::array<int32_t, 9>& karte) { karte_ = karte; }
    void SetLaneCount(int bahnen);
    int GetChannelLane(int kanal) const;
    int laneCount() const { return int(bahnen_.size()); }

    bool running = false;
    int wettkampf = 0;
    int lauf = 0;
    int rennen = 0;

    std::function<void()> beiStart, beiReset, beiNeuerZeit;
    std::function<void(TTimyTimeCollector&)> abschluss;

private:
    std::array<int32_t, 9> karte_{0, 1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<std::vector<uint32_t>> bahnen_;
};

} // namespace wellar::dovrak
