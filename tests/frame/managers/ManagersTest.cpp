/*
 * Checks the managers that load skeletons and sprite sheets and the one that runs timers. Assets
 * are listed under a Keep group, which decides what a later release or a new lineup removes, and
 * timers are grouped by a tag. Missing files are reported as problems, and the tests read those to
 * see what was tried.
 */
#include "frame/managers/ArmatureManager.h"
#include "frame/managers/SchedulerManager.h"
#include "frame/managers/SpriteFramesManager.h"
#include "platform/engine/nodes/Sprite.h"
#include "tests/support/FrameTest.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using ManagersTest = FrameTest;

TEST_F(ManagersTest, SkeletonsWithoutFilesStillCompleteAndOnlyOnce) {
    auto& skeletons = ArmatureManager::fun_Instance();
    const ArmatureManager::Entries entries{{"nowhere/", "a"}, {"nowhere/", "b"}, {"nowhere/", "a"}};
    int done = 0;
    skeletons.fun_AsyncParseArmatureFiles(entries, Keep::Temporary, scene(), [&] { ++done; });
    // The callback must not run inside the first call, only in a later frame. When no entry is
    // new, as in the second call, it runs before the call returns.
    EXPECT_EQ(done, 0);
    step(10);
    EXPECT_EQ(done, 1);
    EXPECT_THAT(takeProblems(), testing::Contains(HasSubstr("nowhere/b")));

    skeletons.fun_AsyncParseArmatureFiles(entries, Keep::Temporary, scene(), [&] { ++done; });
    EXPECT_EQ(done, 2) << "all were listed already";
}

TEST_F(ManagersTest, TheBattleTeamListFollowsTheLineup) {
    auto& skeletons = ArmatureManager::fun_Instance();
    const AssetEntry left{"cards/", "1"}, stays{"cards/", "2"}, joins{"cards/", "3"};
    for (const AssetEntry& entry : {left, stays})
        skeletons.fun_DirectorParseArmatureFile(entry, Keep::BattleTeam);
    takeProblems();

    // Returns only the entries that still need loading, and takes those missing from the new
    // lineup off the team's list.
    EXPECT_THAT(skeletons.fun_AsyncParseCombatSelfArmatureFiles({stays, joins}), ElementsAre(joins));
    EXPECT_FALSE(skeletons.fun_VerifyArmatureFile(left, Keep::BattleTeam));
}

TEST_F(ManagersTest, ReleasingTemporarySheetsSparesThePermanentOnes) {
    auto& sheets = SpriteFramesManager::fun_Instance();
    const AssetEntry both{"movie/login/", "login_loading"}, temporary{"movie/login/", "login_loading_light"};
    sheets.fun_AsyncParseSpriteFramesFile(both, Keep::Permanent);
    // The first sheet is now listed under both groups, and its permanent entry must keep it alive
    // when the temporary ones go.
    sheets.fun_AsyncParseFramesFiles({both, temporary}, Keep::Temporary);
    sheets.fun_RemoveTempSpriteFramesFiles();

    EXPECT_TRUE(display::startAnimation(scene(), {.prefix = both.filename, .count = 5}));
    EXPECT_FALSE(display::startAnimation(scene(), {.prefix = temporary.filename, .count = 6}));
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("login_loading_light_01.png")));
}

TEST_F(ManagersTest, CancellingAGroupLeavesOtherTimersRunning) {
    std::string fired;
    scheduler::scheduleGlobal(
        scene(), [&](double) { fired += "a"; }, 0.1, "fight");
    scheduler::performWithDelayGlobal(
        scene(), [&] { fired += "b"; }, 0.2, "fight");
    scheduler::performWithDelayGlobal(
        scene(), [&] { fired += "c"; }, 0.2, "cards");
    // At 0.15 the repeating timer has fired once and neither delay of 0.2 is due. Removing "fight"
    // ends "a" and "b", so only "c" follows.
    wait(0.15);
    SchedulerManager::fun_Instance().fun_RemoveScheduler("fight");
    wait(0.5);
    EXPECT_EQ(fired, "ac");
}

} // namespace
} // namespace qm
