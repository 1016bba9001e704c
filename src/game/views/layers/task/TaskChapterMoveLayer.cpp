/*
 * Keeps one map piece per chapter on the world map and shows the one that belongs to `current_`.
 * Filling the map and selecting a chapter both set `current_` first, then the visibility, then the
 * focus of the view. Opening a chapter hides its piece, blinks a copy of it, and grows the
 * chapter's own map from the piece's height before the logic is told to enter the sections.
 */
#include "game/views/layers/task/TaskChapterMoveLayer.h"

#include "frame/managers/LogicSystemManager.h"
#include "game/data/task/TaskMainInfo.h"
#include "game/logic/TaskLogic.h"
#include "platform/engine/nodes/Sprite.h"
#include "rules/tables/StaticData.h"
#include "util/Format.h"

namespace qm {
namespace {

Sprite& addPiece(Node& world, const ChapterRow& chapter) {
    return world.addAt<Sprite>(StaticData::loadChapter(chapter),
                               formatText("task_ui/res/map_piece/map_piece_%d.png", chapter.map));
}

} // namespace

void TaskChapterMoveLayer::initNetData(const std::vector<ChapterInfo>& chapters) {
    for (const auto& [id, piece] : std::exchange(imageview_maps, {}))
        removeNode(piece);
    for (const ChapterInfo& chapter : chapters) {
        Sprite& piece = addPiece(world(), *chapter.chapterData);
        piece.run(act::forever(act::sequence({act::fadeIn(1), act::delay(1), act::fadeTo(1, 80)})));
        imageview_maps[chapter.id] = piece;
    }
    // Null when there are no chapters; `showCurrentPiece` then does not read it, because the map
    // of pieces is empty too.
    current_ = chapters.empty() ? nullptr : chapters.back().chapterData;
    showCurrentPiece();
    resetPosition(false);
}

void TaskChapterMoveLayer::updatePointGroup(const ChapterRow& chapter) {
    current_ = &chapter;
    showCurrentPiece();
    resetPosition(true);
}

void TaskChapterMoveLayer::resetPosition(bool animated) {
    if (current_)
        focus(*current_, animated);
}

void TaskChapterMoveLayer::showCurrentPiece() {
    for (const auto& [id, piece] : imageview_maps)
        piece->setVisible(id == current_->sysId);
}

void TaskChapterMoveLayer::initBlink() {
    if (!current_)
        return;
    logic<TaskLogic>().chapterItemClick = false;
    imageview_maps.at(current_->sysId)->setVisible(false);
    Sprite& copy = addPiece(world(), *current_);
    // Captured by value, the chapter stays the one that blinked even if `current_` changes before
    // the call.
    const auto next = [this, chapter = current_, height = copy.size().height] { unfold(*chapter, height); };
    copy.run(act::sequence({act::blink(0.6, 2), act::call(next), act::remove()}));
}

void TaskChapterMoveLayer::unfold(const ChapterRow& chapter, double pieceHeight) {
    Sprite& ownMap = showOwnMap(chapter);
    // Starts the map as tall as the piece: with a piece of 120 points and a map of 480, the scale
    // is 0.25.
    ownMap.setScale(pieceHeight / ownMap.size().height);
    ownMap.setOpacity(0);
    const auto enter = [this] {
        removeOwnMap();
        showCurrentPiece();
        logic<TaskLogic>().chapterItemClick = true;
        logic<TaskLogic>().fun_IntoSection();
    };
    ownMap.run(act::sequence(
        {act::fadeIn(0.8), act::scaleTo(0.2, 1.08), act::scaleTo(0.05, 1), act::delay(0.1), act::call(enter)}));
}

} // namespace qm
