#include "game/views/layers/exchange/item/ExchangeShopItem.h"

#include "base/BaseLayer.h"
#include "game/logic/ExchangeLogic.h"
#include "game/views/layers/store/BuyItemDialogLayer.h"
#include "game/views/layers/store/GoodsIcon.h"
#include "managers/AudioManager.h"
#include "managers/LogicSystemManager.h"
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
constexpr int kDialogZ = 2;

GoodsLook lookOf(const ExchangeGoodsInfo& slot) {
    return GoodsLook::of(static_cast<NodeType>(slot.type), slot.goodsId);
}

PriceParams priceOf(const ExchangeGoodsInfo& slot) {
    return {.priceType = PriceType::Picture,
            .price = std::to_string(slot.price),
            .priceImgPath = "common/goldcertificates.png",
            .bgPreferredSize = kPriceFrame};
}

} // namespace

ExchangeShopItem::ExchangeShopItem(ExchangeGoodsInfo goods) : mData(std::move(goods)) {
    const GoodsLook look = lookOf(mData);
    item = addGoodsIcon(*this, look, kPicturePlace);
    item->intCurNum(mData.num);
    if (look.nodeType == NodeType::Empty)
        cclog(this, "节点创建标签错误%s", mData.id);
    else
        item->setListener([this] { itemClicked(); });
    addAt<PriceItem>(kPricePlace, priceOf(mData));
    ui::createLabel({.txt = look.title(),
                     .size = 22,
                     .color = COLOR::FONT1,
                     .maxWidth = kNameWidth,
                     .pos = kNamePlace,
                     .parent = this});
    img_Sellout = addAt<Sprite>(kPicturePlace, "exchange_ui/soldout.png");
    update_item(mData.soldOut);
}

void ExchangeShopItem::update_item(bool soldOut) {
    mData.soldOut = soldOut;
    img_Sellout->setVisible(soldOut);
    item->setTouchEnabled(!soldOut);
    if (soldOut)
        removeNode(buyLayer);
}

// The goods are renewed by taking every slot away: an open dialog would buy from a list that is gone.
void ExchangeShopItem::exiting() {
    removeNode(buyLayer);
}

void ExchangeShopItem::itemClicked() {
    playEffect(Effect::NormalCommit);
    ExchangeLogic& exchange = logic<ExchangeLogic>();
    if (!exchange.layer)
        return;
    const Purchase purchase{lookOf(mData), mData.num, priceOf(mData)};
    buyLayer = exchange.layer->addAt<BuyItemDialogLayer>(BuyItemDialogLayer::kPlace, purchase, [this] {
        logic<ExchangeLogic>().send_Shop_Buy(mData.id);
        logic<ExchangeLogic>().selectedItem = this;
    });
    buyLayer->setZOrder(kDialogZ);
}

} // namespace qm
