#pragma once

#include "game/views/public/layer/CommonConfirmLayer.h"

namespace qm {

/// The daily allowances that grow with the VIP level.
enum class VipAllowance {
    Energy = 1,
    SkillPoints = 2,
    LadderChallenges = 3,
    EliteResets = 4,
    EncounterChallenges = 5,
    GoldHand = 6
};

/// The dialog for an allowance that is used up: it compares the player's VIP level with the next, and offers to
/// recharge. A static row that is missing counts as no allowance.
class VipBuyConfirmLayer : public CommonConfirmLayer {
public:
    /// `okFn` is to open the recharge screen. At the highest VIP level there is no such offer.
    void initLayer(VipAllowance kind, std::function<void()> okFn);
};

} // namespace qm
