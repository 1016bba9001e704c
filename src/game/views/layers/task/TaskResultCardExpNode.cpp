/*
 * Draws a card with its level and exp gain, and plays a celebration if the card rose in level. The
 * constructor adds the still parts and sets a timer; when that runs out, `celebrateLevelUp` adds
 * the sparks and the badge on top.
 */
#include "game/views/layers/task/TaskResultCardExpNode.h"

#include "frame/managers/SpriteFramesManager.h"
#include "frame/ui/Factories.h"
#include "game/data/battle/CombatCardLevelupInfo.h"
#include "game/views/public/node/CardSprite.h"

namespace qm {
namespace {

constexpr Vec2 kLevel{-28, -26};
constexpr Vec2 kExp{0, -56};
constexpr Vec2 kBadgePeak{0, 54};
constexpr Vec2 kBadgeRest{0, 46};
// The reward page passes 1.1 as the delay of its card row, so the celebration comes 0.3 seconds
// later than that.
constexpr double kLevelUpDelay = 1.4;

} // namespace

TaskResultCardExpNode::TaskResultCardExpNode(const CombatCardLevelupInfo& gain) {
    setCascadeOpacity(true);
    const CardRow& row = *gain.cardEntity.cardInfo;
    add<CardSprite>().init(row.sysId, row.image, row.type);
    ui::createSprite({.pic = "top_ui/level_bg.png", .pos = kLevel, .scale = 0.8, .parent = this});
    ui::createLabelBMFont(
        {.font = "fonts/level_num.fnt", .txt = gain.level, .pos = kLevel, .scale = 0.8, .parent = this});
    ui::createLabel({.txt = formatText("Exp.+%d", gain.addExp),
                     .size = 18,
                     .color = COLOR::GREEN,
                     .stroke = 2,
                     .maxWidth = 88,
                     .pos = kExp,
                     .parent = this});
    // Several levels gained at once still give a single celebration.
    if (gain.addLevel > 0)
        run(act::sequence({act::delay(kLevelUpDelay), act::call([this] { celebrateLevelUp(); })}));
}

void TaskResultCardExpNode::celebrateLevelUp() {
    const display::FrameRun effect{.folder = "movie/common/", .prefix = "levelup_ef", .count = 13, .shown = 1};
    // If no sprite comes back, the badge appears without sparks. Otherwise the sprite is removed
    // once the effect's duration has passed.
    if (Sprite* sparks = display::startAnimation(*this, effect))
        sparks->run(act::sequence({act::delay(effect.duration()), act::remove()}));

    Sprite& badge = add<Sprite>("task_ui/res/levelup_a.png");
    badge.setOpacity(0);
    // The badge overshoots and settles: in 0.5 seconds it rises to 54 and grows to 1.2, then drops
    // to 46 and full size in 0.1. It stays there.
    badge.run(act::parallel({act::sequence({act::moveTo(0.5, kBadgePeak), act::moveTo(0.1, kBadgeRest)}),
                             act::sequence({act::scaleTo(0.5, 1.2), act::scaleTo(0.1, 1)}), act::fadeIn(0.5)}));
}

} // namespace qm
