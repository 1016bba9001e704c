#pragma once

#include "frame/base/BaseTitleBodyLayer.h"
#include "game/data/task/SectionInfo.h"

#include <optional>
#include <vector>

namespace qm {

class ScrollView;

/// The map of a section at which the road forks, with an arrow towards each branch. Every arrow leads to the line-up
/// for the fork's own section.
class TaskBreakUILayer : public BaseTitleBodyLayer {
public:
    static constexpr ScreenTraits kScreen{.id = "TaskBreak", .cached = true, .tag = kTagStay};

    /// The number, from 1, of the arrow tapped last.
    std::optional<int> select_direction;

    TaskBreakUILayer();

    void initLayer(SectionEntry fork, const std::vector<const SectionRow*>& branches);

private:
    void fun_exit(int tag) override;
    void addMap();
    void addLegend();
    void addArrow(int number, Vec2 fork, Vec2 branch);
    void bringIntoView(Vec2 point);

    SectionEntry section_entity;
    Handle<ScrollView> map_;
    Handle<Node> marks_;
};

} // namespace qm
