/*
 * Tallies what players do and turns the tallies into progress on daily tasks and achievements. A
 * deed is added to the counts, then the tasks on offer are worked out afresh and progress that
 * differs from what the client was last told is pushed. Listing, pushing, claiming and the login
 * reminder all rely on `offeredTasks`, so they agree on what is open. A claim is only an id added
 * to a list, and that alone brings up the next task of the chain.
 */
#include "rules/TaskGoals.h"
#include "server/core/Modules.h"
#include "server/ledger/Campaign.h"

#include <algorithm>
#include <map>
#include <vector>

namespace qm::server {
namespace {

/// What a player has done towards tasks. Which tasks are offered is not kept: it follows from those that are claimed.
struct TaskBoard {
    /// Counts by `Deed::Kind`.
    using Deeds = std::map<int, int>;

    Deeds deedsToday;
    Deeds deedsEver;
    // Both lists of claims hold the tasks' `sysId`.
    std::vector<int> claimedToday;
    std::vector<int> achieved;
    /// The progress that the client was last told, by task.
    std::map<int, int> told;

    // Returned by reference because `finish` appends to it. Any type but the daily one falls to
    // `achieved`, so `offeredTasks` checks the type before it asks.
    std::vector<int>& claimedOfType(const TaskRow& task) {
        return task.taskType == kDailyTask ? claimedToday : achieved;
    }

    static constexpr auto kind = "taskBoard";
    void fields(auto& field) {
        field("deedsToday", deedsToday)("deedsEver", deedsEver)("claimedToday", claimedToday);
        field("achieved", achieved)("told", told);
    }
    // Counts and claims have to go together: with the claims alone cleared, yesterday's finished
    // tasks would be on offer again, already done.
    void newDay() {
        deedsToday.clear();
        claimedToday.clear();
    }
};

// A multimap, since one goal may be fed by several deeds and one deed may feed several goals: an
// elite win counts for both `WinBattles` and `WinEliteSections`. `LogIn` has no entry, as
// `dailyCount` answers it directly.
const std::multimap<DailyGoal, Deed::Kind> kDailyDeeds{
    {DailyGoal::WinMainSections, Deed::Kind::WinMainSection},
    {DailyGoal::Recruit, Deed::Kind::Recruit},
    {DailyGoal::RaiseSkills, Deed::Kind::RaiseSkill},
    {DailyGoal::FightLadder, Deed::Kind::LadderFight},
    {DailyGoal::WinBattles, Deed::Kind::WinMainSection},
    {DailyGoal::WinBattles, Deed::Kind::WinEliteSection},
    {DailyGoal::BuyInShop, Deed::Kind::BuyInShop},
    {DailyGoal::WinEliteSections, Deed::Kind::WinEliteSection},
    {DailyGoal::Encounter, Deed::Kind::Encounter},
    {DailyGoal::Enchant, Deed::Kind::Enchant},
    {DailyGoal::UseGoldHand, Deed::Kind::UseGoldHand},
    {DailyGoal::Trade, Deed::Kind::Trade},
    {DailyGoal::FightAtSea, Deed::Kind::SeaFight},
    {DailyGoal::Donate, Deed::Kind::Donate},
    {DailyGoal::BuyEnergy, Deed::Kind::BuyEnergy},
    {DailyGoal::TopUp, Deed::Kind::TopUp},
};

int countOf(const TaskBoard::Deeds& deeds, Deed::Kind kind) {
    const auto found = deeds.find(static_cast<int>(kind));
    return found == deeds.end() ? 0 : found->second;
}

int dailyCount(Player player, DailyGoal goal) {
    if (goal == DailyGoal::LogIn)
        return 1;
    int count = 0;
    // Adds up all deeds of the goal: two main wins and one elite win make 3 for `WinBattles`. A
    // goal without an entry gives 0.
    for (auto [deed, end] = kDailyDeeds.equal_range(goal); deed != end; ++deed)
        count += countOf(player.state<TaskBoard>().deedsToday, deed->second);
    return count;
}

// Level, heroes owned and stars are read from the player's present state; advancing heroes and
// wearing equipment come from the lifetime counts.
int achievementCount(Player player, const TaskRow& task) {
    switch (static_cast<AchievementGoal>(task.overId)) {
    case AchievementGoal::ReachLevel:
        return player.account().level;
    case AchievementGoal::AdvanceHeroes:
        return countOf(player.state<TaskBoard>().deedsEver, Deed::Kind::AdvanceHero);
    case AchievementGoal::OwnHeroes:
        return static_cast<int>(player.cards().owned.size());
    case AchievementGoal::WearEquipment:
        return countOf(player.state<TaskBoard>().deedsEver, Deed::Kind::WearEquipment);
    case AchievementGoal::PassMainSection:
    case AchievementGoal::PassEliteSection:
        const SectionRow* section = player.world().data.SectionData.find(task.overParam);
        // Passed or not, as 1 or 0; a section that the data does not have counts as not passed.
        return section && player.state<Campaign>().starOf(*section) > 0;
    }
    return 0;
}

/// A task that is on offer, and how far the player has come with it.
struct Standing {
    // Points into the world's task table; `finish` finds a standing by comparing this pointer.
    const TaskRow* task;
    int progress;

