/*
 * Tests friendship from both sides: offers and searches, requests and their answers, deletion,
 * daily gifts, and the limit on friends. Requests act for whoever logged in last, so the tests
 * switch between the rookie and the veteran by logging in again, and check on one side what the
 * other has done. Friendships that are only a starting point are written into the ledger with
 * befriend. The last test leaves the answers to the town's own players and only lets time pass.
 */
#include "server/ledger/Friends.h"
#include "server/ledger/Roster.h"
#include "tests/support/ServerTest.h"

namespace qm::server {
namespace {

namespace friend_ = NetModule::friend_;

// memberIdOf leaves the named player logged in, so a test that goes on as somebody else has to log
// in again afterwards.
class FriendModule : public ServerTest {
protected:
    /// Logs in as the player, and gives his member id.
    int memberIdOf(std::string_view player) { return logIn(player)["account"]["memberId"].toInt(); }
};

/// The member ids of a list's rows.
std::vector<int> idsOf(const Value& rows) {
    // Keeps the order of the rows, so comparing the result with a vector checks the order as well
    // as the members.
    std::vector<int> ids;
    for (const Value& row : rows.items())
        ids.push_back(row.column(1).toInt());
    return ids;
}

TEST_F(FriendModule, AFriendlessPlayerIsOfferedPlayersNearHisLevelAndFindsAnotherByHisWholeName) {
    const int rookie = memberIdOf("rookie");
    logIn("veteran");
    const Value list = call(friend_::list, {{"type", 1}});
    EXPECT_EQ(list["type"], 1);
    // listType says what the rows are: 3 for players on offer, 2 for waiting requests and 1 for
    // friends. The same request of type 1 returns any of them, depending on what the player has.
    EXPECT_EQ(list["listType"], 3);
    EXPECT_EQ(list["hasNewRequest"], 0);
    EXPECT_EQ(list["helpNum"], 0);
    EXPECT_EQ(list["helpSumNum"], 20);
    EXPECT_EQ(list["needGiftId"], 1061) << "the default wish";
    ASSERT_EQ(list["friends"].size(), 8);
    for (const Value& row : list["friends"].items()) {
        EXPECT_EQ(row.size(), 11);
        // Column 4 is the level. The veteran is at 30, so the offers lie between 20 and 40.
        EXPECT_LE(std::abs(row.column(4).toInt() - 30), 10) << row;
        EXPECT_EQ(row.column(2).toString().find(','), 1u) << row;
    }

    EXPECT_EQ(idsOf(call(friend_::list, {{"type", 4}, {"searchName", "小帆"}})["friends"]), std::vector{rookie});
    // A part of the name and a percent sign find nobody: the search compares whole names and knows
    // no wildcards.
    for (const char* name : {"小", "%", "海老板"})
        EXPECT_EQ(call(friend_::list, {{"type", 4}, {"searchName", name}})["friends"].size(), 0) << name;
    EXPECT_TRUE(refuses(friend_::list, {{"type", 5}}));
    // Numbers and the searched name come in their own types.
    for (const auto& [action, fields] :
         {std::pair<NetAction, Value>{friend_::list, Value{{"type", "1"}}},
          std::pair<NetAction, Value>{friend_::list, Value{{"type", 4}, {"searchName", 12}}},
          std::pair<NetAction, Value>{friend_::detial, Value{{"friendId", std::to_string(rookie)}}},
          std::pair<NetAction, Value>{friend_::operate, Value{{"operateType", "2"}, {"friendIds", "1"}}},
          std::pair<NetAction, Value>{friend_::needGifts, Value{{"giftId", "1001"}}}})
        EXPECT_TRUE(refuses(action, fields)) << fields.dump();
}

TEST_F(FriendModule, ARequestAgreedMakesFriendsOnBothSidesAndADeletionUndoesBoth) {
    const int rookie = memberIdOf("rookie");
    const int veteran = memberIdOf("veteran");
    EXPECT_TRUE(refuses(friend_::add, {{"friendIds", rookie}, {"type", 1}})) << "the ids come as text";
    const Value added = call(friend_::add, {{"friendIds", std::to_string(rookie)}, {"type", 1}});
    EXPECT_EQ(added["status"], 0);
    // A player who has just been asked must not be offered again in the list that comes with the
    // reply.
    EXPECT_FALSE(isListed(idsOf(added["addList"]), rookie));

    logIn("rookie");
    const Value asked = call(friend_::list, {{"type", 1}});
    // The rookie has no friends yet, but a waiting request comes before the offers, so he gets
    // list 2 and not 3.
    EXPECT_EQ(asked["listType"], 2);
    EXPECT_EQ(asked["hasNewRequest"], 1);
    EXPECT_EQ(idsOf(asked["friends"]), std::vector{veteran});
    EXPECT_TRUE(refuses(friend_::operate, {{"operateType", 3}, {"friendIds", std::to_string(veteran)}}));
    const Value agreed = call(friend_::operate, {{"operateType", 2}, {"friendIds", std::to_string(veteran)}});
    EXPECT_EQ(agreed["status"], 0);
    // successIdList names those who have become friends, and reqList the requests that still wait.
    EXPECT_EQ(agreed["successIdList"], Value::row(veteran));
    EXPECT_EQ(agreed["reqList"].size(), 0);
    const Value friends = call(friend_::list, {{"type", 1}});
    EXPECT_EQ(friends["listType"], 1);
    EXPECT_EQ(idsOf(friends["friends"]), std::vector{veteran});
    EXPECT_EQ(friends["friendPlayer"]["memberId"], veteran);
    EXPECT_EQ(friends["friendPlayer"]["signature"], "风浪越大，鱼越贵。");
    EXPECT_EQ(call(friend_::add, {{"friendIds", std::to_string(veteran)}})["status"], 2) << "already friends";

    logIn("veteran");
    EXPECT_EQ(idsOf(call(friend_::list, {{"type", 1}})["friends"]), std::vector{rookie});
    EXPECT_TRUE(refuses(friend_::delete_, {{"friendIds", std::to_string(rookie)}})) << "the one id comes as a number";
    call(friend_::delete_, {{"friendIds", rookie}});
    EXPECT_TRUE(refuses(friend_::delete_, {{"friendIds", rookie}}));
    EXPECT_EQ(call(friend_::list, {{"type", 1}})["listType"], 3);
    logIn("rookie");
    // The rookie did nothing himself, so this shows that the deletion reached his side. It asks
    // only that the list is not one of friends, since requests or offers may fill it.
    EXPECT_NE(call(friend_::list, {{"type", 1}})["listType"], 1);
}

TEST_F(FriendModule, AGiftIsTheFriendsOwnWishOnceADayAndGivesTheGiverEnergy) {
    const int rookie = memberIdOf("rookie");
    // Starts the energy at 10 so that the one point earned by the gift can be seen as 11.
    logIn("veteran", {{"energy", 10}});
    const int veteran = memberIdOf("veteran");
    EXPECT_TRUE(refuses(friend_::sendgifts, {{"friendIds", std::to_string(rookie)}, {"giftId", 1061}}, "不是你的好友"));
    // Makes the friendship directly in the ledger. The refusal above came before it, so the same
    // pair is seen both as strangers and as friends.
    withPlayer([&](Player player) { befriend(player, Player(player.world(), rookie)); });

    logIn("rookie");
    EXPECT_TRUE(refuses(friend_::needGifts, {{"giftId", 1103}}, "心愿"));
    call(friend_::needGifts, {{"giftId", 1001}});
    EXPECT_EQ(call(friend_::list, {{"type", 1}})["needGiftId"], 1001);

    logIn("veteran");
    // The friend is named by his member id as text, and the wish by its number, whatever it names.
    EXPECT_TRUE(refuses(friend_::sendgifts, {{"friendIds", rookie}, {"giftId", 0}}));
    EXPECT_TRUE(refuses(friend_::sendgifts, {{"friendIds", std::to_string(rookie)}, {"giftId", "1103"}}));
    // The request names 1103, which is not even allowed as a wish. It is accepted all the same,
    // and the ledger check below finds the rookie's own wish, 1001, as the gift.
    const Value sent = call(friend_::sendgifts, {{"friendIds", std::to_string(rookie)}, {"giftId", 1103}});
    EXPECT_EQ(sent["ret"], 1);
    EXPECT_EQ(sent["energy"], 11);
    EXPECT_TRUE(sent.has("energyTime"));
    EXPECT_TRUE(refuses(friend_::sendgifts, {{"friendIds", std::to_string(rookie)}, {"giftId", 1001}}, "送过"));
    const Value list = call(friend_::list, {{"type", 1}});
    EXPECT_EQ(list["helpNum"], 1);
    EXPECT_EQ(list["friends"].column(1).column(8), 1) << "hasSend";

    logIn("rookie");
    withPlayer([&](Player player) {
        const std::vector<FriendGift>& gifts = player.state<FriendGifts>().gifts;
        ASSERT_EQ(gifts.size(), 1u);
        EXPECT_EQ(gifts[0].from, veteran);
        EXPECT_EQ(gifts[0].propsId, 1001);
    });

    advance(86400);
    logIn("veteran");
    EXPECT_EQ(call(friend_::list, {{"type", 1}})["helpNum"], 0);
    // A new day allows a second gift to the same friend. The 0 passes because only the type of
    // giftId matters, not its value.
    EXPECT_EQ(call(friend_::sendgifts, {{"friendIds", std::to_string(rookie)}, {"giftId", 0}})["ret"], 1);
}

TEST_F(FriendModule, TheLimitOfTheLevelHoldsForTheAskerAndTheAnswerer) {
    const int rookie = memberIdOf("rookie");
    logIn("veteran");
    // A veteran of level 30 may have 35 friends.
    std::vector<int> residents;
    // Fills the veteran's list to its limit and leaves a request of the rookie waiting, so that
    // asking and answering can both be tried with no place free.
    withPlayer([&](Player player) {
        residents = townsfolkOf(player.world(), player.account().zone);
        for (int n = 0; n < 35; ++n)
            befriend(player, Player(player.world(), residents[n]));
        player.state<Friends>().requests.push_back(rookie);
    });
    // Resident 40 is not among the first 35, so status 1 comes from the full list and is not the 2
    // given for somebody who is already a friend.
    EXPECT_EQ(call(friend_::add, {{"friendIds", std::to_string(residents[40])}})["status"], 1);
    const Value refused = call(friend_::operate, {{"operateType", 2}, {"friendIds", std::to_string(rookie)}});
    EXPECT_EQ(refused["status"], 1);
    EXPECT_EQ(idsOf(refused["reqList"]), std::vector{rookie}) << "the request waits";

    // The other side full: the request goes, and the count says why.
    withPlayer([&](Player player) { unfriend(player, Player(player.world(), residents[0])); });
    logIn("rookie");
    withPlayer([&](Player player) {
        // The rookie's limit comes from the row of his own level. His friends are taken from index
        // 50 on, clear of the veteran's, so the town needs at least 50 residents more than that
        // limit.
        for (int n = 0; n < player.levelRow().friendLimit; ++n)
            befriend(player, Player(player.world(), residents[50 + n]));
    });
    logIn("veteran");
    const Value full = call(friend_::operate, {{"operateType", 2}, {"friendIds", std::to_string(rookie)}});
    EXPECT_EQ(full["status"], 2);
    EXPECT_EQ(full["fullNum"], 1);
    EXPECT_EQ(full["successIdList"].size(), 0);
    EXPECT_EQ(full["reqList"].size(), 0);
}

TEST_F(FriendModule, TheTownAnswersARequestAndItsPlayersAskAndGiveOnTheirOwn) {
    logIn("veteran");
    // Type 3 asks for the offers directly, whatever else is waiting.
    const Value offered = call(friend_::list, {{"type", 3}})["friends"];
    const int resident = offered.column(1).column(1).toInt();
    call(friend_::add, {{"friendIds", std::to_string(resident)}});
    // Nobody logs in as the resident: within these two hours the town has to accept the request by
    // itself.
    advance(2 * 3600);
    const Value list = call(friend_::list, {{"type", 1}});
    ASSERT_EQ(list["listType"], 1);
    EXPECT_TRUE(isListed(idsOf(list["friends"]), resident));

    advance(3 * 86400);
    withPlayer([&](Player player) {
        // How many gifts and requests come is up to the town, so the test asks only for at least
        // one of each.
        EXPECT_GT(player.state<FriendGifts>().gifts.size(), 0u);
        EXPECT_GT(player.state<Friends>().requests.size(), 0u);
    });
}

} // namespace
} // namespace qm::server
