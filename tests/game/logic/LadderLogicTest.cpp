/*
 * Sets the stored state of the ladder's rank reward, calls the logic directly and counts the
 * claims that leave for the practice server, so that a reward already taken or not yet due is seen
 * to end in a text alone.
 */
#include "game/logic/LadderLogic.h"
#include "frame/managers/LogicSystemManager.h"
#include "game/data/ladder/LadderMainInfo.h"
#include "tests/support/GameTest.h"

namespace qm {
namespace {

using LadderLogicTest = GameTest;

TEST_F(LadderLogicTest, ARankRewardThatIsTakenOrNotThereYetIsOnlyToldOf) {
    enterAs("veteran");
    int claims = 0;
    // The hook installed before is kept and called first, so that counting does not displace it.
    game->wiretap().request = [&claims, heard = game->wiretap().request](zq::WireMessage& message) {
        heard(message);
        claims += message.action == NetModule::ladder::get_reward.name;
    };
    play("tap picture main_ui/ladder_n.png");
    play("expect screen Ladder");
    for (const auto& [state, told] : {std::pair(LadderMainInfo::kRewardTaken, "今天的排名奖励已经领过了"),
                                      std::pair(LadderMainInfo::kRewardNotYet, "排名奖励还不能领取")}) {
        ladderInfo().getReward = state;
        logic<LadderLogic>().fun_LadderGetReward();
        play(std::string("expect text ") + told);
    }
    EXPECT_EQ(claims, 0);
    // State 0 is the claimable one, and shows that the counter does hear a claim.
    ladderInfo().getReward = 0;
    logic<LadderLogic>().fun_LadderGetReward();
    play("wait 0.5");
    EXPECT_EQ(claims, 1) << "a reward that can be taken is claimed";
}

} // namespace
} // namespace qm
