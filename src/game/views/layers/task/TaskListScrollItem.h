#pragma once

#include "game/data/task/TaskGoalInfo.h"
#include "game/views/layers/task/RewardTuple.h"
#include "platform/engine/Node.h"

#include <functional>
#include <vector>

namespace qm {

class Sprite;

/// One task on the board, with its origin at the middle of its lower edge: what it asks and gives, and either its
/// progress with the way to do it, or a gift box.
class TaskListScrollItem : public Node {
public:
    /// Claims a task, whose reward the popup is showing.
    using Claim = std::function<void(const TaskGoalInfo&, Node& popup)>;

    /// `tap` hears the go button and the gift box; the board answers it with `show_View`.
    TaskListScrollItem(const TaskGoalInfo& task, std::function<void()> tap, Claim claim);

    /// Start and stop the bouncing of the gift box, if it has one.
    void onMove();
    void onMoveStop();
    /// Claims the task, or leads to where it is done.
    void show_View();
    /// Shows the mark of a team; none for 0.
    void fun_initTeamIndex(int team);

private:
    void addDescription();
    void addProgress();
    void setImgBox();
    void jump();
    void goldHandClosed();

    TaskGoalInfo task_;
    std::function<void()> tap_;
    Claim claim_;
    std::vector<RewardTuple> rewards_;
    Handle<Sprite> background_;
    Handle<Node> progress_;
    Handle<Node> box_;
    Handle<Node> teamMark_;
};

} // namespace qm
