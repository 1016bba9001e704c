/*
 * Drives the sign-in, activity, gift box and payment modules through their calls, as a client
 * would. Most tests follow one reward from refused to open to taken, and compare the gold in the
 * books before and after, to show that refusals cost nothing and that a reward is paid once. Time
 * matters throughout: the tests move the server's clock by days to open, close or drop things.
 */
#include "server/ledger/Post.h"
#include "tests/support/ServerTest.h"

#include <algorithm>
#include <cctype>

namespace qm::server {
namespace {

namespace activity = NetModule::activity;
namespace loginaward = NetModule::loginaward;
namespace giftbox = NetModule::giftbox;
namespace pay = NetModule::pay;

// In seconds, the unit that advance() takes.
constexpr double kDay = 24 * 3600;

using ActivityModule = ServerTest;
using LoginAwardModule = ServerTest;
using GiftBoxModule = ServerTest;
using PayModule = ServerTest;

Amount goldOf(const Value& books) {
    return books["account"]["gold"].toInt64();
}

/// The statuses of a task list by task id.
std::map<int, int> statuses(const Value& reply) {
    // In the lists below, 0 marks a target not yet met, 1 a reward that can be taken and 2 one
    // already taken. If an id came twice, the later row would win.
    std::map<int, int> result;
    for (const Value& row : reply["taskList"].items())
        result[row["taskId"].toInt()] = row["status"].toInt();
    return result;
}

TEST_F(LoginAwardModule, SignsInOnceADayThroughTheCycleAndAgainFromDayOne) {
    logIn("rookie", {{"vipLevel", 0}});
    call(activity::main);
    // The sign-in record is not in the reply of activity::main but comes as a push beside it.
    // at(0) throws if no push came.
    Value record = takePushes(loginaward::loginawarditem_back).at(0);
    EXPECT_EQ(record["isAttend"], 0);
    EXPECT_EQ(record["attendCount"], 0);
    EXPECT_EQ(record["dayCount"], 7);

    EXPECT_EQ(call(loginaward::attendance)["gold"], 2000);
    // A second sign-in on the same day is refused, and the record read next still counts one day.
    EXPECT_TRUE(refuses(loginaward::attendance, {}, "已经签到"));
    call(activity::main);
    record = takePushes(loginaward::loginawarditem_back).at(0);
    EXPECT_EQ(record["isAttend"], 1);
    EXPECT_EQ(record["attendCount"], 1);

    // One sign-in for each of the days 2 to 7 completes the cycle of seven.
    for (int day = 2; day <= 7; ++day) {
        advance(kDay);
        call(loginaward::attendance);
    }
    // On the eighth day the count is back at 0 before the player has signed in, and the sign-in
    // then pays the 2000 of the first day again.
    advance(kDay);
    call(activity::main);
    EXPECT_EQ(takePushes(loginaward::loginawarditem_back).at(0)["attendCount"], 0);
    EXPECT_EQ(call(loginaward::attendance)["gold"], 2000);
}

TEST_F(LoginAwardModule, AVipPlayerGetsTheDaysMultipleFromItsLevelOn) {
    struct Case {
        int vipLevel;
        Amount money;
    };
    // Day two pays 20 at level 0 and 40 from level 1 on. Level 5 gets 40 too, so the multiple does
    // not grow with the level.
    for (const Case& c : {Case{0, 20}, Case{1, 40}, Case{5, 40}}) {
        logIn("rookie", {{"vipLevel", c.vipLevel}});
        call(loginaward::attendance);
        // The first day is signed only to reach the second, whose reward is the one under test.
        advance(kDay);
        EXPECT_EQ(call(loginaward::attendance)["money"], c.money) << c.vipLevel;
    }
}

TEST_F(ActivityModule, ListsTheRunningActivitiesHighestFirstOnTheClient) {
    logIn("veteran");
    const Value list = call(activity::main)["activityList"];
    ASSERT_EQ(list.size(), 5);
    // The second column tells whether an activity is running; the next test sees it turn to 0.
    for (const Value& row : list.items())
        EXPECT_EQ(row.column(2), 1) << row;
}

TEST_F(ActivityModule, RunTheirDaysFromTheServersFirstDayAsTheFileForTheClientSays) {
    start([](Content& content) { content.settings.edit("town").set("acts", Value::object()); });
    logIn("rookie");
    const Content& content = (*server)->content();
    const ActivityRow& race = data().ActivityData.at(18);
    // The client gets its activity dates from the data file that the server hands out, so that
    // file must hold the very times the server goes by.
    const std::string* served = (*server)->file('/' + content.dataFileName());
    ASSERT_TRUE(served);
    EXPECT_THAT(*served, testing::HasSubstr(race.openTime));
    EXPECT_THAT(*served, testing::HasSubstr(race.closeTime));
    EXPECT_THAT(race.closeTime, testing::EndsWith(" 23:59:59"));

    const int runDays = content.settings["activities"]["runDays"].toInt();
    // With runDays at 7, for example, the activity is open after six days, on its last day, and
    // closed after the seventh.
    advance(kDay * (runDays - 1));
    EXPECT_FALSE(call(activity::openServerUpgrade)["taskList"].empty());
    advance(kDay);
    EXPECT_TRUE(refuses(activity::openServerUpgrade, {}, "活动已经结束"));
    // Activities that have ended are marked with 0 if they are still listed.
    const Value list = call(activity::main)["activityList"];
    for (const Value& row : list.items())
        EXPECT_EQ(row.column(2), 0) << row;
}

TEST_F(ActivityModule, TheSevenDayGiftOpensADayAtATimeAndPaysOnce) {
    logIn("rookie");
    // The task of day n has the id 200 + n, so on the first day only 201 is open.
    EXPECT_EQ(statuses(call(activity::sevenDayGift)),
              (std::map<int, int>{{201, 1}, {202, 0}, {203, 0}, {204, 0}, {205, 0}, {206, 0}, {207, 0}}));
    const Amount before = goldOf(books());
    EXPECT_TRUE(refuses(activity::sevenDayGiftGet, {{"id", 202}}, "还没有达到"));
    // 211 is a task of the level race, and each call takes only tasks of its own activity.
    EXPECT_TRUE(refuses(activity::sevenDayGiftGet, {{"id", 211}}));
    EXPECT_TRUE(refuses(activity::sevenDayGiftGet, {{"id", "201"}})) << "a task as text";
    EXPECT_EQ(goldOf(books()), before);

    EXPECT_EQ(call(activity::sevenDayGiftGet, {{"id", 201}})["gold"], 5000);
    EXPECT_TRUE(refuses(activity::sevenDayGiftGet, {{"id", 201}}, "已经领过"));
    advance(kDay);
    // Taken rewards stay in the list as 2, while the new day opens 202 and nothing else has to be
    // called for it.
    EXPECT_EQ(statuses(call(activity::sevenDayGift)).at(201), 2);
    EXPECT_EQ(statuses(call(activity::sevenDayGift)).at(202), 1);
    // Over both days the gold has grown by a single 5000.
    EXPECT_EQ(goldOf(books()), before + 5000);
}

TEST_F(ActivityModule, TheRaceAndTheRechargeAreMetAtTheirTargets) {
    logIn("veteran"); // At level 30, with 120 yuan recharged.
    // Level 30 meets the targets up to 214 but not that of 215. In the same way the recharge meets
    // 223 and not 224.
    EXPECT_EQ(statuses(call(activity::openServerUpgrade)),
              (std::map<int, int>{{211, 1}, {212, 1}, {213, 1}, {214, 1}, {215, 0}}));
    EXPECT_EQ(statuses(call(activity::payFeedback)), (std::map<int, int>{{221, 1}, {222, 1}, {223, 1}, {224, 0}}));
    EXPECT_TRUE(refuses(activity::openServerUpgradeGet, {{"id", 215}}, "还没有达到"));
    EXPECT_TRUE(refuses(activity::payFeedbackGet, {{"id", 224}}, "还没有达到"));
    // 214 is met, but it belongs to the race, so the recharge call must not pay it.
    EXPECT_TRUE(refuses(activity::payFeedbackGet, {{"id", 214}}));
    EXPECT_EQ(call(activity::openServerUpgradeGet, {{"id", 214}})["equips"].size(), 1);
    EXPECT_EQ(call(activity::payFeedbackGet, {{"id", 223}})["money"], 150);
    EXPECT_TRUE(refuses(activity::payFeedbackGet, {{"id", 223}}, "已经领过"));
    EXPECT_EQ(statuses(call(activity::payFeedback)).at(223), 2);
}

TEST_F(ActivityModule, AGiftCodePaysEachPlayerOnceAndAWrongOneNothing) {
    logIn("rookie");
    const Value task = call(activity::activationCode);
    EXPECT_EQ(task["status"], 1);
    // Sends the task id as the number it came as. The strict cases further down build their
    // requests by hand to change its type.
    const auto code = [&](std::string text) { return Value{{"id", task["id"]}, {"code", std::move(text)}}; };
    const Amount before = goldOf(books());
    EXPECT_TRUE(refuses(activity::activationCodeGet, code(""), "请输入"));
    // Capitals count: the right letters in lower case are a wrong code.
    EXPECT_TRUE(refuses(activity::activationCodeGet, code("qmkaigang"), "不正确"));
    // The whole text has to match. A right code with something before or after it is refused like
    // any other wrong one.
    EXPECT_TRUE(refuses(activity::activationCodeGet, code("QMKAIGANG' OR 1=1 --"), "不正确"));
    EXPECT_TRUE(refuses(activity::activationCodeGet, code("../QMKAIGANG"), "不正确"));
    EXPECT_TRUE(refuses(activity::activationCodeGet, {{"id", task["id"].toString()}, {"code", "QMKAIGANG"}}));
    EXPECT_TRUE(refuses(activity::activationCodeGet, {{"id", task["id"]}, {"code", 8888}})) << "a code as a number";
    EXPECT_EQ(goldOf(books()), before);

    const Value paid = call(activity::activationCodeGet, code("QMKAIGANG"));
    EXPECT_EQ(paid["gold"], 8888);
    EXPECT_EQ(paid["props"].size(), 2);
    // The status stays at 1 after a code has paid, because the task is not used up: a different
    // code still pays below, and only the same code is refused.
    EXPECT_EQ(call(activity::activationCode)["status"], 1);
    EXPECT_TRUE(refuses(activity::activationCodeGet, code("QMKAIGANG"), "已经领取"));
    EXPECT_EQ(goldOf(books()), before + 8888);
    EXPECT_EQ(call(activity::activationCodeGet, code("SHANGTU666"))["money"], 66);
}

TEST_F(GiftBoxModule, ANewRoleFindsTheWelcomePresent) {
    // Takes the first of the nicknames that the log in offers, so the role is created under a name
    // the server itself proposed.
    const Value name = logIn("newcomer")["nicknames"].column(1);
    call(NetModule::home::createrole, {{"nickname", name}, {"gender", 1}});
    // Columns count from 1. The second column of a box row is the kind of box, while the first is
    // the id of this one box.
    EXPECT_EQ(call(giftbox::list)["giftBoxs"].column(1).column(2), 7300);
}

TEST_F(GiftBoxModule, OpensOnlyThePlayersOwnBoxesOnceAndTheHomeCardFollows) {
    logIn("rookie", {{"giftBox", Value::row(7300)}});
    EXPECT_EQ(call(NetModule::home::player)["hasGift"], 1);
    const Value list = call(giftbox::list);
    ASSERT_EQ(list["giftBoxs"].size(), 1);
    const Value box = list["giftBoxs"].column(1);
    EXPECT_EQ(box.column(2), 7300);
    EXPECT_EQ(list["giftBoxInfos"].column(1).column(2), "开张贺礼");

    const Amount before = goldOf(books());
    // An id that is not among the player's boxes is refused as not found, and the box that is
    // there stays closed.
    EXPECT_TRUE(refuses(giftbox::used, {{"playerGiftBoxId", box.column(1).toInt() + 1000}}, "找不到"));
    EXPECT_TRUE(refuses(giftbox::used, {{"playerGiftBoxId", box.column(1).toString()}})) << "a box as text";
    const Value opened = call(giftbox::used, {{"playerGiftBoxId", box.column(1)}});
    EXPECT_EQ(opened["gold"], 3000);
    EXPECT_EQ(opened["money"], 50);
    EXPECT_EQ(opened["props"].size(), 2);
    // An opened box is still known, so the answer is that it was opened and not that it is
    // missing, although the list no longer shows it.
    EXPECT_TRUE(refuses(giftbox::used, {{"playerGiftBoxId", box.column(1)}}, "已经打开"));
    EXPECT_EQ(goldOf(books()), before + 3000);
    EXPECT_EQ(call(giftbox::list)["giftBoxs"].size(), 0);
    // The mark on the home card goes out with the last unopened box.
    EXPECT_EQ(call(NetModule::home::player)["hasGift"], 0);
}

TEST_F(GiftBoxModule, AnOpenedBoxGoesWhenTheNextComesAndOneThatWaitsIsKeptTwoWeeks) {
    start([](Content& content) { content.settings.edit("town").set("acts", Value::object()); });
    logIn("rookie");
    // Lists the ids of the boxes still waiting, in the order the server sends them.
    const auto boxIds = [&] {
        std::vector<int> ids;
        const Value list = call(giftbox::list);
        for (const Value& box : list["giftBoxs"].items())
            ids.push_back(box.column(1).toInt());
        return ids;
    };
    // Files a box and returns its id. This relies on the newest box standing last in the list.
    const auto file = [&] {
        withPlayer([](Player player) { fileGift(player, 7300); });
        return boxIds().back();
    };
    const int opened = file();
    call(giftbox::used, {{"playerGiftBoxId", opened}});
    const int waiting = file();
    // Before the second box was filed this would have answered "已经打开". Now the opened box is gone
    // altogether.
    EXPECT_TRUE(refuses(giftbox::used, {{"playerGiftBoxId", opened}}, "找不到"));

    // At exactly the full term the waiting box survives the filing of another. One second later
    // the next filing drops it, so the limit itself still counts as kept.
    advance(GiftBox::kKeptDays * kDay);
    const int fortnightLater = file();
    EXPECT_THAT(boxIds(), testing::IsSupersetOf({waiting, fortnightLater}));
    advance(1);
    const int last = file();
    EXPECT_THAT(boxIds(), testing::Not(testing::Contains(waiting)));
    // Only the named boxes are asked for, so any others that the player may hold do not matter.
    EXPECT_THAT(boxIds(), testing::IsSupersetOf({fortnightLater, last}));
}

TEST_F(GiftBoxModule, AnotherPlayersBoxIsRefused) {
    logIn("veteran", {{"giftBox", Value::row(7300)}});
    // The id of a real, unopened box, so the refusal below can only come from its belonging to
    // someone else.
    const Value theirs = call(giftbox::list)["giftBoxs"].column(1).column(1);
    logIn("rookie");
    EXPECT_TRUE(refuses(giftbox::used, {{"playerGiftBoxId", theirs}}, "找不到"));
}

TEST_F(PayModule, ReadiesAnOrderOfAKnownKindAndFinishesItOnce) {
    logIn("rookie");
    // The kind must be one the server sells and must come as a number; both requests are refused
    // before there is an order to finish.
    EXPECT_TRUE(refuses(pay::ready, {{"type", 99}}, "没有这种充值"));
    EXPECT_TRUE(refuses(pay::ready, {{"type", "3"}})) << "a kind as text";
    const Value order = call(pay::ready, {{"type", 3}, {"platform", "001"}, {"deviceType", "test"}});
    EXPECT_EQ(order["type"], 3);
    EXPECT_EQ(order["rmb"], 30);
    const std::string orderNo = order["orderNo"].toString();
    ASSERT_FALSE(orderNo.empty());
    // The cast to unsigned char is needed because isalnum is undefined for negative values, which
    // a plain char may hold.
    EXPECT_TRUE(std::ranges::all_of(orderNo, [](unsigned char c) { return std::isalnum(c) != 0; })) << orderNo;

    EXPECT_TRUE(refuses(pay::finish, {{"result", 0}, {"orderNo", "QM1"}}, "找不到"));
    EXPECT_TRUE(refuses(pay::finish, {{"result", "0"}, {"orderNo", orderNo}})) << "a result as text";
    // A result other than 0 finishes the order too, as the next call shows by finding it done.
    call(pay::finish, {{"result", -7}, {"orderNo", orderNo}});
    EXPECT_TRUE(refuses(pay::finish, {{"result", 0}, {"orderNo", orderNo}}, "已经完成"));
    // The next order for the same kind gets a number of its own, so a finished one is not used
    // again.
    EXPECT_NE(call(pay::ready, {{"type", 3}})["orderNo"], orderNo);

    // This order is left unfinished on purpose: the other player must be refused because the order
    // is not theirs, not because it is done. The answer is the same as for a number that does not
    // exist.
    const Value another = call(pay::ready, {{"type", 2}});
    logIn("veteran");
    EXPECT_TRUE(refuses(pay::finish, {{"result", 0}, {"orderNo", another["orderNo"]}}, "找不到"));
}

} // namespace
} // namespace qm::server
