/*
 * Lays out the bar around a central clock and passes all timekeeping on to that clock. The
 * constructor makes the clock, so the timer calls work even before initLayer has added the two
 * players.
 */
#include "game/views/layers/combat/pvp/PVPCombatMenuLayer.h"

#include "frame/ui/Factories.h"
#include "game/views/layers/combat/public/CombatClockNode.h"
#include "game/views/public/node/CardSprite.h"

namespace qm {
namespace {

constexpr double kMiddle = 480;
constexpr double kPortraitX = 56;
constexpr double kNameGap = 112;
/// How far the bar's middle stands above the names' line: it reaches the top of the window.
constexpr double kBarRise = 20;

} // namespace

PVPCombatMenuLayer::PVPCombatMenuLayer() {
    ui::createSprite({.pic = "combat_ui/battlehead_bg.png", .pos = {kMiddle, kBarRise}, .parent = this});
    clock_ = add<CombatClockNode>(kFightSeconds);
    clock_->setPosition(kMiddle, 0);
}

// Meant to be called once for each bar: every call adds new portraits and labels and removes none.
void PVPCombatMenuLayer::initLayer(int ownPic, const std::string& ownName, int rivalPic, const std::string& rivalName) {
    addPlayer(ownPic, ownName, false);
    addPlayer(rivalPic, rivalName, true);
}

// Mirrors one layout to both ends of the bar. A name may be 480 - 112 - 56 - 64 = 248 wide. The
// player's starts at 56 + 48 = 104, so it ends at 352 at the latest and stays 128 clear of the
// middle, where the clock stands.
void PVPCombatMenuLayer::addPlayer(int pic, const std::string& name, bool rival) {
    const double x = rival ? kDesignSize.width - kPortraitX : kPortraitX;
    // The three pictures share one place and rely on the order they are added in: backing,
    // portrait, then the frame on top.
    ui::createSprite({.pic = "top_ui/userphoto_bg1.png", .pos = {x, 0}, .scale = 0.72, .parent = this});
    ui::createSprite({.pic = portraitPath(pic), .pos = {x, 0}, .scale = 0.44, .parent = this});
    ui::createSprite({.pic = "common/userphoto_sm.png", .pos = {x, 0}, .scale = 0.72, .parent = this});
    // The player's name stands left of the countdown, the rival's right of it.
    ui::createLabel({.txt = name,
                     .size = rival ? 26.0 : 24.0,
                     .color = COLOR::WHITE,
                     .stroke = 1,
                     .maxWidth = kMiddle - kNameGap - kPortraitX - 64,
                     .anchor = rival ? Anchor::right : Anchor::left,
                     .pos = {rival ? x - 48 : x + 48, 0},
                     .parent = this});
}

void PVPCombatMenuLayer::startTimer(std::function<void()> timeEnded) {
    clock_->startTimer(std::move(timeEnded));
}

void PVPCombatMenuLayer::stopScheduler() {
    clock_->stopScheduler();
}

void PVPCombatMenuLayer::updateTime(int seconds) {
    clock_->updateTime(seconds);
}

} // namespace qm
