#pragma once

#include "rules/tables/CampaignRows.h"

namespace qm {

/// The `taskType` of a task's row.
inline constexpr int kDailyTask = 1;
inline constexpr int kAchievement = 2;

/// What a daily task counts: the `overId` of its row. `overParam` is how many it asks for.
enum class DailyGoal {
    WinMainSections = 1,
    Recruit,
    RaiseSkills,
    FightLadder,
    LogIn,
    WinBattles,
    BuyInShop,
    WinEliteSections,
    Encounter,
    Enchant,
    UseGoldHand,
    Trade,
    FightAtSea,
    Donate,
    BuyEnergy,
    TopUp,
};

/// What an achievement counts. For the last two, `overParam` is the section to win.
enum class AchievementGoal {
    ReachLevel = 1,
    AdvanceHeroes,
    OwnHeroes,
    WearEquipment,
    PassMainSection,
    PassEliteSection
};

inline bool asksForSection(const TaskRow& task) {
    const auto goal = static_cast<AchievementGoal>(task.overId);
    return task.taskType == kAchievement &&
           (goal == AchievementGoal::PassMainSection || goal == AchievementGoal::PassEliteSection);
}

/// The progress at which a task is done.
inline int targetOf(const TaskRow& task) {
    return asksForSection(task) ? 1 : task.overParam;
}

} // namespace qm
