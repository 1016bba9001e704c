#include "frame/managers/LogicSystemManager.h"
#include "game/logic/FriendLogic.h"
#include "platform/engine/Engine.h"
#include "tests/support/GameTest.h"
#include "tests/support/Nodes.h"
#include "tools/drive/Sight.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace qm {
namespace {

// The friend screen of a trader with one friend, who has another's request waiting. The journeys play the rest.
class FriendScreenTest : public GameTest {
protected:
    FriendScreenTest() {
        enterAs("veteran");
        play("tap picture top_ui/friend_n.png");
        play("expect picture friendsui/friendstab_d.png");
        play("tap widget EditBox");
        play("type 渔娘");
        play("tap picture friendsui/search_n.png");
        play("tap text 渔娘 #1");
        play("tap text 申请");
        play("as shipmate friend.operate operateType=2 friendIds=\"@player\"");
        play("as rookie friend.add friendIds=\"@player\"");
        play("tap picture top_ui/backtomain_n.png");
        play("tap picture top_ui/friend_n.png");
        play("expect screen Friend");
        play("expect text 出海的人");
        play("wait 1");
    }
};

// A finger that strays less than 35 points on the sort picker's list taps it; it does not turn the list to an order.
TEST_F(FriendScreenTest, TheSortPickerTakesAShortStrokeForATap) {
    play("tap picture common/scroll/filter_n.png");
    play("wait 1");
    play("drag text 上线时间 by 0 30");
    play("wait 1");
    play("tap 800 300");
    play("expect no text 玩家等级");
    EXPECT_EQ(logic<FriendLogic>().mSelectedSortTag, 1);

    play("tap picture common/scroll/filter_n.png");
    play("wait 1");
    play("drag text 上线时间 by 0 59");
    play("wait 1");
    play("tap 800 300");
    EXPECT_EQ(logic<FriendLogic>().mSelectedSortTag, 2) << "a longer stroke turns it";
}

// The friend limit stands on the book's foot left of its spine, whose ornament hangs down the middle.
TEST_F(FriendScreenTest, TheFriendLimitStandsLeftOfTheBooksSpine) {
    play("tap picture friendsui/book.png");
    play("expect text 小帆");
    const std::vector<const Node*> nodes = nodesOf<const Node>(*Engine::fun_Instance().scene());
    const auto limit =
        std::ranges::find_if(nodes, [](const Node* node) { return node->shownText().starts_with("好友上限：1/"); });
    ASSERT_NE(limit, nodes.end());
    EXPECT_LT((*limit)->worldBounds().right(), drive::designToWorld({470, 0}).x);
}

} // namespace
} // namespace qm
