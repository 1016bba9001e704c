/*
 * Layers a background, a mask that can take taps, a portrait and a ring of health. A new card
 * replaces the portrait, while the ring is created once and only given a new percentage.
 */
#include "game/views/layers/lineup/SelectHelperCardSprite.h"

#include "frame/ui/Factories.h"
#include "game/data/card/CardInfo.h"
#include "game/views/public/node/CardSprite.h"

namespace qm {
namespace {

constexpr Vec2 kPortraitPlace{0, 8};
constexpr double kPortraitScale = 0.49;
/// The ring is open at the bottom: it begins at this angle, and this much of it stands for full health.
constexpr double kRingStart = -141;
constexpr double kFullRing = 77;

} // namespace

SelectHelperCardSprite::SelectHelperCardSprite(const CardInfo* card, std::function<void()> onTap) {
    // Lets a fade of this node, such as the line-up bar's when a card leaves, reach the pictures
    // inside it.
    setCascadeOpacity(true);
    add<Sprite>("combat_ui/chara_bg0.png");
    ImageView& mask = ui::createImage({.pic = "combat_ui/chara_mask.png", .parent = this});
    if (onTap)
        mask.setListener(onRelease(std::move(onTap)));
    if (card)
        updateCardIcon(*card);
    else
        initBlood(nullptr);
}

void SelectHelperCardSprite::updateCardIcon(const CardInfo& card) {
    removeNode(portrait_);
    portrait_ = ui::createSprite(
        {.pic = portraitPath(card.image), .pos = kPortraitPlace, .scale = kPortraitScale, .parent = this, .z = 1});
    initBlood(&card);
}

void SelectHelperCardSprite::initBlood(const CardInfo* card) {
    if (!ring_) {
        ring_ = add<Progress>("combat_ui/chara_life.png", Progress::Fill::Clockwise);
        ring_->setRotation(kRingStart);
    }
    const int hp = card ? card->seaCurHp.value_or(0) : 0;
    // Current health above the stated maximum counts as full. With 50 of 200 the ring shows 77 *
    // 50 / 200 = 19.25 percent; without a card or a `seaCurHp` it is full, and nothing is divided
    // by zero.
    const int fullHp = card ? std::max(hp, card->seaHp.value_or(0)) : 0;
    ring_->setPercent(hp > 0 ? kFullRing * hp / fullHp : kFullRing);
}

} // namespace qm
