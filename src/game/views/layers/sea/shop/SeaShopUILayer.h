#pragma once

#include "game/views/layers/store/GoodsShopScreen.h"

namespace qm {

class BitmapLabel;

/// The sea market, where rare metal buys goods. The server decides the goods and whether a purchase is paid for; the
/// list renews itself at an hour that the server gives, or at once for premium money; its countdown shows 00:00:00 as
/// it asks for the renewal. Left for another screen it is destroyed, and its countdown with it.
class SeaShopUILayer : public GoodsShopScreen {
public:
    static constexpr ScreenTraits kScreen{.id = "SeaShop", .cached = true, .initsOnce = true};

    SeaShopUILayer();

    void fun_Inited() override;
    /// Without a flag for the first list; 0 for the renewal that is due, 1 for a paid one.
    SentRequest MarkListRequestSend(std::optional<int> isRefresh);
    void MarkerListCallback();
    void BuyCommodityCallback();

private:
    void fun_enter(int tag) override;
    void fun_exit(int tag) override;
    int coolDown() override;
    bool showsZero() const override { return true; }
    int coolingTime() const override;
    int renewalCount() const override;
    void requestRenewal(bool paid) override;

    void addBalance();
    void showBalance();

    Handle<BitmapLabel> balance_;
};

} // namespace qm
