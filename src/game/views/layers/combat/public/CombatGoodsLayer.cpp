/*
 * Throws a fallen rival's boxes and coins onto the ground and flies them to their counters when
 * they are collected. `drop` enters each pickup in `onGround_`, and `pick` takes it out again
 * before its flight, so membership in that list decides whether a pickup can still be collected or
 * moved with the ground. The host's count goes up when the flight ends, not at the tap.
 */
#include "game/views/layers/combat/public/CombatGoodsLayer.h"

#include "frame/ui/Factories.h"
#include "game/logic/CombatHostLogic.h"
#include "util/LocalTime.h"

namespace qm {
namespace {

constexpr double kFlightTime = 0.4;
constexpr int kLandingLeft = 481;
constexpr int kLandingRight = 830;
constexpr double kLandingLine = 140;
/// More boxes than this would only be a heap, and a count from a server has no other bound.
constexpr int kMostBoxes = 50;

/// The size of a pile is left to chance: `rate` is -20 to 20.
std::string_view pilePicture(int rate) {
    // A roll of -20 to 0 gives coin3, 1 to 10 coin2, and 11 to 20 coin1.
    if (rate <= 0)
        return "combat_ui/coin3.png";
    return rate <= 10 ? "combat_ui/coin2.png" : "combat_ui/coin1.png";
}

} // namespace

CombatGoodsSprite::CombatGoodsSprite(std::string_view picture, std::optional<Amount> coins,
                                     std::function<void(CombatGoodsSprite&)> tapped)
    : gold(coins) {
    icon_ = ui::createButton({.norPic = picture, .selPic = picture, .parent = this},
                             onRelease([this, tapped = std::move(tapped)] { tapped(*this); }));
}

void CombatGoodsSprite::initEffect() {
    glow_ = ui::createSprite({.pic = "common/ef_light.png", .parent = this, .z = -1});
    // Scaled by the widths of both pictures, so the glow is 1.3 times as wide as the icon whatever
    // its picture.
    glow_->setScale(1.3 * icon_->size().width / glow_->size().width);
    glow_->run(act::forever(act::rotateBy(4, 360)));
}

CombatGoodsLayer::CombatGoodsLayer(CombatHostLogic& host) : host_(host), dice_(static_cast<unsigned>(nowSeconds())) {}

void CombatGoodsLayer::deadDelegate(Vec2 at, int boxes, Amount gold) {
    const int rate = roll(-20, 20);
    for (int box = 0; box < std::min(boxes, kMostBoxes); ++box)
        drop(toLocal(at), "combat_ui/box_0.png", std::nullopt);
    if (gold > 0)
        drop(toLocal(at), pilePicture(rate), gold);
}

void CombatGoodsLayer::drop(Vec2 at, std::string_view picture, std::optional<Amount> gold) {
    auto& goods = addAt<CombatGoodsSprite>(at, picture, gold, [this](CombatGoodsSprite& tapped) { pick(tapped); });
    onGround_.emplace_back(goods);
    // The landing point is in the layer's own coordinates and does not depend on where the rival
    // fell.
    const Vec2 landing(roll(kLandingLeft, kLandingRight), kLandingLine);
    goods.setScale(0.01);
    goods.run(act::sequence({act::parallel({act::scaleTo(kFlightTime, 1), act::jumpTo(kFlightTime, landing, 160)}),
                             act::call([&goods] { goods.initEffect(); })}));
}

void CombatGoodsLayer::pick(CombatGoodsSprite& goods) {
    // A second tap during the flight finds nothing to erase and returns, so a pickup counts once.
    if (std::erase(onGround_, &goods) == 0)
        return;
    const auto count = [this, gold = goods.gold] { gold ? host_.fun_AddGold(*gold) : host_.fun_AddBox(); };
    goods.removeEffect();
    // A pickup may be tapped while it is still dropping. Without this its landing would go on and
    // light the glow again.
    goods.stopAllActions();
    goods.run(act::sequence({act::parallel({act::jumpTo(kFlightTime, goods.gold ? kGoldCounter : kBoxCounter, 150),
                                            act::scaleTo(kFlightTime, 0.5)}),
                             act::call(count), act::remove()}));
}

void CombatGoodsLayer::pickAllBoxAndGold() {
    // Ends because `pick` takes the front pickup out of the list each time.
    while (!onGround_.empty())
        pick(*onGround_.front());
}

void CombatGoodsLayer::moveGoods(double distance, double seconds) {
    for (const auto& goods : onGround_)
        goods->run(act::moveBy(seconds, {-distance, 0}));
}

} // namespace qm
