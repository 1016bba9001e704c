#pragma once

#include "platform/engine/Node.h"

#include <functional>

namespace qm {

class Button;
class Label;
class Sprite;
class TeamFbLogic;

/// What the player does with the selected dungeon: choose a team, read its contribution ranking, invite friends, join
/// it (free while free joins are left, the badge says how many, else for money) and claim its reward.
class TeamFbOperateLayer : public Node {
public:
    explicit TeamFbOperateLayer(TeamFbLogic& logic);

    /// Called before the ranking is asked for, whether or not a dungeon is selected.
    void onContribute(std::function<void()> show) { showContribution_ = std::move(show); }
    void fun_Refresh();

private:
    void addButtons();
    void contribute();

    TeamFbLogic& logic_;
    std::function<void()> showContribution_;
    Handle<Button> btn_Challenge_;
    Handle<Button> btn_Reward_;
    Handle<Sprite> imgCountBg_;
    Handle<Label> lblCount_;
};

} // namespace qm
