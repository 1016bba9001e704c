/*
 * Builds the purchase confirmation once, in the constructor: the picture with name and owned
 * count, the description, the quantity with the price, and the two buttons. The figures come from
 * the purchase, the player's records and the static tables, and are not read again while the
 * dialog is open. Cancel removes the dialog here, while buying only runs the caller's callback.
 */
#include "game/views/layers/store/BuyItemDialogLayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/NativeDbManager.h"
#include "frame/managers/constants/Effect.h"
#include "frame/ui/Factories.h"
#include "game/data/bag/BagMainInfo.h"
#include "game/data/card/CardMainInfo.h"
#include "game/views/layers/store/GoodsIcon.h"
#include "game/views/public/layer/DialogParts.h"
#include "util/Text.h"

#include <algorithm>

namespace qm {
namespace {

constexpr int kVeilOpacity = 100;
constexpr Vec2 kMiddle{280, 200};
constexpr Vec2 kPicturePlace{104, 320};
constexpr double kPictureScale = 1.2;
constexpr Rect kNamePlate{168, 276, 336, 88};
constexpr Vec2 kNamePlace{188, 338};
constexpr Vec2 kOwnedPlace{188, 302};
constexpr Vec2 kDescriptionPlace{280, 216};
constexpr Size kDescriptionBox{405, 70};
constexpr Vec2 kQuantityPlace{280, 152};
constexpr Vec2 kPricePlace{280, 115};
constexpr double kBuyCaptionSize = 30;

// Cards are counted one by one, by whether the goods id is in their cardMark list. The other kinds
// are looked up as a stack, where a null stack counts as 0, as does an empty kind of goods.
int ownedCount(const GoodsLook& goods) {
    const auto count = [](const auto* stack) { return stack ? stack->num : 0; };
    switch (goods.nodeType) {
    case NodeType::Card:
        return static_cast<int>(std::ranges::count_if(cardMainInfo().CardInfosIndex, [&](const CardInfo* card) {
            return listHas(card->cardMark, goods.goodsId);
        }));
    case NodeType::CardFragment:
        return count(bagMainInfo().getSameFragmentById(goods.goodsId));
    case NodeType::Equipment:
        return count(bagMainInfo().getEquipmentByEquipId(goods.goodsId));
    case NodeType::Prop:
        return count(bagMainInfo().getSamePropById(goods.goodsId));
    case NodeType::EquipFragment:
        // Fragments of equipment have no record of their own here: they are fragNum in the same
        // record whose num counts the whole pieces, so the two cases must read different fields.
        if (const EquipmentInfo* stack = bagMainInfo().getEquipmentByEquipId(goods.goodsId))
            return stack->fragNum;
        break;
    case NodeType::Empty:
        break;
    }
    return 0;
}

// Meant for goods that are pieces. Card fragments take their number from row 1 of the card types,
// whichever card they belong to, while any other kind takes it from the equipment row of its own
// id.
int neededCount(const GoodsLook& fragments) {
    return fragments.nodeType == NodeType::CardFragment ? staticData().CardTypeData.orBlank(1).starNeedNum
                                                        : staticData().EquipmentData.orBlank(fragments.goodsId).needNum;
}

} // namespace

BuyItemDialogLayer::BuyItemDialogLayer(const Purchase& purchase, std::function<void()> onBuy)
    : WindowDialog({.place = kMiddle, .veil = kVeilOpacity, .closing = Closing::Buttons}) {
    addGoods(purchase.goods);
    addDescription(purchase.goods);
    addPrice(purchase);
    addButtons(std::move(onBuy));
}

void BuyItemDialogLayer::addGoods(const GoodsLook& goods) {
    addGoodsIcon(*this, goods, kPicturePlace).setScale(kPictureScale);
    ui::createNineSlice(
        {.pic = "train_ui/herostats_bg5.png", .size = kNamePlate.size(), .pos = kNamePlate.center(), .parent = this});
    ui::createLabel({.txt = goods.title(),
                     .size = 22,
                     .color = COLOR::FONT7,
                     .anchor = Anchor::left,
                     .pos = kNamePlace,
                     .parent = this});
    ui::createRichText({.txt = ui::textOf("store.buy.owned", ownedCount(goods)),
                        .anchor = Anchor::left,
                        .pos = kOwnedPlace,
                        .parent = this});
}

void BuyItemDialogLayer::addDescription(const GoodsLook& goods) {
    addAt<Sprite>(kDescriptionPlace, "store_ui/itemdescription_bg.png");
    // A piece gets the number of fragments needed and the name in place of its own description
    // text.
    if (goods.isPiece()) {
        ui::createRichText({.txt = ui::textOf("store.buy.fragments", neededCount(goods), goods.name),
                            .contentSize = {kDescriptionBox.width, 0},
                            .pos = kDescriptionPlace,
                            .parent = this});
    } else {
        ui::createLabel({.txt = goods.description,
                         .dimensions = kDescriptionBox,
                         .valign = VAlign::Middle,
                         .pos = kDescriptionPlace,
                         .parent = this});
    }
}

void BuyItemDialogLayer::addPrice(const Purchase& purchase) {
    ui::createRichText({.txt = ui::textOf("store.buy.count", purchase.num),
                        .color = COLOR::FONT1,
                        .pos = kQuantityPlace,
                        .parent = this});
    // This is the price as the slot passed it in; nothing here multiplies it by the quantity shown
    // above.
    addAt<PriceItem>(kPricePlace, purchase.price);
}

void BuyItemDialogLayer::addButtons(std::function<void()> onBuy) {
    namespace place = ui::WindowPlace;
    // Both button places are offsets from the window's middle, so they move along with kMiddle.
    // The callback is moved into the button, which then owns it.
    ui::addWindowButton(*this, zq::text("lchar_gou_mai"), kMiddle + place::rightButton, onRelease(std::move(onBuy)))
        .lbl->setFontSize(kBuyCaptionSize);
    ui::addWindowButton(*this, zq::text("char_qu_xiao"), kMiddle + place::leftButton, onRelease([this] {
        // The removal stays last, because the dialog, and this callback with it, may not outlive
        // it.
        playEffect(Effect::CloseButton);
        removeFromParent();
    }));
}

} // namespace qm
