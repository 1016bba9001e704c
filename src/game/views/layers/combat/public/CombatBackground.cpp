/*
 * Builds the scenery from a scene row and moves its depths at different speeds. The constructor
 * adds far, middle and near in that order, and depths_ keeps each layer with its table row and
 * speed for startEffects and scroll. The table rows are held by pointer, so they must outlive this
 * node.
 */
#include "game/views/layers/combat/public/CombatBackground.h"

#include "frame/managers/GameManager.h"
#include "frame/managers/SpriteFramesManager.h"
#include "frame/ui/Factories.h"
#include "game/data/battle/BattleFiles.h"
#include "rules/tables/CombatRows.h"

namespace qm {
namespace {

/// The width of a scene's picture, of which two stand side by side.
constexpr double kSceneWidth = 1920;
/// The one scene effect that is not repeated on the second picture.
constexpr int kSingleEffect = 7;

} // namespace

CombatBackground::CombatBackground(const CombatSceneRow* scene) {
    setPositionX(-gameManager().HalfWidthInterval);
    // depths_ stays empty, and the later calls then have nothing to loop over.
    if (!scene)
        return;
    addDepth(scene->far, Anchor::topLeft, 0.6);
    addDepth(scene->mid, Anchor::topLeft, 0.8);
    addDepth(scene->near, Anchor::bottomLeft, 1);
}

void CombatBackground::addDepth(const SceneDepth& row, Vec2 anchor, double speed) {
    Node& layer = add();
    // Recorded before the picture is checked, so that a depth without one still gets its effect.
    depths_.push_back({layer, &row, speed});
    if (row.picId == 0)
        return;
    for (double x : {0.0, kSceneWidth}) {
        ui::createSprite({.pic = scenePicture(row.picId),
                          .anchor = anchor,
                          .pos = {x, anchor.y * kDesignSize.height},
                          .parent = &layer});
    }
}

void CombatBackground::startEffects() {
    for (const auto& [layer, row, speed] : depths_) {
        // Without an effect there are no copies; otherwise there is one for each picture, 1920
        // apart. A location of (300, 200) puts them at x 300 and 2220.
        const int copies = row->effectId == 0 ? 0 : row->effectId == kSingleEffect ? 1 : 2;
        for (int copy = 0; copy < copies; ++copy) {
            display::startAnimation(*layer, {.folder = kSceneEffectFolder,
                                             .prefix = sceneEffectName(row->effectId),
                                             .count = row->effectLength,
                                             .loop = row->effectLoop == 1,
                                             .pos = row->location.value_or(Vec2{}) + Vec2{copy * kSceneWidth, 0}});
        }
    }
}

void CombatBackground::scroll(double distance, double seconds) {
    // A distance of 200 shifts the far depth by 120, the middle by 160 and the near by 200, all in
    // the same time.
    for (const Depth& depth : depths_)
        depth.layer->run(act::moveBy(seconds, {-distance * depth.speed, 0}));
}

} // namespace qm
