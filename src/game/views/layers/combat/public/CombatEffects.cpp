/*
 * Times, places and clears the frame animations of a fight. An effect's frame counts become
 * seconds through one shared frame time, which also drives the animation, so that waits computed
 * from a row match what is seen. Nodes marked as transient share a tag, by which they are swept
 * off their parent later.
 */
#include "game/views/layers/combat/public/CombatEffects.h"

#include "frame/managers/SpriteFramesManager.h"
#include "game/data/battle/BattleFiles.h"
#include "platform/engine/nodes/Sprite.h"
#include "rules/tables/CombatRows.h"

namespace qm {
namespace {

constexpr double kFrameTime = 0.1;
constexpr int kTransientTag = 1;
constexpr Vec2 kBannerPlace{480, 400};

} // namespace

double keyMoment(const EffectRow& effect) {
    // Key frame 5 falls 0.5 seconds after the start.
    return effect.keyFrame * kFrameTime;
}

double duration(const EffectRow& effect) {
    return effect.allRame * kFrameTime;
}

Node& startEffect(Node& parent, const EffectRow& effect, Vec2 origin, FighterSide side, int z) {
    Node* node = display::startAnimation(parent, {.folder = kSkillEffectFolder,
                                                  .prefix = effect.txName,
                                                  .count = effect.allRame,
                                                  .shown = 1,
                                                  .delay = kFrameTime,
                                                  .loop = effect.circulate == 1});
    if (!node)
        node = &parent.add();
    // An offset of (30, 10) becomes (-30, 10) for a rival.
    node->setPosition(origin + Vec2{facing(side) * effect.posCalc.x, effect.posCalc.y});
    node->setScaleX(facing(side) * node->scaleX());
    node->setZOrder(z);
    return *node;
}

void markTransient(Node& node) {
    node.setTag(kTransientTag);
}

void removeTransient(Node& parent) {
    while (Node* node = parent.childByTag(kTransientTag))
        node->removeFromParent();
}

void showStartBanner(Node& screen, int z) {
    auto& banner = screen.addAt<Sprite>(kBannerPlace, "combat_ui/battle_start.png");
    banner.setZOrder(z);
    banner.setScale(0.01);
    banner.run(act::sequence(
        {act::scaleTo(0.4, 1.2), act::scaleTo(0.1, 1), act::delay(0.3), act::fadeOut(0.2), act::remove()}));
}

} // namespace qm
