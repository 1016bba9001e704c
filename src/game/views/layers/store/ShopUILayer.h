#pragma once

#include "game/views/layers/store/GoodsShopScreen.h"

namespace qm {

/// The goods shop: eight goods, the countdown to their renewal and the button for a paid one. It is empty until the
/// goods list arrives.
class ShopUILayer : public GoodsShopScreen {
public:
    static constexpr ScreenTraits kScreen{.id = "SHOP"};

    ShopUILayer();

    void init_GoodsItem();

private:
    int coolDown() override;
    int renewalCount() const override;
    void requestRenewal(bool paid) override;
};

} // namespace qm
