#pragma once

#include "game/data/task/SectionInfo.h"
#include "game/views/layers/task/WorldMap.h"

#include <map>
#include <vector>

namespace qm {

/// A chapter's own map, with a marker for each of its sections and an arrow that walks along the roads of those that
/// are reached. Roads count from 1, in the order in which they were given.
class TaskSectionMoveLayer : public WorldMap {
public:
    TaskSectionMoveLayer() : WorldMap(false) {}

    /// Replaces the map, with the arrow at the start of that road.
    void initNetData(int startIndex, const SectionEntries& reached, const ChapterRow& chapter);
    /// Walks to the start of that road, if there is one. A walk under way turns after its step.
    void updatePointGroup(int k);
    /// Marks the section as reached, and walks there.
    void addNewMainSection(const SectionInfo& section);
    /// Folds the map away, and then has the logic return. Meanwhile the section rows take no taps.
    void fadeOutPiece();

private:
    void addMarkers(const ChapterRow& chapter);
    void addRoad(const SectionInfo& section);
    void addArrow();
    void step();

    /// The roads, joined, and where in that each begins.
    std::vector<Vec2> points_;
    std::vector<int> roadStarts_;
    /// By section id.
    std::map<int, Handle<Sprite>> image_main_points;
    Handle<Sprite> image_player;

    /// The point that the arrow is on or heading for, and the one at which its walk ends.
    int move_index = 0;
    int to_index = 0;
    double move_speed = 0.1; ///< Seconds a step.
    bool is_moveing = false;
};

} // namespace qm
