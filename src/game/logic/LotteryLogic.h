#pragma once

#include "frame/base/BaseLogic.h"
#include "game/data/lottery/TigerMainInfo.h"
#include "game/nethandle/LotteryNetHandle.h"

namespace qm {

class LotteryMainUILayer;

/// Makes the recruit screen, and sends the spins of the slot machines.
class LotteryLogic : public BaseLogic {
public:
    static constexpr LOGIC kId = LOGIC::LOTTERY;

    Handle<LotteryMainUILayer> layer;
    /// The machine on show.
    Machine LotteryCardType = Machine::Gold;
    /// False while a spin waits for its result; the reels turn until then.
    bool get_NetBack = false;

    LotteryLogic();

    BaseLayer* fun_CreateView(const ViewRequest& view) override;
    const TigerInfo& machineOnShow() const { return tigerMainInfo().of(LotteryCardType); }

    void send_Main();
    SentRequest send_Gold(SpinType type);
    SentRequest send_Money(SpinType type);
    SentRequest send_Soul();

private:
    SentRequest sendSpin(NetAction action, const Value& fields);
    void MainBack();
    void SpinBack();
};

} // namespace qm
