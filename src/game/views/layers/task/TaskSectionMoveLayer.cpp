/*
 * Draws a chapter's map with a marker for each section, and walks an arrow between the starts of
 * the reached sections' roads. The roads are joined into one list of points, and a second list
 * holds the index at which each road begins, so a walk only counts an index up or down.
 * initNetData comes first, because it fills both lists and makes the arrow; without an arrow,
 * requests to walk are dropped. fadeOutPiece ends the visit and shares the sectionItemClick flag
 * with the logic.
 */
#include "game/views/layers/task/TaskSectionMoveLayer.h"

#include "frame/managers/LogicSystemManager.h"
#include "frame/managers/NativeDbManager.h"
#include "frame/ui/Factories.h"
#include "game/data/task/TaskMainInfo.h"
#include "game/logic/TaskLogic.h"

#include <algorithm>

namespace qm {
namespace {

constexpr Vec2 kMarkerAnchor{0.5, 0.2};
constexpr Vec2 kArrowAnchor{0.5, -1.28};
constexpr int kFirstMarkerZ = 20;
constexpr int kArrowZ = 21;

void fadeInAfter(Node& node, double delay, double seconds) {
    node.setOpacity(0);
    node.run(act::sequence({act::delay(delay), act::fadeIn(seconds)}));
}

} // namespace

void TaskSectionMoveLayer::initNetData(int startIndex, const SectionEntries& reached, const ChapterRow& chapter) {
    focus(chapter, false);
    showOwnMap(chapter);
    // The markers must exist before the roads are added, because addRoad changes the picture of
    // the marker it finds.
    addMarkers(chapter);
    points_.clear();
    roadStarts_.clear();
    for (const SectionEntry& section : reached)
        addRoad(*section);
    // fadeOutPiece stops the arrow's actions in mid-walk and so drops the step that would have
    // cleared this flag. Left set, it would keep updatePointGroup from ever starting a walk.
    is_moveing = false;
    if (!reached.empty()) {
        // Road numbers count from 1. With 3 roads, 0 and 1 both give the first and 7 gives the
        // third.
        move_index = to_index = roadStarts_[std::clamp<int>(startIndex, 1, std::ssize(reached)) - 1];
        addArrow();
    }
}

void TaskSectionMoveLayer::addMarkers(const ChapterRow& chapter) {
    image_main_points.clear();
    // Earlier sections lie on top and appear first: z runs 20, 19, 18 and stops at 0, while the
    // delays run 0, 0.1, 0.2 seconds.
    for (int order = 0; const auto& [sectionId, place] : staticData().getSectionPointsByChapterId(chapter.sysId)) {
        Sprite& marker = ui::createSprite({.pic = "task_ui/res/new.png",
                                           .anchor = kMarkerAnchor,
                                           .pos = place,
                                           .parent = sprite_real.get(),
                                           .z = std::max(0, kFirstMarkerZ - order)});
        fadeInAfter(marker, 0.1 * order++, 0.1);
        image_main_points[sectionId] = marker;
    }
}

void TaskSectionMoveLayer::addRoad(const SectionInfo& section) {
    const std::vector<Vec2>& road = StaticData::loadSection(*section.sectionData);
    // Taken before the points are appended: roads of 5 and 8 points begin at 0 and 5, and a third
    // would begin at 13.
    roadStarts_.push_back(static_cast<int>(points_.size()));
    points_.insert(points_.end(), road.begin(), road.end());
    if (const Handle<Sprite>& marker = image_main_points[section.mainId])
        marker->setPicture("task_ui/res/pass.png");
}

void TaskSectionMoveLayer::addArrow() {
    image_player = ui::createSprite({.pic = "task_ui/res/player_arrow.png",
                                     .anchor = kArrowAnchor,
                                     .pos = points_[move_index],
                                     .parent = sprite_real.get(),
                                     .z = kArrowZ});
    fadeInAfter(*image_player, 1, 0.15);
}

void TaskSectionMoveLayer::addNewMainSection(const SectionInfo& section) {
    addRoad(section);
    updatePointGroup(static_cast<int>(roadStarts_.size()));
}

void TaskSectionMoveLayer::updatePointGroup(int k) {
    if (!image_player || k < 1 || k > std::ssize(roadStarts_))
        return;
    to_index = roadStarts_[k - 1];
    // A walk takes 0.3 seconds plus 0.008 a step, so long ones go faster: 10 steps take 0.038
    // seconds each, 50 take 0.014. Zero steps are left out to avoid dividing by zero.
    if (const int steps = std::abs(to_index - move_index); steps > 0)
        move_speed = (steps / 10.0 * 0.08 + 0.3) / steps;
    // A walk under way calls step() by itself and picks up the new goal there; a second call would
    // run two chains on one arrow.
    if (!is_moveing)
        step();
}

void TaskSectionMoveLayer::step() {
    is_moveing = move_index != to_index;
    if (!is_moveing)
        return;
    // The index moves on before the arrow does, so during a step it names the point being
    // approached.
    move_index += to_index > move_index ? 1 : -1;
    image_player->run(act::sequence({act::moveTo(move_speed, points_[move_index]), act::call([this] { step(); })}));
}

void TaskSectionMoveLayer::fadeOutPiece() {
    const auto leave = [] {
        logic<TaskLogic>().sectionItemClick = true;
        logic<TaskLogic>().fun_ReturnChapter();
    };
    if (!sprite_real)
        return leave();
    // Taking the flag down makes a second call during the folding stop here; leave raises it
    // again.
    if (!std::exchange(logic<TaskLogic>().sectionItemClick, false))
        return;
    // Markers may still be waiting for their delayed fade-in, which would go on while the map
    // disappears.
    for (Node* mark : sprite_real->children()) {
        mark->stopAllActions();
        mark->setOpacity(255);
    }
    sprite_real->run(act::fadeOut(0.8));
    // 0.6 and 0.2 seconds add up to the 0.8 of the fade, so the logic returns once the map is
    // gone.
    sprite_real->run(act::sequence({act::scaleTo(0.6, 0.58), act::delay(0.2), act::call(leave)}));
}

} // namespace qm
