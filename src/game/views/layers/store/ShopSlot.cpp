/*
 * Shows one slot of a shop and links it to its purchase dialog. A tap opens the dialog on the host
 * that the subclass names, and the dialog's buy button comes back through the virtual buy().
 * Selling the slot or taking it off the screen removes the dialog.
 */
#include "game/views/layers/store/ShopSlot.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/constants/Effect.h"
#include "frame/ui/Factories.h"
#include "game/views/layers/store/BuyItemDialogLayer.h"
#include "game/views/layers/store/GoodsIcon.h"
#include "util/Log.h"

namespace qm {
namespace {

// From the cell's middle: the picture above it, the price below the picture and the name below the price.
constexpr Vec2 kPicturePlace{0, 30};
constexpr Vec2 kPricePlace{0, -37};
constexpr Vec2 kNamePlace{0, -75};
constexpr double kNameWidth = 176;
/// Above the grid and the shelves.
constexpr int kDialogZ = 2;

} // namespace

ShopSlot::ShopSlot(GoodsLook goods, int num, PriceParams price, bool soldOut, std::int64_t slotId)
    : purchase_{std::move(goods), num, std::move(price)} {
    // The goods were moved into purchase_, so from here on they are read from there; the dialog is
    // later built from the same member.
    item = addGoodsIcon(*this, purchase_.goods, kPicturePlace);
    item->intCurNum(num);
    if (purchase_.goods.nodeType == NodeType::Empty)
        cclog(this, zq::text("store.log.bad_slot"), slotId);
    else
        item->setListener([this] { itemClicked(); });
    addAt<PriceItem>(kPricePlace, purchase_.price);
    ui::createLabel({.txt = purchase_.goods.title(),
                     .size = 22,
                     .color = COLOR::FONT1,
                     .maxWidth = kNameWidth,
                     .pos = kNamePlace,
                     .parent = this});
    img_Sellout = addAt<Sprite>(kPicturePlace, "exchange_ui/soldout.png");
    update_item(soldOut);
}

// The constructor ends with this too, when no dialog exists yet, so stamp and touch follow the
// same rule from the start.
void ShopSlot::update_item(bool soldOut) {
    img_Sellout->setVisible(soldOut);
    item->setTouchEnabled(!soldOut);
    removeNode(buyLayer);
}

// The dialog is a child of the host and not of the slot, so it would not go along with the slot by
// itself.
void ShopSlot::exiting() {
    removeNode(buyLayer);
}

void ShopSlot::itemClicked() {
    playEffect(Effect::NormalCommit);
    Node* host = dialogHost();
    if (!host)
        return;
    buyLayer = host->addAt<BuyItemDialogLayer>(BuyItemDialogLayer::kPlace, purchase_, [this] { buy(); });
    buyLayer->setZOrder(kDialogZ);
}

} // namespace qm