    bool isDone() const { return progress >= targetOf(*task); }
    int status() const { return isDone() ? 1 : 0; }
};

/// Of each chain that the player's level has opened, the first task that is not claimed.
std::vector<Standing> offeredTasks(Player player) {
    std::map<std::pair<int, int>, const TaskRow*> firsts;
    for (const TaskRow& task : player.world().data.TaskData) {
        const bool isOnBoard = (task.taskType == kDailyTask || task.taskType == kAchievement) && task.overId > 0;
        if (!isOnBoard || std::ranges::count(player.state<TaskBoard>().claimedOfType(task), task.sysId) > 0)
            continue;
        // A reference to the chain's slot in the map, null when the chain is new. With orders 3,
        // 1, 2 and order 1 claimed, the slot ends up holding 2, whatever the order of the rows.
        const TaskRow*& first = firsts[{task.taskType, task.taskCode}];
        if (!first || task.taskOrder < first->taskOrder)
            first = &task;
    }
    std::vector<Standing> offered;
    for (const auto& [chain, task] : firsts) {
        // The client lists a successor as soon as its predecessor is claimed, whatever its level.
        if (task->taskOrder <= 1 && task->level > player.account().level)
            continue;
        const int count = task->taskType == kDailyTask ? dailyCount(player, static_cast<DailyGoal>(task->overId))
                                                       : achievementCount(player, *task);
        // Progress stops at the target, so 7 deeds towards 5 show as 5, and further deeds cause no
        // more pushes.
        offered.push_back({task, std::min(count, targetOf(*task))});
    }
    return offered;
}

void tell(Player player, const Standing& standing) {
    player.state<TaskBoard>().told[standing.task->sysId] = standing.progress;
    player.push(
        NetModule::task::stutas_back,
        {{"taskId", standing.task->sysId}, {"taskParam", standing.progress}, {"taskStatus", standing.status()}});
}

void pushProgress(Player player) {
    for (const Standing& standing : offeredTasks(player)) {
        // A task never told about reads as 0 here, so a new task without progress is not pushed.
        if (player.state<TaskBoard>().told[standing.task->sysId] != standing.progress)
            tell(player, standing);
    }
}

/// The heads-up bar learns only from a push that something can be claimed, so a login gets one.
void remindOfClaims(Request& request, Value&) {
    const std::vector<Standing> offered = offeredTasks(request.player());
    // One finished task is enough for the reminder, and it is sent even if the client was told of
    // it before.
    if (const auto done = std::ranges::find_if(offered, &Standing::isDone); done != offered.end())
        tell(request.player(), *done);
}

void countDeed(Player player, const Deed& deed) {
    auto& board = player.state<TaskBoard>();
    board.deedsToday[static_cast<int>(deed.kind)] += deed.count;
    board.deedsEver[static_cast<int>(deed.kind)] += deed.count;
    // The deeds of a player who is offline are counted all the same; only the push is left out.
    if (player.isOnline())
        pushProgress(player);
}

Value day(Request& request) {
    const Player player = request.player();
    Value rows = Value::array();
    for (const Standing& standing : offeredTasks(player)) {
        // The listing counts as telling, so later pushes carry only what has changed since.
        player.state<TaskBoard>().told[standing.task->sysId] = standing.progress;
        rows.push(Value::row(standing.task->sysId, standing.progress, standing.status()));
    }
    return {{"tasks", rows}};
}

Value finish(Request& request) {
    const Player player = request.player();
    const TaskRow* task = request.data.TaskData.find(request.number("taskId"));
    const std::vector<Standing> offered = offeredTasks(player);
    // An unknown task id gives a null pointer, which no standing holds, so it is refused like a
    // task that is not on offer.
    const auto standing = std::ranges::find(offered, task, &Standing::task);
    require(standing != offered.end(), "这个任务现在不能领取");
    require(standing->isDone(), "任务还没有完成");

    auto& board = player.state<TaskBoard>();
    // Must come before `pushProgress`, which would otherwise still find this task on offer instead
    // of its successor.
    board.claimedOfType(*task).push_back(task->sysId);
    board.told.erase(task->sysId);
    const Receipt receipt = player.grantGiftBag(task->rewardId);
    // A successor can start with progress: with 4 heroes advanced, claiming a target of 3 opens a
    // target of 5 at 4, and the client hears of it now.
    pushProgress(player);
    return receipt;
}

} // namespace

void addTaskBoardModule(Modules& modules) {
    modules.on(NetModule::task::day, day);
    modules.on(NetModule::task::finish, finish);
    modules.extend(NetModule::home::player, remindOfClaims);
    modules.onDeed(countDeed);
}

} // namespace qm::server
