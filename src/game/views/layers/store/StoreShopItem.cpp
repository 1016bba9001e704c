/*
 * Fits a goods record to the general shop slot: it works out which currency to show and passes the
 * purchase on to the seller.
 */
#include "game/views/layers/store/StoreShopItem.h"

#include "game/logic/GoodsSeller.h"

namespace qm {
namespace {

// Coins win whenever gold is above 0. With gold 0, money 50 and rare metal 20 the price is 50
// money; with all three at 0 it is 0 coins.
PriceParams priceOf(const StoreGoodsInfo& slot) {
    const auto priced = [](PriceType type, Amount price) {
        return PriceParams{.priceType = type, .price = std::to_string(price)};
    };
    if (slot.gold <= 0 && slot.money > 0)
        return priced(PriceType::Money, slot.money);
    if (slot.gold <= 0 && slot.rareMetal > 0)
        return priced(PriceType::RareMetal, slot.rareMetal);
    return priced(PriceType::Coins, slot.gold);
}

} // namespace

StoreShopItem::StoreShopItem(StoreGoodsInfo goods, GoodsSeller& seller)
    : ShopSlot(goods.goods, goods.num, priceOf(goods), goods.soldOut, goods.id),
      mData(std::move(goods)),
      seller_(seller) {}

Node* StoreShopItem::dialogHost() {
    return seller_ ? &seller_->shopScreen() : nullptr;
}

void StoreShopItem::buy() {
    seller_->fun_BuyCommodity(mData.id, *this);
}

} // namespace qm
