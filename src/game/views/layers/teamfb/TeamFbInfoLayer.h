#pragma once

#include "platform/engine/Node.h"

#include <vector>

namespace qm {

class Label;
class TeamFbLogic;
struct TeamFbAward;

/// What the selected dungeon is about: its introduction, the player's contribution, and the reward of every challenger
/// and that of the first places. It shows its first texts until a dungeon is selected.
class TeamFbInfoLayer : public Node {
public:
    explicit TeamFbInfoLayer(TeamFbLogic& logic);

    void fun_Refresh();

private:
    /// The two item lines of a reward and the line that says it has none.
    struct RewardLines {
        Handle<Label> first;
        Handle<Label> second;
        Handle<Label> nothing;
    };

    RewardLines addRewardColumn(Vec2 middle, std::string_view titleKey);
    static void showReward(RewardLines& lines, const std::vector<TeamFbAward>& items);

    TeamFbLogic& logic_;
    Handle<Label> lab_intro_;
    Handle<Label> lab_contribute_;
    RewardLines challenge_;
    RewardLines rank_;
};

} // namespace qm
