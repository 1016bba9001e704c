/*
 * Plays the server for the friend requests and checks the lists, the wish, the request flag and
 * the selected friend that the replies leave behind. The fixture sets up the props and conditions
 * from which the wishes are built, and threeFriends() gives most tests their starting list. List
 * replies set the counts and the wish anew, while replies to invitations and answers must leave
 * alone what they don't mention. A sorted order lasts until the friends change, and a friend's
 * detail until they are listed again.
 */
#include "frame/base/BaseLogic.h"
#include "frame/managers/NativeDbManager.h"
#include "frame/managers/NetHandleManager.h"
#include "game/Features.h"
#include "game/data/UserInfo.h"
#include "game/data/friend/FriendMainInfo.h"
#include "game/logic/FriendLogic.h"
#include "platform/zq/LanguageProperties.h"
#include "tests/support/FrameTest.h"
#include "tests/support/SampleTables.h"

namespace qm {
namespace {

namespace friend_ = NetModule::friend_;

/// [memberId, head, name, level, online, lastTime, gaveTime, hasSend, teamCombat, timeSec, vipLevel]
Value row(int memberId, int level = 10, int combat = 100, int timeSec = 0, double gaveTime = 0) {
    // The parameters don't follow the order of the row: combat goes into the ninth place, and
    // gaveTime, the last parameter, into the seventh.
    return Value::row(memberId, "3,12", "玩家" + std::to_string(memberId), level, 0, "1天前", gaveTime, 0, combat,
                      timeSec, 2);
}

/// The friend handler, with the test as its server.
class FriendHandlerTest : public FrameTest {
protected:
    FriendHandlerTest() {
        StaticData& data = NativeDbManager::fun_Instance().data;
        putSampleTables(data);
        for (const int props : {1061, 1001, 1062})
            data.PropsData.put({.sysId = props, .name = "礼物", .pic = props});
        data.UnlockConditionData.put({.sysId = 1, .propsId = 1061, .num = 1, .playerLevel = 1});
        data.UnlockConditionData.put({.sysId = 2, .propsId = 1001, .num = 1, .playerLevel = 6});
        // Prop 9999 is in no table, which makes this the row that the wishes have to skip. Row 1,
        // with prop 1061, gives the wish used when a reply names none.
        data.UnlockConditionData.put({.sysId = 3, .propsId = 9999, .num = 1, .playerLevel = 9});
        addGameHandlers(NetHandleManager::fun_Instance());
    }

    template <class Record>
    void ask(const NetActionOf<Record>& action, const Value& fields = Value::object()) {
        BaseLogic::fun_BlockRequest(action, fields, {&listener, [this] { ++answers; }});
    }
    void list(const Value& reply, int type = 1) {
        ask(friend_::list, {{"type", type}});
        // The reply repeats the requested type next to its own listType; the tests pass the same
        // number for both.
        receive(friend_::list_back, Value{{"type", type}}.merge(reply));
    }
    /// Three friends, of whom the first comes with his detail.
    void threeFriends() {
        // Level, combat and time rank the three differently, so each sort order can be told from
        // the others. Friend 7 alone gets a detail.
        list({{"listType", 1},
              {"friends", Value::row(row(7, 10, 300, 5), row(8, 30, 100, 9), row(9, 20, 200, 1))},
              {"friendPlayer",
               {{"memberId", 7},
                {"vipLevel", 3},
                {"cardId", 211},
                {"cardLevel", 2},
                {"cardExp", 50},
                {"equip", "1,0,0,0,0,0"},
                {"star", 1},
                {"needGiftId", 1001}}},
              {"helpNum", 2},
              {"helpSumNum", 5},
              {"hasNewRequest", 1},
              {"needGiftId", 1062}});
    }

