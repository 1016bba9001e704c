/*
 * Adapts one record of the exchange shop to the general shop slot, with a ticket price, and passes
 * a purchase on to ExchangeLogic.
 */
#include "game/views/layers/exchange/item/ExchangeShopItem.h"

#include "frame/base/BaseLayer.h"
#include "frame/managers/LogicSystemManager.h"
#include "game/logic/ExchangeLogic.h"

namespace qm {
namespace {

PriceParams priceOf(const ExchangeGoodsInfo& slot) {
    return {.priceType = PriceType::Picture,
            .price = std::to_string(slot.price),
            .priceImgPath = "common/goldcertificates.png"};
}

} // namespace

// The base class is built before mData, so it reads the record's fields before the move takes
// them.
ExchangeShopItem::ExchangeShopItem(ExchangeGoodsInfo goods)
    : ShopSlot(GoodsLook::of(static_cast<NodeType>(goods.type), goods.goodsId), goods.num, priceOf(goods),
               goods.soldOut, goods.id),
      mData(std::move(goods)) {}

Node* ExchangeShopItem::dialogHost() {
    return logic<ExchangeLogic>().layer.get();
}

void ExchangeShopItem::buy() {
    logic<ExchangeLogic>().send_Shop_Buy(mData.id, *this);
}

} // namespace qm
