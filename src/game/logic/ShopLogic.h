#pragma once

#include "game/logic/GoodsSeller.h"

#include <optional>
#include <string>

namespace qm {

class ShopUILayer;

/// Makes the store hub, the goods shop, the top-up screen and the VIP screen, and buys from the shop.
class ShopLogic : public GoodsSeller {
public:
    static constexpr LOGIC kId = LOGIC::SHOP;

    /// The `isRefresh` of a goods-list request.
    enum class Renewal { Due = 0, Paid = 1 };

    Handle<ShopUILayer> layer;
    /// The screen to which the next top-up screen returns, or nothing.
    std::string mParentNode;

    ShopLogic();

    BaseLayer* fun_CreateView(const ViewRequest& view) override;
    void set_ParentNode(std::string name) { mParentNode = std::move(name); }
    /// The shop's countdown stands still until the list arrives.
    SentRequest fun_GetMarketList(std::optional<Renewal> isRefresh = {});
    void fun_BuyCommodity(int id, ShopSlot& cell) override;
    Node& shopScreen() override;

private:
    void MarketListBack();
};

} // namespace qm
