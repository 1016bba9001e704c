/*
 * Builds the whole strip in the constructor: a name plate, a centred chain of wave markers joined
 * by lines, the countdown, two pickup counters and the pause button. After that it only changes
 * what is already there. The battle reports each new wave to waveTagChange, which swaps the
 * pictures of the finished marker and the line behind it, while pickups go through Counter::add,
 * which keeps the running total itself.
 */
#include "game/views/layers/combat/pve/CombatMenuLayer.h"

#include "frame/ui/Factories.h"
#include "game/logic/CombatLogic.h"
#include "game/views/layers/combat/public/CombatClockNode.h"
#include "game/views/layers/combat/public/CombatGoodsLayer.h"
#include "game/views/layers/combat/public/CombatPauseLayer.h"
#include "rules/combat/CombatConstants.h"
#include "rules/tables/CampaignRows.h"

namespace qm {
namespace {

constexpr Vec2 kOrigin{0, 589};
constexpr double kMiddle = 16;
constexpr Vec2 kNamePlace{112, kMiddle};
constexpr Size kNameSize{208, 48};
constexpr Vec2 kChainMiddle{336, kMiddle};
constexpr double kChainWidth = 160;
constexpr double kWidestLink = 68;
constexpr Vec2 kClockPlace{520, kMiddle};
constexpr Vec2 kPausePlace{912, kMiddle - 4};

} // namespace

// The boss flag is set in the initializer list because addWaveChain reads it to choose the last
// marker.
CombatMenuLayer::CombatMenuLayer(CombatHostLogic& host, const SectionRow& section, int waves)
    : hasBoss_(section.boss != 0) {
    setPosition(kOrigin);
    addName(section);
    addWaveChain(waves);
    clock_ = addAt<CombatClockNode>(kClockPlace, COMBAT_PVE_TIME / kTicksPerSecond);
    // The goods layer names the counters' places outside this layer's coordinates, so the layer's
    // own position is subtracted.
    gold_ = addCounter("common/coin.png", CombatGoodsLayer::kGoldCounter - kOrigin);
    boxes_ = addCounter("combat_ui/box_icon.png", CombatGoodsLayer::kBoxCounter - kOrigin);
    pauseButton_ = addPauseButton(*this, kPausePlace, host);
    pauseButton_->setVisible(!CombatLogic::isTutorialBattle());
}

void CombatMenuLayer::addName(const SectionRow& section) {
    ui::createNineSlice({.pic = "task_ui/res/charpter_bg.png", .size = kNameSize, .pos = kNamePlace, .parent = this});
    ui::createLabel({.txt = section.name,
                     .size = 26,
                     .color = COLOR::FONT7,
                     .stroke = 2,
                     .maxWidth = kNameSize.width - 32,
                     .pos = kNamePlace,
                     .parent = this});
}

void CombatMenuLayer::addWaveChain(int waves) {
    // The links share 160 between them but never grow beyond 68: three waves would give 80 and get
    // 68, five waves get 40. The max keeps a single wave from dividing by zero.
    const double link = std::min(kWidestLink, kChainWidth / std::max(1, waves - 1));
    for (int wave = 1; wave <= waves; ++wave) {
        // Centres the chain on kChainMiddle: with three waves and a link of 68 the offsets are
        // -68, 0 and 68.
        const Vec2 place = kChainMiddle + Vec2{(wave - (waves + 1) / 2.0) * link, 0};
        const char* marker = wave == waves && hasBoss_ ? "combat_ui/boss_icon.png" : "combat_ui/level_new.png";
        // The higher z keeps a marker above the line that is added after it.
        waveSprites_.emplace_back(ui::createSprite({.pic = marker, .pos = place, .parent = this, .z = 1}));
        if (wave < waves) {
            lineSprites_.emplace_back(ui::createSprite(
                {.pic = "combat_ui/level_line1.png", .pos = place + Vec2{link / 2, 0}, .parent = this}));
            // Stretches the picture to exactly one link, so it spans from this marker's middle to
            // the next one's.
            lineSprites_.back()->setScaleX(link / lineSprites_.back()->size().width);
        }
    }
}

CombatMenuLayer::Counter CombatMenuLayer::addCounter(std::string_view icon, Vec2 place) {
    constexpr double kIconSize = 36;
    Node& plate = addAt(place);
    ui::createSprite({.pic = "combat_ui/timer_bg.png", .parent = &plate});
    // The pulse in Counter::add scales this holder between 1.2 and 1. The picture inside keeps its
    // own fitting scale, which the pulse would otherwise overwrite.
    Node& holder = plate.addAt({-42, 0});
    Sprite& picture = ui::createSprite({.pic = icon, .parent = &holder});
    picture.setScale(kIconSize / picture.size().height);
    return {holder, ui::createLabel({.txt = 0,
                                     .size = 22,
                                     .color = COLOR::YELLOW,
                                     .stroke = 1,
                                     .maxWidth = 66,
                                     .anchor = Anchor::right,
                                     .pos = {44, 0},
                                     .parent = &plate})};
}

void CombatMenuLayer::Counter::add(Amount amount) {
    count += amount;
    label->setText(count);
    // Pickups in quick succession restart the pulse instead of stacking. The sequence ends at
    // scale 1, so a pulse that was cut short leaves nothing behind.
    icon->stopAllActions();
    icon->run(act::sequence({act::scaleTo(0.1, 1.2), act::scaleTo(0.1, 1)}));
}

void CombatMenuLayer::waveTagChange(int startingWave) {
    // Wave 2 starting means index 0 is done. After the last of n waves the caller passes n + 1,
    // giving n - 1, which equals the number of lines: that marker has no line after it. A value
    // below 2 wraps to a huge index, and at() throws.
    const auto done = static_cast<std::size_t>(startingWave - 2);
    const bool isLast = done == lineSprites_.size();
    waveSprites_.at(done)->setPicture(isLast && hasBoss_ ? "combat_ui/boss_icon_d.png" : "combat_ui/level_over.png");
    if (!isLast)
        lineSprites_[done]->setPicture("combat_ui/level_line0.png");
}

} // namespace qm
