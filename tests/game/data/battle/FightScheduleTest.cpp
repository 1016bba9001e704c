/*
 * Checks the order in which logged battle rows are handed out. Groups are filed under their tick,
 * and taking a tick yields the rows due by then, except children whose attack has not been
 * released. Releasing an attack, or all of them, hands out the children held back.
 */
#include "game/data/battle/FightSchedule.h"

#include <gmock/gmock.h>

namespace qm {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

CombatBaseActionEntity attack(int id) {
    return {id, 1, CombatNormalAttackAction{{2}}};
}

CombatBaseActionEntity childOf(int parent, int id) {
    return {id, 2, CombatDodgeAction{parent}};
}

std::vector<int> ids(const FightSchedule::Rows& rows) {
    std::vector<int> result;
    for (const auto& row : rows)
        result.push_back(row.actionId);
    return result;
}

TEST(FightScheduleTest, ChildrenWaitForTheirAttackUnlessItWasReleasedBeforeThey) {
    FightSchedule schedule;
    schedule.file({1, {attack(2), attack(3)}});
    // Attack 3 is released before its child is filed. The schedule remembers this, so row 5 plays
    // with its tick, while 4 and 7 wait for attack 2.
    EXPECT_THAT(ids(schedule.takeTick(1)), ElementsAre(2, 3));
    EXPECT_THAT(schedule.release(3), IsEmpty());
    schedule.file({5, {childOf(2, 4), childOf(3, 5), childOf(0, 6), childOf(2, 7)}});
    EXPECT_THAT(ids(schedule.takeTick(5)), ElementsAre(5, 6));
    EXPECT_THAT(ids(schedule.release(2)), ElementsAre(4, 7));
    EXPECT_THAT(schedule.release(2), IsEmpty());
}

TEST(FightScheduleTest, NoRowIsLostOrPlayedTwice) {
    FightSchedule schedule;
    const CombatTickGroup first{1, {attack(2), attack(3), {4, 2, CombatRemoveBuffAction{17}}, childOf(4, 5)}};
    schedule.file(first);
    schedule.file({2, {childOf(3, 6), childOf(2, 7), childOf(0, 8)}});
    // Tick 9 also collects the earlier groups. Row 5 does not wait, because its parent 4 is no
    // attack.
    EXPECT_THAT(ids(schedule.takeTick(9)), ElementsAre(2, 3, 4, 5, 8));
    EXPECT_THAT(ids(schedule.releaseAll()), ElementsAre(6, 7));
    EXPECT_THAT(schedule.releaseAll(), IsEmpty());
}

// A log may hold two groups of one tick: the rows of both play, and the children of both wait for their attacks.
TEST(FightScheduleTest, TwoGroupsOfOneTickLoseNoRow) {
    FightSchedule schedule;
    schedule.file({3, {attack(2), childOf(2, 3)}});
    // Row 6 belongs to an attack of the other group and still waits for it.
    schedule.file({3, {attack(4), childOf(4, 5), childOf(2, 6), childOf(0, 7)}});
    EXPECT_EQ(schedule.lastTick(), 3);
    EXPECT_THAT(ids(schedule.takeTick(3)), ElementsAre(2, 4, 7));
    EXPECT_THAT(ids(schedule.release(2)), ElementsAre(3, 6));
    EXPECT_THAT(ids(schedule.release(4)), ElementsAre(5));
    EXPECT_THAT(schedule.releaseAll(), IsEmpty());
}

} // namespace
} // namespace qm
