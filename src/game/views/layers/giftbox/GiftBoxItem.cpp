/*
 * Builds one row from the player's box and the static gift bag it refers to. A press on the button
 * only hands the box's id to the callback and changes nothing in the row. The switch to the stamp
 * waits for the owner's call to update_UI, so a claim that is refused leaves the button in place.
 */
#include "game/views/layers/giftbox/GiftBoxItem.h"

#include "frame/managers/NativeDbManager.h"
#include "frame/ui/Factories.h"

namespace qm {
namespace {

// From the row's middle: the picture at the left end, the words wrapped at 340 beside it, and the button in what is
// left at the right end, with the server's text under it.
constexpr Vec2 kPicture{-228, 0};
constexpr double kWordsX = -172;
constexpr double kNameY = 30;
constexpr double kDescriptionTop = 14;
constexpr Size kDescriptionBox{340, 48};
constexpr Vec2 kButton{223, 10};
// Centred on x 223, the button spans 174 to 272: clear of the words, which end at -172 + 340 =
// 168, and inside the row's half width of 285.
constexpr Size kButtonSize{98, 52};
constexpr Vec2 kServerText{223, -34};
constexpr Color kServerBlue{128, 204, 255};

} // namespace

GiftBoxItem::GiftBoxItem(const GiftBoxRow& box, std::function<void(int)> onClaim)
    : mId(box.playerGiftBoxId), giftId(box.giftBagId) {
    const GiftBagRow& bag = staticData().GiftBagData.orBlank(giftId);
    add<Sprite>("giftbag/gift_bg2.png");
    ui::createSprite({.pic = formatText("giftbag/%s.png", bag.pic), .pos = kPicture, .parent = this});
    ui::createLabel({.txt = bag.name,
                     .size = 20,
                     .color = COLOR::YELLOW,
                     .stroke = 1,
                     .maxWidth = kDescriptionBox.width,
                     .anchor = Anchor::left,
                     .pos = {kWordsX, kNameY},
                     .parent = this});
    ui::createLabel({.txt = bag.description,
                     .size = 17,
                     .color = COLOR::WHITE,
                     .dimensions = kDescriptionBox,
                     .anchor = Anchor::topLeft,
                     .pos = {kWordsX, kDescriptionTop},
                     .parent = this});
    ui::createLabel(
        {.txt = box.text, .size = 18, .color = kServerBlue, .stroke = 1, .pos = kServerText, .parent = this});
    // The callback gets mId, the player's id of the box, and not giftId, which several boxes may
    // share.
    btn =
        &ui::createButton({.stem = "common/btn/battlebtn",
                           .font = {{.txt = zq::text("giftbox.claim"), .size = 20, .color = COLOR::WHITE, .stroke = 2}},
                           .size = kButtonSize,
                           .pos = kButton,
                           .parent = this},
                          onRelease([this, onClaim = std::move(onClaim)] { onClaim(mId); }));
    // Made together with the button and at the same spot, so that opening the box only has to swap
    // which of the two is visible.
    btnOk = &ui::createSprite({.pic = "common/clear_cheng.png", .pos = kButton, .parent = this});
    btnOk->setVisible(false);
}

void GiftBoxItem::update_UI() {
    btn->setVisible(false);
    btnOk->setVisible(true);
}

} // namespace qm
