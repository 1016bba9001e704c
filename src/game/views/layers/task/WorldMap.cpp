/*
 * Scrolls a world picture made of two halves, and lays a shade and a chapter's own piece over it.
 * The halves hang in the scrolled content, while shade and piece belong to the layer itself and
 * don't follow a scroll. `showOwnMap` converts the place once, at the scroll position of that
 * moment, so `focus` has to come to rest before it.
 */
#include "game/views/layers/task/WorldMap.h"

#include "frame/ui/Factories.h"
#include "platform/engine/nodes/Shapes.h"
#include "platform/engine/widgets/ScrollView.h"
#include "rules/tables/StaticData.h"

namespace qm {
namespace {

constexpr Size kWorldSize{1902, 1024};
constexpr Vec2 kFocus{235, 270};
/// A place up to here keeps the view at the world's left or bottom edge.
constexpr Vec2 kEdgeZone{255, 320};
constexpr int kShadeOpacity = 178;
/// From the lower left: the strip above is left to the heads-up bar.
constexpr Size kShadeSize{960, 592};
constexpr double kFocusSeconds = 0.5;

} // namespace

WorldMap::WorldMap(bool pannable) : view_(add<ScrollView>(kDesignSize, Direction::Both)) {
    view_.setContentSize(kWorldSize);
    view_.setTouchEnabled(pannable);
    // The second half begins where the first one ends, at its measured width.
    double left = 0;
    for (const char* half : {"task_ui/res/map/1_1.jpg", "task_ui/res/map/1_2.jpg"})
        left += ui::createSprite({.pic = half, .anchor = Anchor::bottomLeft, .pos = {left, 0}, .parent = &world()})
                    .size()
                    .width;
}

Node& WorldMap::world() const {
    return view_.content();
}

void WorldMap::focus(const ChapterRow& chapter, bool animated) {
    const Vec2 place = StaticData::loadChapter(chapter);
    const Vec2 centred = kFocus - place;
    // A place at (600, 300) gives (-365, 0): its x comes to 235 on the screen, while its y lies in
    // the edge zone and stays.
    const Vec2 position(place.x <= kEdgeZone.x ? 0 : centred.x, place.y <= kEdgeZone.y ? 0 : centred.y);
    if (animated)
        view_.scrollTo(position, kFocusSeconds);
    else
        view_.setContentPosition(position);
}

Sprite& WorldMap::showOwnMap(const ChapterRow& chapter) {
    // Otherwise the handles would lose the earlier nodes, which would stay on the screen.
    removeOwnMap();
    shader_layer = add<ColorLayer>(Color::black().withAlpha(kShadeOpacity), kShadeSize);
    sprite_real = addAt<Sprite>(toLocal(world().toWorld(StaticData::loadChapter(chapter))),
                                formatText("task_ui/res/map_piece/map_real_%d.png", chapter.map));
    sprite_real->setCascadeOpacity(true);
    return *sprite_real;
}

void WorldMap::removeOwnMap() {
    removeNode(shader_layer);
    removeNode(sprite_real);
}

} // namespace qm
