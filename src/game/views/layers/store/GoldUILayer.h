#pragma once

#include "game/views/layers/store/StoreScreen.h"

namespace qm {

/// The top-up screen: the recharge packages and the VIP progress. A tap on a package only says that recharging is
/// closed. It returns to its `returnType`, else to the screen that `ShopLogic` remembers, else to the store hub.
class GoldUILayer : public StoreScreen {
public:
    static constexpr ScreenTraits kScreen{.id = "Gold", .nullIfCurrent = true};

    GoldUILayer();

private:
    void addPackages();
    void addVipStrip();
    void showClosedNotice();
    void goBack();
};

} // namespace qm
