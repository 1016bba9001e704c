#pragma once

#include "game/data/store/ShopStoreMainInfo.h"
#include "game/views/layers/store/ShopSlot.h"

namespace qm {

class GoodsSeller;

/// One slot of a shop whose logic is a `GoodsSeller`, priced in coins, premium money or rare metal.
class StoreShopItem : public ShopSlot {
public:
    StoreShopItem(StoreGoodsInfo goods, GoodsSeller& seller);

private:
    Node* dialogHost() override;
    void buy() override;

    StoreGoodsInfo mData;
    Handle<GoodsSeller> seller_;
};

} // namespace qm
