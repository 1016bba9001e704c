/*
 * Draws a small card from a frame picture and a cut of the portrait, with stars, a health bar and
 * a dead look on request. The `init` methods that add views and those that refill them share
 * `image_bg` and `image_icon`, which point to the latest views made. Frames pass through
 * `framePath`, unless the caller gives a picture, and portraits through `addPortrait` or
 * `showPortrait`.
 */
#include "game/views/public/node/CardSprite.h"

#include "frame/managers/NativeDbManager.h"
#include "frame/ui/Factories.h"
#include "game/views/public/node/StarRow.h"
#include "platform/engine/nodes/Shapes.h"

namespace qm {
namespace {

constexpr Size kPortraitCut{150, 150};
constexpr Vec2 kFirstStar{-24, -27};
constexpr double kStarStep = 11.5;
constexpr Vec2 kHealthBar{0, -45};
constexpr Size kDeadShade{69, 69};

std::string framePath(int type) {
    return formatText("common/card_bg/card_bg_small_%d.png", type);
}

// Cuts a square of 150 with `focus` at its middle: the usual focus (100, 100) gives 25 to 175 both
// ways, which at a scale of 0.4 shows 60 wide.
void showPortrait(Sprite& view, int image, Vec2 focus) {
    view.setPicture(portraitPath(image));
    view.setTextureRect(Rect::around(focus, kPortraitCut));
}

} // namespace

std::string portraitPath(int image) {
    return formatText("cards/player/%d.png", image);
}

void CardSprite::init(int cardId, int image, int frameType, Callback onClick) {
    initCard(frameType, image, kPortraitFocus, cardId);
    setListener(std::move(onClick));
}

void CardSprite::initCard(int frameType, int image, Vec2 focus, int cardId) {
    mId = cardId;
    // Grades start at 1, so a `frameType` of 0 still gets the first frame.
    cardType = std::max(frameType, 1);
    image_bg = add<ImageView>(framePath(cardType));
    addPortrait(image, focus, kPortraitScale);
}

void CardSprite::initCardWithId(int cardId, double scale, std::optional<std::string_view> framePic) {
    // Also clears the row of an earlier call when the id is not positive or has no row.
    card_info = cardId > 0 ? staticData().CardData.find(cardId) : nullptr;
    if (!card_info)
        return;
    image_bg = add<ImageView>(framePic ? *framePic : framePath(card_info->type));
    addPortrait(card_info->image, kPortraitFocus, scale);
}

void CardSprite::initCardWithInfo(const CardLook& info, double scale, bool grey) {
    showFrame(framePath(info.jobInfoType));
    // The old portrait goes first, as `addPortrait` makes a new sprite and would leave the old one
    // beneath it.
    removeNode(image_icon);
    addPortrait(info.image, info.cPoint, scale);
    image_icon->setGrey(grey);
}

void CardSprite::initCardByGui(int frameType, int image, Vec2 focus, int cardId) {
    mId = cardId;
    showFrame(framePath(frameType));
    // A portrait that is there keeps its scale; `kPortraitScale` applies to a new one.
    if (image_icon)
        showPortrait(*image_icon, image, focus);
    else
        addPortrait(image, focus, kPortraitScale);
}

void CardSprite::initEmpty(std::string_view framePic) {
    // The path built here lives until the call returns, so the view of it stays valid throughout.
    showFrame(framePic.empty() ? framePath(1) : framePic);
    removeNode(image_icon);
}

void CardSprite::update_bg() {
    showFrame(framePath(++cardType));
}

void CardSprite::initStar(int count) {
    // A count from elsewhere could ask for any number of sprites.
    addStars(*this, std::clamp(count, 0, kTopStar), kFirstStar, kStarStep, 0.5, kAbovePictures);
}

void CardSprite::initHp(double hp, double max) {
    addAt<Sprite>(kHealthBar, "combat_ui/memberhp_bg.png");
    lbar_blood = addAt<Progress>(kHealthBar, "combat_ui/memberexp.png");
    lbar_blood->setPercent(percentOf(hp, max));
    if (hp > 0)
        return;
    // The layer is placed by its lower left, so half its size, 34.5 each way, is taken off to
    // centre it on the card.
    addAt<ColorLayer>(-kDeadShade.center(), Color::black().withAlpha(150), kDeadShade).setZOrder(kAbovePictures);
    ui::createSprite({.pic = "sea/death.png", .scale = 0.7, .parent = this, .z = kAbovePictures});
}

void CardSprite::showFrame(std::string_view picture) {
    if (!image_bg)
        image_bg = add<ImageView>();
    image_bg->setPicture(picture);
}

void CardSprite::addPortrait(int image, Vec2 focus, double scale) {
    image_icon = add<Sprite>();
    image_icon->setScale(scale);
    showPortrait(*image_icon, image, focus);
}

} // namespace qm
