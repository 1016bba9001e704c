#include "game/views/layers/store/StoreShopItem.h"

#include "game/logic/GoodsSeller.h"
#include "game/views/layers/store/BuyItemDialogLayer.h"
#include "game/views/layers/store/GoodsIcon.h"
#include "managers/AudioManager.h"
#include "managers/constants/Effect.h"
#include "util/Log.h"
#include "util/ui/Factories.h"

namespace qm {
namespace {

constexpr Vec2 kPicturePlace{0, 36};
constexpr Vec2 kPricePlace{0, -28};
constexpr Vec2 kNamePlace{0, -64};
constexpr Size kPriceFrame{30, 34};
constexpr double kNameWidth = 176;

PriceParams priceOf(const StoreGoodsInfo& slot) {
    const auto priced = [](PriceType type, Amount price) {
        return PriceParams{.priceType = type, .price = std::to_string(price), .bgPreferredSize = kPriceFrame};
    };
    if (slot.gold <= 0 && slot.money > 0)
        return priced(PriceType::Money, slot.money);
    if (slot.gold <= 0 && slot.rareMetal > 0)
        return priced(PriceType::RareMetal, slot.rareMetal);
    return priced(PriceType::Coins, slot.gold);
}

} // namespace

StoreShopItem::StoreShopItem(StoreGoodsInfo goods, GoodsSeller& seller) : mData(std::move(goods)), seller_(seller) {
    item = addGoodsIcon(*this, mData.goods, kPicturePlace);
    item->intCurNum(mData.num);
    if (mData.goods.nodeType == NodeType::Empty)
        cclog(this, "节点创建标签错误%s", mData.id);
    else
        item->setListener([this] { openBuyDialog(); });
    addAt<PriceItem>(kPricePlace, priceOf(mData));
    ui::createLabel({.txt = mData.goods.title(),
                     .size = 22,
                     .color = COLOR::FONT1,
                     .maxWidth = kNameWidth,
                     .pos = kNamePlace,
                     .parent = this});
    img_Sellout = addAt<Sprite>(kPicturePlace, "exchange_ui/soldout.png");
    update_item(mData.soldOut);
}

void StoreShopItem::update_item(bool soldOut) {
    img_Sellout->setVisible(soldOut);
    item->setTouchEnabled(!soldOut);
    removeNode(buyLayer);
}

void StoreShopItem::exiting() {
    removeNode(buyLayer);
}

void StoreShopItem::openBuyDialog() {
    playEffect(Effect::NormalCommit);
    const Purchase purchase{mData.goods, mData.num, priceOf(mData)};
    buyLayer = seller_->shopScreen().addAt<BuyItemDialogLayer>(BuyItemDialogLayer::kPlace, purchase, [this] {
        seller_->fun_BuyCommodity(mData.id);
        seller_->selectedItem = this;
    });
}

} // namespace qm
