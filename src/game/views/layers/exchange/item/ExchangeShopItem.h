#pragma once

#include "game/data/exchange/ExchangeRecords.h"
#include "game/views/layers/store/ShopSlot.h"

namespace qm {

/// One slot of the exchange's shop, priced in golden tickets.
class ExchangeShopItem : public ShopSlot {
public:
    explicit ExchangeShopItem(ExchangeGoodsInfo goods);

private:
    Node* dialogHost() override;
    void buy() override;

    ExchangeGoodsInfo mData;
};

} // namespace qm
