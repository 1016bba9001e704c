#pragma once

#include "game/views/layers/store/StoreScreen.h"

namespace qm {

struct VipProgress;

/// The VIP screen: the player's level and progress as they were when it opened, over one page for each level.
class VipUILayer : public StoreScreen {
public:
    static constexpr ScreenTraits kScreen{.id = "Vip"};

    VipUILayer();

private:
    void addProgress(const VipProgress& vip);
    void addRechargeButton();
};

} // namespace qm