    Owner listener;
    int answers = 0;
};

TEST_F(FriendHandlerTest, ListRowsAreReadWithTheirHeadTheirDetailAndTheWish) {
    threeFriends();
    FriendMainInfo& friends = friendInfo();
    ASSERT_EQ(friends.Friends.size(), 3u);
    const FriendInfo& first = friends.Friends[0];
    // The head "3,12" splits into frame 3 and picture 12. The vipLevel of 3 comes from the detail
    // and wins over the 2 in the row.
    EXPECT_EQ(std::tie(first.cardType, first.pic, first.image, first.vipLevel), std::tuple(3, 12, 12, 3));
    EXPECT_TRUE(first.fill);
    ASSERT_NE(first.askedProp, nullptr);
    EXPECT_EQ(first.askedProp->sysId, 1001);
    EXPECT_DOUBLE_EQ(first.cardExpPercent, 50);
    EXPECT_EQ(first.leaderInfo.cardId, 211);
    EXPECT_FALSE(friends.Friends[1].fill);
    EXPECT_EQ(std::tie(friends.helpNum, friends.helpSumNum, friends.needGiftId), std::tuple(2, 5, 1062));
    EXPECT_TRUE(friends.hasRequests());
    // The row of a missing prop is left out of the wishes, which are built once.
    EXPECT_EQ(friends.AskGiftInfos.size(), 2u);

    // This row ends after its seventh value, and the reply leaves out the wish and the help
    // counts. The counts become 0 instead of keeping 2 and 5, and frame 6 is read as 1.
    list({{"listType", 1}, {"friends", Value::row(Value::row(5, "6,12", "甲", 1, 0, "", 0))}, {"hasNewRequest", 0}});
    EXPECT_EQ(std::tie(friends.Friends[0].cardType, friends.Friends[0].pic), std::tuple(1, 12));
    EXPECT_EQ(friends.needGiftId, 1061) << "no wish is the first condition's";
    EXPECT_EQ(std::tie(friends.helpNum, friends.helpSumNum), std::tuple(0, 0));
    EXPECT_FALSE(friends.hasRequests());
    EXPECT_EQ(friends.AskGiftInfos.size(), 2u);
}

// The largest seventh value comes first: 5, 9 and 7 for the players 1, 2 and 3 give the order 2,
// 3, 1.
TEST_F(FriendHandlerTest, RecommendationsComeByTheirSeventhValueAndAnEmptyFriendListKeepsTheCounts) {
    EXPECT_FALSE(friendInfo().hasRequests()) << "none wait before a list tells of them";
    list({{"listType", 3}, {"friends", Value::row(row(1, 1, 1, 0, 5), row(2, 1, 1, 0, 9), row(3, 1, 1, 0, 7))}}, 3);
    std::vector<int> order;
    for (const FriendInfo& info : friendInfo().AddFriends)
        order.push_back(info.memberId);
    EXPECT_EQ(order, (std::vector{2, 3, 1}));

    list({{"listType", 1}, {"friends", Value::array()}, {"helpNum", 1}, {"helpSumNum", 20}, {"needGiftId", 1}});
    EXPECT_EQ(std::tie(friendInfo().helpNum, friendInfo().helpSumNum), std::tuple(1, 20));
    // The 1 in the reply ends as 1061, the prop of the first condition.
    EXPECT_EQ(friendInfo().needGiftId, 1061);
    // Before the first list the flag means no requests, but a list without it means that there are
    // some. The two cases must not be folded into one default.
    EXPECT_TRUE(friendInfo().hasRequests()) << "an absent flag counts as requests";
}

// Sorting hands out pointers to the stored friends. An order kept after the list has changed could
// point at entries that are gone, so the selection is null until the next sort.
TEST_F(FriendHandlerTest, TheSelectedFriendIsNobodyFromAChangeOfTheListUntilItIsSortedAgain) {
    FriendLogic logic;
    threeFriends();
    const auto sortByLevel = [] { friendInfo().get_SortFriendData(static_cast<int>(FriendSort::Level)); };
    sortByLevel();
    ASSERT_NE(logic.selectedFriend(), nullptr);
    // Sorting by level puts friend 8 with level 30 first, and the first one is selected.
    EXPECT_EQ(logic.selectedFriend()->memberId, 8);

    // Back from a chat the screen asks for the list again, and its buttons can be tapped before the list comes.
    logic.fun_Send_FriendList(FriendListType::Friends);
    // The order is dropped as soon as the request is sent, not when the reply comes.
    EXPECT_EQ(logic.selectedFriend(), nullptr);
    receive(friend_::list_back, {{"type", 1}, {"listType", 1}, {"friends", Value::row(row(5, 40), row(6, 50))}});
    // The new friends are stored, but no order exists for them yet.
    EXPECT_EQ(logic.selectedFriend(), nullptr);
    sortByLevel();
    ASSERT_NE(logic.selectedFriend(), nullptr);
    EXPECT_EQ(logic.selectedFriend()->memberId, 6);

    friendInfo().removeFriend(6);
    EXPECT_EQ(logic.selectedFriend(), nullptr);
    friendInfo().addFriend(FriendInfo{.memberId = 4});
    // Adding a friend doesn't bring the selection back either; that takes another sort.
    EXPECT_EQ(logic.selectedFriend(), nullptr);
}

TEST_F(FriendHandlerTest, AFilledDetailIsAnsweredHereUntilTheFriendsAreListedAgain) {
    threeFriends();
    const std::size_t sentBefore = sent.size();
    ask(friend_::detial, {{"friendId", 7}});
    // Friend 7 came with his detail, so the callback runs without a message: answers goes from 1
    // to 2.
    EXPECT_EQ(sent.size(), sentBefore);
    EXPECT_EQ(answers, 2);
    ask(friend_::detial, {{"friendId", 8}});
    EXPECT_EQ(sent.size(), sentBefore + 1);
    receive(friend_::detial_back, {{"friendPlayer", {{"memberId", 8}, {"companyName", "海风商行"}}}});
    EXPECT_EQ(friendInfo().getFriendDetail(8)->detail.companyName, "海风商行");
    // A detail for someone who is no friend must not create one.
    receive(friend_::detial_back, {{"friendPlayer", {{"memberId", 99}}}});
    EXPECT_EQ(friendInfo().getFriendDetail(99), nullptr);

    list({{"listType", 1}, {"friends", Value::row(row(7), row(8))}});
    ask(friend_::detial, {{"friendId", 8}});
    // Three messages since the start: the first detail of 8, the new list, and the detail of 8
    // again, because the new list dropped the stored one.
    EXPECT_EQ(sent.size(), sentBefore + 3);
}

TEST_F(FriendHandlerTest, InvitationsAndAnswersKeepTheWishAndTheRequestFlag) {
    threeFriends();
    list({{"listType", 3}, {"friends", Value::row(row(30), row(32))}}, 3);
    // This list changes the wish from 1062 to 1001, the value that the replies below must keep.
    list({{"listType", 2},
          {"friends", Value::row(row(20), row(21), row(22))},
          {"hasNewRequest", 1},
          {"needGiftId", 1001}},
         2);
    // An invitation from another screen is answered by a toast alone: the friend screen's lists stay.
    ask(friend_::add, {{"friendIds", "30"}});
    receive(friend_::add_back, {{"status", 0}, {"addList", Value::row(row(31))}});
    // The reply has neither field. Treating it like a list would turn the wish into 1061.
    EXPECT_EQ(std::tie(friendInfo().needGiftId, friendInfo().hasNewRequest), std::tuple(1001, std::optional(1)));
    EXPECT_EQ(friendInfo().AddFriends.size(), 2u);
    EXPECT_TRUE(shows(zq::text("friend_add_success")));
    // The friend screen's own invitation takes the new recommendations in.
    ask(friend_::add, {{"friendIds", "32"}, {"type", 1}});
    receive(friend_::add_back, {{"status", 0}, {"addList", Value::row(row(31))}});
    EXPECT_EQ(std::tie(friendInfo().needGiftId, friendInfo().hasNewRequest), std::tuple(1001, std::optional(1)));
    // The reply's addList replaces the recommendations: 31 stands alone where 30 and 32 were.
    EXPECT_EQ(friendInfo().AddFriends.size(), 1u);

    // Operation 2 agrees and operation 1 ignores. Agreed players are taken over from the stored
    // requests, so 20 and 21 make five friends of three, and 99 has no request to take over.
    ask(friend_::operate, {{"operateType", 2}, {"friendIds", "20,21,99"}});
    receive(
        friend_::operate_back,
        {{"status", 2}, {"successIdList", Value::row(20, 21, 99)}, {"fullNum", 1}, {"reqList", Value::row(row(22))}});
    EXPECT_EQ(friendInfo().Friends.size(), 5u) << "the two who asked; 99 never did";
    EXPECT_EQ(friendInfo().needGiftId, 1001);
    // Player 22 is still in reqList. Once that list comes back empty below, the flag goes out as
    // well, though neither reply carries hasNewRequest.
    EXPECT_TRUE(friendInfo().hasRequests());

    ask(friend_::operate, {{"operateType", 1}, {"friendIds", "22"}});
    receive(friend_::operate_back,
            {{"status", 0}, {"successIdList", Value::row(22)}, {"fullNum", 0}, {"reqList", Value::array()}});
    EXPECT_EQ(friendInfo().Friends.size(), 5u) << "an ignored request adds nobody";
    EXPECT_FALSE(friendInfo().hasRequests());
}

TEST_F(FriendHandlerTest, AnAgreeRefusedForTooManyFriendsMayComeWithItsStatusAlone) {
    FriendLogic logic;
    threeFriends();
    list({{"listType", 2}, {"friends", Value::row(row(20), row(21))}, {"hasNewRequest", 1}}, 2);
    logic.selectedMemberIds = {{20, 20}};
    logic.fun_Send_FriendOperate(2);
    // Without successIdList and reqList the handler must not read their absence as empty lists,
    // which would wipe the two open requests.
    receive(friend_::operate_back, {{"status", 1}});
    EXPECT_TRUE(shows(zq::text("friend_num_full")));
    EXPECT_EQ(std::tuple(friendInfo().Friends.size(), friendInfo().QuestFriends.size()), std::tuple(3u, 2u));
    EXPECT_TRUE(friendInfo().hasRequests());
}

TEST_F(FriendHandlerTest, AGiftMarksTheFriendAndStoresTheEnergyOnlyWhenItWasAccepted) {
    threeFriends();
    userInfo().energy = 40;
    ask(friend_::sendgifts, {{"friendIds", "8"}, {"giftId", 1001}});
    receive(friend_::sendgifts_back, {{"ret", 0}});
    // The reply names no friend; the one to mark comes from the request. A ret of 0 also raises
    // helpNum from 2 to 3 and leaves the energy at 40.
    EXPECT_EQ(friendInfo().getFriendDetail(8)->hasSend, 1);
    EXPECT_EQ(friendInfo().helpNum, 3);
    EXPECT_EQ(userInfo().energy, 40);
    ask(friend_::sendgifts, {{"friendIds", "9"}, {"giftId", 1001}});
    receive(friend_::sendgifts_back, {{"ret", 1}, {"energy", 41}, {"energyTime", 120}});
    // A ret of 1 brings the energy and its time, and both are stored as totals.
    EXPECT_EQ(std::tie(userInfo().energy, userInfo().energyTime), std::tuple(41, 120));

    // Here the id is sent as a number, not as text, and the empty reply leaves the request to tell
    // who is removed.
    ask(friend_::delete_, {{"friendIds", 8}});
    receive(friend_::delete_back);
    EXPECT_EQ(friendInfo().getFriendDetail(8), nullptr);
}

TEST_F(FriendHandlerTest, TheFriendsComeInTheChosenOrderAndAreSortedAgainAfterAChange) {
    threeFriends();
    FriendMainInfo& friends = friendInfo();
    const auto order = [&](int sort) {
        std::vector<int> ids;
        for (const FriendInfo* info : friends.get_SortFriendData(sort))
            ids.push_back(info->memberId);
        return ids;
    };
    // Sort 1 goes by time (9, 5, 1), sort 2 by level (30, 20, 10) and sort 3 by combat (300, 200,
    // 100), with the largest first. An unlisted sort such as 7 gives the same order as 3.
    for (const auto& [sort, ids] : {std::pair{1, std::vector{8, 7, 9}}, std::pair{2, std::vector{8, 9, 7}},
                                    std::pair{3, std::vector{7, 9, 8}}, std::pair{7, std::vector{7, 9, 8}}})
        EXPECT_EQ(order(sort), ids) << sort;
    friends.removeFriend(9);
    // The same sort as before has to be worked out again after a removal; a kept result would
    // still hold friend 9.
    EXPECT_EQ(order(3), (std::vector{7, 8}));
    friends.addFriend(FriendInfo::init(row(10, 1, 900)));
    // The new friend has a combat of 900 and goes ahead of 7 with 300.
    EXPECT_EQ(order(3), (std::vector{10, 7, 8}));
}

} // namespace
} // namespace qm
