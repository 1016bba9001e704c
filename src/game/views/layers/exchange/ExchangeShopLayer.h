#pragma once

#include "game/views/layers/store/GoodsShopScreen.h"

namespace qm {

class TicketBalance;

/// The exchange's shop: eight goods for golden tickets, the countdown to their renewal and the button for a paid one.
/// It is empty until the goods arrive; its one timer stops with the screen.
class ExchangeShopLayer : public GoodsShopScreen {
public:
    static constexpr ScreenTraits kScreen{.id = "ExchangeShop"};

    ExchangeShopLayer();

    void init_GoodsItem();
    void update_FuturesStock();

private:
    void fun_exit(int tag) override;
    int coolDown() override;
    int renewalCount() const override;
    const PriceList& renewalPrices() const override;
    void requestRenewal(bool paid) override;
    /// The exchange's renewal button clicks as it is tapped.
    void offerRenewal() override;

    Handle<TicketBalance> lbl_FuturesStock;
};

} // namespace qm
