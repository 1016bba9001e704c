#pragma once

#include "game/data/store/GoodsLook.h"
#include "game/views/public/item/PriceItem.h"
#include "game/views/public/layer/WindowDialog.h"

#include <functional>

namespace qm {

/// What a shop slot offers.
struct Purchase {
    GoodsLook goods;
    int num = 0;
    PriceParams price;
};

/// The modal dialog that confirms a purchase. It sends nothing: each tap on its buy button calls `onBuy`, and the
/// caller removes it once the purchase has gone through.
class BuyItemDialogLayer : public WindowDialog {
public:
    /// Where it stands on a screen.
    static constexpr Vec2 kPlace{200, 120};

    BuyItemDialogLayer(const Purchase& purchase, std::function<void()> onBuy);

private:
    void addGoods(const GoodsLook& goods);
    void addDescription(const GoodsLook& goods);
    void addPrice(const Purchase& purchase);
    void addButtons(std::function<void()> onBuy);
};

} // namespace qm
