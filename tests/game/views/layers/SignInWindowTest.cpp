#include "game/data/PlayerDynamicManager.h"
#include "game/logic/ActivityLogic.h"
#include "game/logic/LoginAwardLogic.h"
#include "game/views/layers/landaward/LandAwardItem.h"
#include "game/views/layers/landaward/LandAwardUILayer.h"
#include "managers/LogicSystemManager.h"
#include "tests/support/GameTest.h"

namespace qm {
namespace {

/// The sign-in window, with records that come again, too late, or longer than the table.
class SignInWindowTest : public GameTest {
protected:
    SignInWindowTest() {
        enterAs("rookie");
        play("tap picture main_ui/event_n.png");
        play("expect text 本轮已签到：0");
    }

    /// The day cells of the window.
    static int days() {
        int found = 0;
        const std::function<void(const Node&)> count = [&](const Node& node) {
            found += dynamic_cast<const LandAwardItem*>(&node) ? 1 : 0;
            for (const Node* child : node.children())
                count(*child);
        };
        count(*logic<LoginAwardLogic>().layer);
        return found;
    }
};

TEST_F(SignInWindowTest, ASecondRecordBuildsNothingMoreAndOneForAClosedWindowIsKept) {
    ASSERT_EQ(days(), 7);
    logic<ActivityLogic>().send_Main();
    play("wait 1");
    EXPECT_EQ(days(), 7);

    play("tap 40 600");
    play("expect no widget LandAwardUILayer");
    play("alter loginaward.loginawarditem_back attendCount=3");
    logic<ActivityLogic>().send_Main();
    play("wait 1");
    ASSERT_TRUE(player().loginRewardInfo);
    EXPECT_EQ(player().loginRewardInfo->attendCount, 3);
    play("expect no widget LandAwardUILayer");
}

TEST_F(SignInWindowTest, DaysBeyondTheTableShowNoRewardAndTheWindowStillWorks) {
    play("tap 40 600");
    play("alter loginaward.loginawarditem_back dayCount=9");
    play("tap picture main_ui/event_n.png");
    play("expect widget LandAwardItem #9");
    play("tap picture movie/land_award/land_award.png");
    play("within 5 expect no widget AwardDetailLayer");
    play("expect account gold=2800");
}

} // namespace
} // namespace qm
