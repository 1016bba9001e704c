/*
 * Draws one ladder rival from a copy the node keeps for itself. The constructor builds the whole
 * picture once, and its buttons hand that stored rival to the callbacks that initFunc sets
 * afterwards. Building and wiring are therefore two steps, and a tap in between only plays its
 * sound.
 */
#include "game/views/layers/ladder/LadderItem.h"

#include "frame/managers/AudioManager.h"
#include "frame/ui/Factories.h"
#include "game/views/public/node/CardSprite.h"

namespace qm {
namespace {

constexpr Vec2 kPortrait{0, 30};
// An offset from the portrait, not from the item: the level stands at (0 - 44, 30 - 14) = (-44,
// 16).
constexpr Vec2 kLevel{-44, -14};
constexpr Vec2 kName{0, -46};
constexpr Vec2 kRankPlate{0, 112};
constexpr Vec2 kPowerIcon{-40, -80};
constexpr Vec2 kPower{-20, -80};
constexpr Vec2 kChallenge{0, -124};

} // namespace

LadderItem::LadderItem(LadderEnemyInfo rival, bool challenge) : rival_(std::move(rival)) {
    // The callback is looked up at the moment of the tap, not when the button is built, so
    // initFunc may come after the constructor.
    const auto tapped = [this] {
        playEffect(Effect::NormalCommit);
        if (onPortrait_)
            onPortrait_(rival_);
    };
    ui::createButton({.norPic = "ladder_ui/head_bg.png", .pos = kPortrait, .parent = this}, onRelease(tapped));
    ui::createSprite({.pic = portraitPath(rival_.portrait()), .pos = kPortrait, .scale = 0.5, .parent = this});
    ui::createSprite({.pic = "ladder_ui/level_bg.png", .pos = kPortrait + kLevel, .parent = this});
    ui::createLabel({.txt = rival_.level, .size = 18, .stroke = 1, .pos = kPortrait + kLevel, .parent = this});
    ui::createLabel({.txt = rival_.nickName, .size = 22, .stroke = 1, .maxWidth = 200, .pos = kName, .parent = this});
    // Without `challenge` the item ends here, and as no button is built for it, onChallenge_ is
    // not called.
    if (!challenge)
        return;
    ui::createSprite({.pic = "ladder_ui/rank_plate.png", .pos = kRankPlate, .parent = this});
    ui::createLabel({.txt = ui::textOf("ladder.paiming") + std::to_string(rival_.rank),
                     .size = 20,
                     .color = COLOR::FONT1,
                     .pos = kRankPlate,
                     .parent = this});
    ui::createSprite({.pic = "common/a_power_icon.png", .pos = kPowerIcon, .parent = this});
    // A rival whose `fight` is absent is shown with power 0.
    ui::createLabelBMFont({.font = "fonts/power_num.fnt",
                           .txt = rival_.fight.value_or(0),
                           .anchor = Anchor::left,
                           .pos = kPower,
                           .scale = 0.6,
                           .parent = this});
    const auto challenged = [this] {
        playEffect(Effect::NormalCommit);
        if (onChallenge_)
            onChallenge_(rival_);
    };
    ui::createButton({.norPic = "ladder_ui/challenge_n.png",
                      .font = {{.txt = ui::textOf("ladder.challenge"), .size = 24, .color = COLOR::FONT4}},
                      .pos = kChallenge,
                      .parent = this},
                     onRelease(challenged));
}

void LadderItem::initFunc(Callback onPortrait, Callback onChallenge) {
    onPortrait_ = std::move(onPortrait);
    onChallenge_ = std::move(onChallenge);
}

} // namespace qm
