#pragma once

#include "game/data/battle/PVECombatMainInfo.h"
#include "game/data/battle/Reward.h"
#include "game/views/public/layer/WindowDialog.h"

namespace qm {

class ListView;

/// The dialog, laid out around its origin, that reveals what a sweep has brought, battle by battle. On the way out it
/// shows the level-up page and the page of a system that has opened, where they apply, and any tap goes on from them.
class TaskSweepResultLayer : public WindowDialog {
public:
    /// The result is booked already, and the battle record holds the player's values from before it.
    explicit TaskSweepResultLayer(SweepResult result);

private:
    enum class Page { Rewards, LevelUp, SystemOpen };

    void addRewards();
    void addNextRow(double delay);
    void exitStep();

    SweepResult result_;
    OldUserInfo before_;
    Page page_ = Page::Rewards;
    /// What is shown of `page_`.
    Handle<Node> shown_;
    Handle<ListView> list_;
    std::size_t rowsAdded_ = 0;
};

} // namespace qm
