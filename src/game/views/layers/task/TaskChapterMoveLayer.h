#pragma once

#include "game/data/task/SectionInfo.h"
#include "game/views/layers/task/WorldMap.h"

#include <map>
#include <vector>

namespace qm {

/// The world map of a chapter screen, which the player may pan. The piece of the selected chapter pulses on it.
class TaskChapterMoveLayer : public WorldMap {
public:
    TaskChapterMoveLayer() : WorldMap(true) {}

    /// Replaces the pieces, and starts at the last chapter.
    void initNetData(const std::vector<ChapterInfo>& chapters);
    /// Moves to a chapter.
    void updatePointGroup(const ChapterRow& chapter);
    void resetPosition(bool animated);
    /// Turns the current piece into the chapter's own map, and then has the logic open its sections. Meanwhile the
    /// chapter rows take no taps.
    void initBlink();

private:
    void showCurrentPiece();
    void unfold(const ChapterRow& chapter, double pieceHeight);

    /// By chapter id.
    std::map<int, Handle<Sprite>> imageview_maps;
    const ChapterRow* current_ = nullptr;
};

} // namespace qm
