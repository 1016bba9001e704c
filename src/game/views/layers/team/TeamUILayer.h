#pragma once

#include "frame/base/BaseLayer.h"

namespace qm {

class ScrollListLayer;
class TeamSetLayer;

namespace ui {
class ZoomItem;
}

/// The team screen: the player's cards beside the team editor. Nothing leads to it.
class TeamUILayer : public BaseLayer {
public:
    static constexpr ScreenTraits kScreen{.id = "Team"};

    Handle<TeamSetLayer> m_teamSetlayer;

    TeamUILayer();

    void fun_SetScrollTouch(bool enabled);
    /// Every row checks its team mark.
    void updateTeamIndex();

private:
    void fun_enter(int tag) override;
    void fun_exit(int tag) override;
    void addList();
    void offer(const ui::ZoomItem& item);

    Handle<ScrollListLayer> m_cardsScrollList;
};

} // namespace qm
