#pragma once

#include "game/data/task/TaskMainInfo.h"
#include "platform/engine/Node.h"

namespace qm {

class Label;
class TaskListScrollItem;
class TaskScrollListLayer;
namespace ui {
class ZoomItem;
}

/// The tasks in the order of the board: the finished ones first. But for a player who comes back from a task that is
/// still open, that one leads, and the others follow it round the ring.
TaskMainInfo::Tasks inBoardOrder(TaskMainInfo::Tasks tasks, std::optional<int> leftForId);

/// The task board's list: one row for each task of a category. It claims for its rows; a task leaves the list only when
/// the server has paid for it.
class TaskGoalInfoLayer : public Node {
public:
    TaskGoalInfoLayer();

    /// Shows the tasks of a `taskType`.
    void updateInfo(int taskType);
    /// Makes the rows anew, and brings the flag of the heads-up bar's badge up to date. A category without tasks says
    /// so in the middle of the empty list.
    void init();

private:
    void OnScrollItemCreate(ui::ZoomItem& item);
    void OnScrollItemSelect(ui::ZoomItem& item);
    void fun_onScrollItemClick(ui::ZoomItem& item);
    void rowTapped(ui::ZoomItem& item);
    void claim(const TaskGoalInfo& task, Node& popup);
    void revealCard(int cardId, bool wasOwned);

    TaskScrollListLayer& list_;
    int taskType_ = 0;
    TaskMainInfo::Tasks datas;
    Handle<TaskListScrollItem> current_;
    /// The row whose action waits for the list to settle on it.
    Handle<TaskListScrollItem> pending_;
    Handle<Label> none_;
    bool hasRevealedCard_ = false;
};

} // namespace qm
