/*
 * Sorts the rows of a fight log into two sets of lists, by tick and by the attack they wait for,
 * and hands them out by moving them. `file` fills the lists; `takeTick` and the two releases empty
 * them.
 */
#include "game/data/battle/FightSchedule.h"

#include <algorithm>
#include <iterator>

namespace qm {
namespace {

using RowsByKey = std::map<int, FightSchedule::Rows>;

// Moves out the lists from `first` up to but not including `last`, then erases their keys. For
// `release` the erased key is what makes later rows of that attack go to the tick lists.
FightSchedule::Rows take(RowsByKey& lists, RowsByKey::iterator first, RowsByKey::iterator last) {
    FightSchedule::Rows rows;
    for (auto list = first; list != last; ++list)
        std::ranges::move(list->second, std::back_inserter(rows));
    lists.erase(first, last);
    return rows;
}

} // namespace

void FightSchedule::file(CombatTickGroup group) {
    if (lastTick_ && group.tick < *lastTick_)
        return;
    lastTick_ = group.tick;
    for (CombatBaseActionEntity& row : group.rows) {
        row.serial = ++serial_;
        // Looked up before the row's own list is opened, so a row can't wait for itself. Inserting
        // into a `std::map` leaves the iterator valid.
        const auto parent = fightsIndex_.find(row.prevActionId());
        if (row.actionId != 0 && (row.as<CombatNormalAttackAction>() || row.as<CombatSkillAttackAction>()))
            fightsIndex_.try_emplace(row.actionId);
        (parent != fightsIndex_.end() ? parent->second : fightsTimer_[group.tick]).push_back(std::move(row));
    }
}

FightSchedule::Rows FightSchedule::takeTick(int tick) {
    // `upper_bound` includes the tick itself: with lists for 3, 5 and 8, tick 5 takes 3 and 5, in
    // that order.
    return take(fightsTimer_, fightsTimer_.begin(), fightsTimer_.upper_bound(tick));
}

FightSchedule::Rows FightSchedule::release(int actionId) {
    const auto [first, last] = fightsIndex_.equal_range(actionId);
    return take(fightsIndex_, first, last);
}

FightSchedule::Rows FightSchedule::releaseAll() {
    Rows rows = take(fightsIndex_, fightsIndex_.begin(), fightsIndex_.end());
    // The lists come out by action id, so the serial given in `file` restores the log order.
    std::ranges::sort(rows, {}, &CombatBaseActionEntity::serial);
    return rows;
}

} // namespace qm
