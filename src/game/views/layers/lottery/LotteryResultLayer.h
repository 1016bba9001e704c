#pragma once

#include "game/data/lottery/TigerMainInfo.h"
#include "platform/engine/Node.h"

#include <functional>
#include <vector>

namespace qm {

/// Covers the recruit screen and reveals the prizes of a spin one after another, stopping to present each hero. Once
/// all are shown, however many they are, it calls `onShown` and a tap closes it.
class LotteryResultLayer : public Layer {
public:
    LotteryResultLayer(std::vector<Prize> prizes, std::function<void()> onShown);

private:
    /// Prizes count from 1.
    void step_ShowItems(int number);
    void arrived(int number);
    void finishSoon();
    void enableTouchClose();
    int prizeCount() const { return static_cast<int>(prizes_.size()); }

    std::vector<Prize> prizes_;
    std::function<void()> onShown_;
    bool touchEnable = false;
};

} // namespace qm
