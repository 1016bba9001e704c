#pragma once

#include "game/views/layers/store/StoreScreen.h"
#include "platform/core/Timers.h"

namespace qm {

class BitmapLabel;
class TableScrollLayer;

/// The exchange's shop: eight goods for golden tickets, the countdown to their renewal and the button for a paid one.
/// It is empty until the goods arrive; its one timer stops with the screen.
class ExchangeShopLayer : public StoreScreen {
public:
    static constexpr ScreenTraits kScreen{.id = "ExchangeShop"};

    ExchangeShopLayer();

    void init_GoodsItem();
    void update_FuturesStock();
    void start_TimeScheduler();
    void stop_TimeScheduler();

private:
    void fun_exit(int tag) override;

    void addCountdown();
    void addGoodsGrid();
    void refreshPerCoolingTime(int seconds);
    void offerRenewal();

    Handle<Label> lbl_Time;
    Handle<BitmapLabel> lbl_FuturesStock;
    Handle<TableScrollLayer> mGoodsTableScrollLayer;
    TimerId refreshScheduler = TimerId::None;
    bool refreshSchedulerFlag = false;
};

} // namespace qm
