/*
 * Builds the scrolling rows for one category of tasks and claims their rewards. The scroll list
 * reports through named events: creating an item puts a task row in it, selecting one moves the
 * bouncing gift box there, and clicking one scrolls to it. A row's own buttons come in through
 * rowTapped, which lets the row act once it is the selected one. A granted claim ends in init,
 * which reads the tasks again and rebuilds the rows.
 */
#include "game/views/layers/task/TaskGoalInfoLayer.h"

#include "frame/managers/LogicSystemManager.h"
#include "frame/managers/NativeDbManager.h"
#include "frame/managers/NewerManager.h"
#include "frame/managers/ZoomScrollListener.h"
#include "frame/ui/Factories.h"
#include "game/data/card/CardMainInfo.h"
#include "game/logic/TaskLogic.h"
#include "game/views/layers/task/TaskListScrollItem.h"
#include "game/views/layers/train/CardFragmentGet.h"
#include "game/views/public/layer/ScrollListLayer.h"
#include "rules/TaskGoals.h"

#include <algorithm>

namespace qm {
namespace {

/// Claiming this task may begin a lesson.
constexpr int kLessonTask = 12;
/// The middle of the list's selected row.
constexpr Vec2 kNone{340, 320};

/// Null for a task that gives no hero.
const CardRow* heroOf(const TaskGoalInfo& task) {
    // Only the first entry of the bag's card text, up to the first ";", is looked at, and its
    // first number is the hero's id. A task without a bag or without such a number gives null.
    const std::vector<int> fields =
        task.giftBagInfo ? splitInts(split(task.giftBagInfo->card, ";")[0]) : std::vector<int>{};
    return fields.empty() ? nullptr : staticData().CardData.find(fields[0]);
}

} // namespace

TaskMainInfo::Tasks inBoardOrder(TaskMainInfo::Tasks tasks, std::optional<int> leftForId) {
    const auto isDoneNow = [&](const TaskGoalInfo& task) {
        return task.taskId == leftForId && task.status == TaskStatus::Claimable;
    };
    // If the task the player left for can be claimed by now, the usual order applies again. Both
    // lambdas hold leftForId by reference, so the sort below sees the reset.
    if (std::ranges::any_of(tasks, isDoneNow))
        leftForId.reset();
    // Without leftForId, the higher status comes first, then the lower id. With it, open tasks
    // from that id upwards lead, the ones no longer in progress follow by falling id, and the open
    // ones with lower ids close the ring. Leaving for 5 with 3, 5 and 8 open and 2 and 9 finished
    // gives 5, 8, 9, 2, 3.
    std::ranges::sort(tasks, {}, [&](const TaskGoalInfo& task) -> std::pair<int, int> {
        if (!leftForId)
            return {-static_cast<int>(task.status), task.taskId};
        if (task.status != TaskStatus::InProgress)
            return {2, -task.taskId};
        return {task.taskId >= *leftForId ? 1 : 3, task.taskId};
    });
    return tasks;
}

TaskGoalInfoLayer::TaskGoalInfoLayer() : list_(add<TaskScrollListLayer>("task", "task_ui/res/questlist_bg.png")) {
    list_.fun_setClickMovePix(8);
    ui::createSprite({.pic = "task_ui/res/questlist_mark.png", .anchor = Anchor::bottomLeft, .parent = this});
    auto& events = ZoomScrollListener::fun_Instance();
    events.fun_regListener("task.create", *this, [this](ui::ZoomItem& item) { OnScrollItemCreate(item); });
    events.fun_regListener("task.select", *this, [this](ui::ZoomItem& item) { OnScrollItemSelect(item); });
    events.fun_regListener("task.click", *this, [this](ui::ZoomItem& item) { fun_onScrollItemClick(item); });
}

void TaskGoalInfoLayer::updateInfo(int taskType) {
    taskType_ = taskType;
    init();
}

void TaskGoalInfoLayer::init() {
    const TaskMainInfo& campaign = taskMainInfo();
    // TaskListScrollItem::jump stores this pair before it leaves the board. It counts only while
    // its category is the one shown.
    const auto [leftForType, leftForId] = logic<TaskLogic>().selectItemIndex;
    datas =
        inBoardOrder(campaign.tasksOf(taskType_), leftForType == taskType_ ? std::optional(leftForId) : std::nullopt);
    // Cleared before the list starts on new rows, because OnScrollItemCreate makes row 1 the
    // current one only while there is none. The tasks must be in place by then too, since that
    // method reads them by item id.
    current_.reset();
    pending_.reset();
    list_.fun_initialize(static_cast<int>(datas.size()));
    removeNode(none_);
    if (datas.empty()) {
        none_ = ui::createLabel({.language = taskType_ == kDailyTask ? "task.board.none.daily" : "task.board.none.ever",
                                 .color = COLOR::FONT7,
                                 .stroke = 2,
                                 .pos = kNone,
                                 .parent = this});
    }
}

void TaskGoalInfoLayer::OnScrollItemCreate(ui::ZoomItem& item) {
    // Item ids start at 1, and those beyond the tasks are empty filler. With two tasks, id 2 shows
    // datas[1] and id 3 stays empty.
    if (item.id() > std::ssize(datas))
        return item.isEmpty(true);
    auto& row = item.addAt<TaskListScrollItem>(
        item.size().at(Anchor::bottom), datas[item.id() - 1], [this, &item] { rowTapped(item); },
        [this](const TaskGoalInfo& task, Node& popup) { claim(task, popup); });
    // The first row starts bouncing here, without waiting for a select event.
    if (!current_ && item.id() == 1) {
        current_ = row;
        row.onMove();
    }
}

void TaskGoalInfoLayer::OnScrollItemSelect(ui::ZoomItem& item) {
    auto* row = item.content<TaskListScrollItem>();
    if (!row)
        return;
    if (current_)
        current_->onMoveStop();
    current_ = row;
    row->onMove();
    // The pending row is forgotten whichever row was selected, so a tap whose scroll ended on
    // another row does not act later.
    if (std::exchange(pending_, {}) == row)
        row->show_View();
}

void TaskGoalInfoLayer::fun_onScrollItemClick(ui::ZoomItem& item) {
    if (!item.isEmpty())
        list_.fun_movetoIndex(item.index());
}

void TaskGoalInfoLayer::rowTapped(ui::ZoomItem& item) {
    auto* row = item.content<TaskListScrollItem>();
    // Read before the list is told to move, as the move may change the selection. A row that was
    // selected already acts at once; another one waits in pending_ until OnScrollItemSelect.
    const bool isSelected = list_.list().selectedItem() == &item;
    list_.fun_movetoIndex(item.index());
    if (isSelected)
        row->show_View();
    else
        pending_ = row;
}

void TaskGoalInfoLayer::claim(const TaskGoalInfo& task, Node& popup) {
    if (task.taskId == kLessonTask)
        tutorial().show_newer({TutorialStep::ChapterReward});
    const CardRow* hero = heroOf(task);
    // Ownership has to be looked up before the request, since the grant itself may add the hero.
    const bool wasOwned = hero && cardMainInfo().getCardByCardMark(hero->cardMark);
    // The answer may come after the layer is gone, so the callback holds a handle and does nothing
    // once that is empty.
    const auto granted = [list = Handle(*this), hero, wasOwned] {
        if (!list)
            return;
        list->init();
        if (hero)
            list->revealCard(hero->sysId, wasOwned);
    };
    logic<TaskLogic>().fun_TaskFinish(task.taskId, granted).onRefused(popup, [&popup] { popup.removeFromParent(); });
}

void TaskGoalInfoLayer::revealCard(int cardId, bool wasOwned) {
    // The flag is never cleared, so one layer reveals a hero at most once.
    if (!std::exchange(hasRevealedCard_, true))
        CardFragmentGet::create(cardId, wasOwned);
}

} // namespace qm
