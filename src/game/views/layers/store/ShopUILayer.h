#pragma once

#include "game/views/layers/store/StoreScreen.h"
#include "platform/core/Timers.h"

namespace qm {

class TableScrollLayer;

/// The goods shop: eight goods, the countdown to their renewal and the button for a paid one. It is empty until the
/// goods list arrives.
class ShopUILayer : public StoreScreen {
public:
    static constexpr ScreenTraits kScreen{.id = "SHOP"};

    ShopUILayer();

    void init_GoodsItem();
    void start_TimeScheduler();
    void stop_TimeScheduler();

private:
    void addCountdown();
    void addGoodsGrid();
    void refreshPerCoolingTime(int seconds);
    void offerRenewal();

    Handle<Label> lbl_Time;
    Handle<TableScrollLayer> mGoodsTableScrollLayer;
    TimerId refreshScheduler = TimerId::None;
};

} // namespace qm
