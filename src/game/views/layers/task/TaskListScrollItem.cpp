/*
 * Draws one task as a row and carries out what its button stands for. The constructor adds the
 * text and rewards, then either the progress with a go button or a gift box, depending on the
 * status. Both buttons merely report a tap; the owning list answers with show_View when the row is
 * selected. That call claims the reward if there is a box, opens the gold hand for its daily task,
 * or jumps to the screen where the task is done. The handle to the box doubles as the row's state:
 * while it is empty, the task can't be claimed here.
 */
#include "game/views/layers/task/TaskListScrollItem.h"

#include "frame/managers/LogicSystemManager.h"
#include "frame/ui/Factories.h"
#include "game/data/task/TaskMainInfo.h"
#include "game/logic/TaskLogic.h"
#include "game/views/layers/container/RootContainerLayer.h"
#include "game/views/layers/task/GetThingsLayer.h"
#include "rules/TaskGoals.h"

namespace qm {
namespace {

constexpr Vec2 kLogo{-232, 68};
constexpr Vec2 kName{-176, 110};
constexpr Vec2 kRemark{-176, 80};
constexpr double kTextWidth = 304;
constexpr Vec2 kFirstReward{-154, 36};
constexpr double kRewardPitch = 45;
constexpr RewardFrame kRewardFrame{.picture = "bag_ui/samplebox_bg.jpg", .scale = 0.4, .zoom = 1.5, .countScale = 1.5};
constexpr Vec2 kProgress{208, 104};
constexpr Vec2 kGoButton{208, 50};
constexpr Vec2 kBox{200, 80};
// The height at which each round of the bounce ends, so a stopped box rests where the loop would
// have left it.
constexpr Vec2 kBoxAtRest{200, 85};
constexpr Vec2 kBoxCaption{200, 30};
constexpr Vec2 kTeamMark{-250, 116};

// The height and scale are targets to reach within the step, not changes added to the last ones.
struct BounceStep {
    double seconds;
    double y;
    double scale;
};

// One round takes 0.75 seconds. It peaks at 101 with scale 1.2, dips to scale 0.9 on landing, and
// ends at height 85 and scale 1, so that the next round starts without a jerk.
constexpr BounceStep kBounce[] = {{0.1, 85, 1},    {0.1, 95, 1.1}, {0.1, 101, 1.2}, {0.1, 95, 1.1},
                                  {0.05, 85, 0.9}, {0.05, 85, 1},  {0.05, 85, 1.1}, {0.2, 85, 1}};

// The screens on which tasks are done. Those of a goal that is not listed are done on none.
const std::map<DailyGoal, std::string_view> kDailyScreens{
    {DailyGoal::WinMainSections, "TaskMainChapter"},
    {DailyGoal::Recruit, "Lottery"},
    {DailyGoal::RaiseSkills, "TrainSystem"},
    {DailyGoal::FightLadder, "Ladder"},
    {DailyGoal::WinBattles, "TaskMainChapter"},
    {DailyGoal::BuyInShop, "Shop"},
    {DailyGoal::WinEliteSections, "TaskSubChapter"},
    {DailyGoal::Encounter, "Encounter"},
    {DailyGoal::Enchant, "TrainSystem"},
    {DailyGoal::Trade, "Exchange"},
    {DailyGoal::FightAtSea, "SeaMain"},
    {DailyGoal::Donate, "Company"},
    {DailyGoal::TopUp, "Gold"},
};
const std::map<AchievementGoal, std::string_view> kAchievementScreens{
    {AchievementGoal::ReachLevel, "TaskMainChapter"},
    {AchievementGoal::AdvanceHeroes, "TrainSystem"},
    {AchievementGoal::OwnHeroes, "Lottery"},
    {AchievementGoal::WearEquipment, "TrainSystem"},
    {AchievementGoal::PassMainSection, "TaskMainChapter"},
    {AchievementGoal::PassEliteSection, "TaskMainChapter"},
};

// The overId is numbered separately for daily tasks and achievements, so the caller must pass the
// map that fits the task's type. A goal missing from the map gives null and shows nothing.
template <class Goal>
BaseLayer* showScreenOf(const TaskRow& task, const std::map<Goal, std::string_view>& screens) {
    const auto screen = screens.find(static_cast<Goal>(task.overId));
    return screen == screens.end() ? nullptr : rootContainer().fun_Show(screen->second);
}

} // namespace

TaskListScrollItem::TaskListScrollItem(const TaskGoalInfo& task, std::function<void()> tap, Claim claim)
    : task_(task), tap_(std::move(tap)), claim_(std::move(claim)) {
    background_ = ui::createSprite({.pic = "common/scroll/a_list1_s.png", .anchor = Anchor::bottom, .parent = this});
    addDescription();
    // Each status other than InProgress gets the gift box. The background has to exist by now,
    // because setImgBox changes its picture.
    if (task.status == TaskStatus::InProgress)
        addProgress();
    else
        setImgBox();
}

void TaskListScrollItem::addDescription() {
    ui::createLabel({.txt = task_.taskInfo->name,
                     .size = 22,
                     .fontName = FONT::TE_HEI,
                     .color = COLOR::BLACK,
                     .maxWidth = kTextWidth,
                     .anchor = Anchor::left,
                     .pos = kName,
                     .parent = this});
    ui::createLabel({.txt = task_.taskInfo->remark,
                     .size = 18,
                     .color = COLOR::FONT1,
                     .maxWidth = kTextWidth,
                     .anchor = Anchor::left,
                     .pos = kRemark,
                     .parent = this});
    const GiftBagRow* bag = task_.giftBagInfo;
    // Without a gift bag the row has no logo, and rewards_ stays empty for the popup as well.
    if (!bag)
        return;
    if (!isEmptyList(bag->pic))
        ui::createSprite({.pic = "task_ui/res/logo/" + bag->pic + ".png", .pos = kLogo, .scale = 0.6, .parent = this});
    // Kept beyond the drawing, because show_View hands the same rewards to the popup.
    rewards_ = getProps(*bag);
    Vec2 place = kFirstReward;
    for (const RewardTuple& reward : rewards_) {
        addRewardCell(*this, place, reward, kRewardFrame);
        // The cells run to the right from x -154, so the next two stand at -109 and -64.
        place.x += kRewardPitch;
    }
}

void TaskListScrollItem::addProgress() {
    // The caption, the figure and the button share one parent node, so removing that node takes
    // the whole progress part away.
    Node& group = add();
    progress_ = group;
    Node& title = ui::createLabel(
        {.txt = zq::text("task.item.progress"), .size = 18, .color = COLOR::FONT1, .pos = kProgress, .parent = &group});
    Node& figure = ui::createLabelBMFont({.font = "fonts/levelgo_num.fnt",
                                          .txt = formatText("%d/%d", task_.taskParam, targetOf(*task_.taskInfo)),
                                          .pos = kProgress,
                                          .parent = &group});
    // Both labels were created at the same point; this lays them out around the middle of the
    // progress column.
    ui::adjustCenterX({&title, &figure}, kProgress.x, 6);
    ui::createButton({.stem = "common/btn/battlebtn",
                      .font = {{.txt = zq::text("task.item.go"), .size = 24, .color = COLOR::WHITE, .stroke = 2}},
                      .size = Size{124, 60},
                      .pos = kGoButton,
                      .parent = &group},
                     onRelease(tap_));
}

void TaskListScrollItem::setImgBox() {
    // Does nothing while the row is being constructed, but matters when goldHandClosed turns a row
    // in progress into a finished one.
    removeNode(progress_);
    background_->setPicture("common/scroll/a_list1_n.png");
    addAt<Sprite>(kBoxCaption, "task_ui/res/giftget_n.png");
    box_ = ui::createButton({.norPic = "combat_ui/box_0.png", .pos = kBox, .parent = this}, onRelease(tap_));
}

void TaskListScrollItem::fun_initTeamIndex(int team) {
    // The old mark goes first, so repeated calls don't pile up marks, and 0 just clears it.
    removeNode(teamMark_);
    if (team != 0)
        teamMark_ = addAt<Sprite>(kTeamMark, formatText("common/a_teammark_%d.png", team));
}

void TaskListScrollItem::onMove() {
    if (!box_)
        return;
    std::vector<Action> steps;
    for (const auto [seconds, y, scale] : kBounce)
        steps.push_back(act::parallel({act::moveTo(seconds, {kBox.x, y}), act::scaleTo(seconds, scale)}));
    // Selecting the same row again would otherwise run a second loop on top of the first.
    box_->stopAllActions();
    box_->run(act::forever(act::sequence(std::move(steps))));
}

void TaskListScrollItem::onMoveStop() {
    if (!box_)
        return;
    box_->stopAllActions();
    // The bounce may be cut off at any height and size, so both are put back by hand.
    box_->setPosition(kBoxAtRest);
    box_->setScale(1);
}

void TaskListScrollItem::show_View() {
    const TaskRow& task = *task_.taskInfo;
    // The popup is created first and passed along with the claim, so that the board can take it
    // away if the server refuses.
    if (box_)
        claim_(task_, GetThingsLayer::create(task.name, rewards_));
    else if (task.taskType == kDailyTask && static_cast<DailyGoal>(task.overId) == DailyGoal::UseGoldHand)
        fun_Notifier(LOGIC::MENU, LOGIC_ACTION::ShowBuyGold,
                     std::function<void()>(whileAlive([this] { goldHandClosed(); })));
    else
        jump();
}

void TaskListScrollItem::jump() {
    const TaskRow& task = *task_.taskInfo;
    // Noted before the screen changes, so that the board can put this task first when it is built
    // again. With nothing to show for the goal, the note is stored all the same.
    logic<TaskLogic>().selectItemIndex = {task.taskType, task.sysId};
    BaseLayer* screen =
        task.taskType == kAchievement ? showScreenOf(task, kAchievementScreens) : showScreenOf(task, kDailyScreens);
    if (screen)
        screen->setReturnType("TaskGoalChapter");
}

/// The board does not redraw itself under the gold hand, so the row catches up with the server's pushes by itself.
void TaskListScrollItem::goldHandClosed() {
    const TaskMainInfo::Tasks& daily = taskMainInfo().TaskDayInfos.value();
    const auto listed = std::ranges::find(daily, task_.taskId, &TaskGoalInfo::taskId);
    // A task that is no longer listed leaves the row as it was.
    if (listed == daily.end())
        return;
    task_ = *listed;
    if (task_.status == TaskStatus::InProgress) {
        // The figure is drawn once from the task, so a new count needs the whole progress part
        // made again.
        removeNode(progress_);
        addProgress();
    } else {
        setImgBox();
        // The gold hand is opened from the selected row, so the new box starts bouncing without a
        // select event.
        onMove();
    }
}

} // namespace qm
