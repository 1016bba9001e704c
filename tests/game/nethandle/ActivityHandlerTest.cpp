/*
 * Feeds activity replies to the registered handlers and checks the stored activity data, in which
 * the server's short rows are joined with static tables. The fixture fills those tables first:
 * five activities with priorities, two tasks and one gift bag. Plain replies go in through
 * receive, while claims pass through a request and its answer, since the reply alone does not say
 * which task was meant. The last tests cover date counting and the sign-in days, which need no
 * reply at all.
 */
#include "frame/base/BaseLogic.h"
#include "frame/managers/NativeDbManager.h"
#include "frame/managers/NetHandleManager.h"
#include "game/Features.h"
#include "game/data/PlayerDynamicManager.h"
#include "game/data/UserInfo.h"
#include "game/data/activity/ActivityMainInfo.h"
#include "game/data/activity/LandAwardDay.h"
#include "game/data/bag/BagMainInfo.h"
#include "tests/support/FrameTest.h"
#include "tests/support/SampleTables.h"
#include "util/LocalTime.h"

#include <chrono>

namespace qm {
namespace {

namespace activity = NetModule::activity;
using testing::ElementsAre;
using testing::Field;

// The task points to the bag, and the bag lists the rewards; the tests follow this chain from a
// row that names the task.
constexpr int kRaceTask = 211;
constexpr int kRaceBag = 7211;

// Compares type, id and amount only, so the other fields of a reward do not matter to a list
// check.
auto item(RewardKind type, int id, Amount value) {
    return testing::AllOf(Field(&RewardItem::type, type), Field(&RewardItem::id, id), Field(&RewardItem::value, value));
}

class ActivityHandlerTest : public FrameTest {
protected:
    ActivityHandlerTest() {
        StaticData& data = NativeDbManager::fun_Instance().data;
        putSampleTables(data);
        // The priorities do not follow the ids, so sorting by id would give a different order from
        // the one expected.
        for (const auto& [id, priority] : {std::pair{16, 50}, {17, 20}, {18, 40}, {19, 30}, {20, 60}})
            data.ActivityData.put({id, "2026-07-01 00:00:00", "2026-07-31 23:59:59", priority, "说明"});
        data.TaskData.put({.sysId = kRaceTask, .overParam = 5, .rewardId = kRaceBag});
        data.TaskData.put({.sysId = 212, .overParam = 10});
        // Holds several forms in one bag: plain amounts, a list of two props, a card without a
        // count, and "0" for a list with nothing in it.
        data.GiftBagData.put({.sysId = kRaceBag,
                              .gold = 300,
                              .exp = 20,
                              .props = "1001,2;1002,3",
                              .equipment = "0",
                              .card = "211",
                              .fragment = "0",
                              .pieces = "2,4"});
        addGameHandlers(NetHandleManager::fun_Instance());
    }

    template <class Record>
    void claim(const NetActionOf<Record>& action, int id, const Value& reply) {
        // The request must come before the reply, because the id of the claimed task travels in
        // the request.
        BaseLogic::fun_BlockRequest(action, {{"id", id}}, {&listener, [] {}});
        receive({action.module, action.back}, reply);
    }

    Owner listener;
};

TEST_F(ActivityHandlerTest, TheListComesHighestPriorityFirst) {
    // By priority, 20 has 60, 16 has 50, 18 has 40, 19 has 30 and 17 has 20, whatever the order of
    // the reply. The second number of a pair is the status, which stays with its activity.
    receive(activity::main_back, {{"activityList", Value::parse("[[17,1],[16,1],[20,1],[19,0],[18,1]]")}});
    std::vector<int> order;
    for (const ActivityEntry& entry : activityMainInfo().activityList)
        order.push_back(entry.activityId);
    EXPECT_THAT(order, ElementsAre(20, 16, 18, 19, 17));
    EXPECT_EQ(activityMainInfo().entryOf(ActivityId::PayFeedback)->status, 0);

    // An empty list replaces the old one and is not taken as a reply without news.
    receive(activity::main_back, {{"activityList", Value::array()}});
    EXPECT_TRUE(activityMainInfo().activityList.empty());
}

TEST_F(ActivityHandlerTest, TaskRowsByNameOrByPlaceGiveTheSameTasksWithEveryRewardOfTheirBag) {
    receive(activity::openServerUpgrade_back,
            {{"taskList", Value::parse(R"([{"id": 8, "taskId": 211, "status": 1}, [9, 212, 0]])")}});
    const auto& tasks = activityMainInfo().OpenSeverUpgradeInfo.taskList;
    ASSERT_EQ(tasks.size(), 2U);
    EXPECT_EQ(std::tie(tasks[0].taskId, tasks[0].status, tasks[0].overParam), std::tuple(8, 1, 5));
    EXPECT_EQ(std::tie(tasks[1].taskId, tasks[1].status, tasks[1].overParam), std::tuple(9, 0, 10));
    // Each list of the bag is read whole, and a hero without a count is one.
    EXPECT_THAT(tasks[0].giftList, ElementsAre(item(RewardKind::gold, 0, 300), item(RewardKind::exp, 0, 20),
                                               item(RewardKind::prop, 1001, 2), item(RewardKind::prop, 1002, 3),
                                               item(RewardKind::card, 211, 1), item(RewardKind::pieces, 2, 4)));
    EXPECT_EQ(tasks[0].giftList[1].intro, "");
    // Task 212 has no reward id in its table row, so it has no gifts.
    EXPECT_TRUE(tasks[1].giftList.empty());
}

TEST_F(ActivityHandlerTest, AClaimMarksItsOwnTaskOnceThePaymentComes) {
    receive(activity::sevenDayGift_back, {{"taskList", Value::parse("[[1,211,1],[2,212,1]]")}});
    userInfo().gold = 100;
    // The gold of a claim is added to the balance, 100 + 50 = 150, and the status of task 2 goes
    // from 1 to 2 while task 1 keeps its own.
    claim(activity::sevenDayGiftGet, 2, {{"gold", 50}, {"props", Value::parse("[[7,1001,2]]")}});
    const auto& tasks = activityMainInfo().SevenDayGiftInfo.taskList;
    EXPECT_EQ(std::tuple(tasks[0].status, tasks[1].status), std::tuple(1, 2));
    EXPECT_EQ(userInfo().gold, 150);

    // A claim that names no listed task still books its reward; a refused one books nothing and marks nothing.
    claim(activity::sevenDayGiftGet, 99, {{"gold", 5}});
    claim(activity::sevenDayGiftGet, 1, {{"description", "还没有达到领取条件"}, {"code", 101}});
    EXPECT_EQ(std::tuple(tasks[0].status, tasks[1].status), std::tuple(1, 2));
    EXPECT_EQ(userInfo().gold, 155);
}

TEST_F(ActivityHandlerTest, AGiftCodeShowsWhatItBrought) {
    receive(activity::activationCode_back, {{"id", 231}, {"taskId", 231}, {"status", 1}});
    // The second code replaces the first instead of joining it. The stored taskId is again the
    // row's id, 232, and the claim below has to use it.
    receive(activity::activationCode_back, {{"id", 232}, {"taskId", 231}, {"status", 1}});
    ASSERT_EQ(activityMainInfo().ActivationCodeInfo.taskList.size(), 1U);
    EXPECT_EQ(activityMainInfo().ActivationCodeInfo.taskList[0].taskId, 232);

    claim(activity::activationCodeGet, 232,
          {{"gold", 10}, {"money", 5}, {"equips", Value::parse("[[3,1,2,3],[4,2,0,1]]")}, {"cards", Value::array()}});
    EXPECT_EQ(activityMainInfo().ActivationCodeInfo.taskList[0].status, ActivityTaskInfo::Claimed);
    EXPECT_THAT(activityMainInfo().ActivationCodeInfo.giftList,
                ElementsAre(item(RewardKind::gold, 0, 10), item(RewardKind::money, 0, 5),
                            item(RewardKind::equipment, 1, 2), item(RewardKind::pieces, 1, 3),
                            item(RewardKind::pieces, 2, 1)));
}

TEST_F(ActivityHandlerTest, TheRaceCountsItsDaysToTheClosingDateAndTheFeedbackWritesItsDates) {
    const auto at = [](int day) {
        const auto date = std::chrono::sys_days(std::chrono::year_month_day{
            std::chrono::year(2026), std::chrono::month(7), std::chrono::day(static_cast<unsigned>(day))});
        // Noon, so that the device's zone keeps the day.
        return LocalTime(std::chrono::duration_cast<std::chrono::seconds>(date.time_since_epoch()).count() + 43200);
    };
    // Calendar days are counted, not spans of 24 hours: noon on the 31st gives 0 although the
    // closing second is hours away, and noon on the 1st gives 30. A date already past counts below
    // zero.
    EXPECT_EQ(daysUntil("2026-07-31 23:59:59", at(31)), 0);
    EXPECT_EQ(daysUntil("2026-07-31 23:59:59", at(30)), 1);
    EXPECT_EQ(daysUntil("2026-07-31 23:59:59", at(1)), 30);
    EXPECT_EQ(daysUntil("2026-07-01 00:00:00", at(3)), -2);
    // A text that is no date gives no number, which stays distinct from 0 for today.
    EXPECT_EQ(daysUntil("soon", at(3)), std::nullopt);

    // The reply carries no dates; they come from the activity's table row and are rewritten for
    // display.
    receive(activity::payFeedback_back, {{"taskList", Value::array()}});
    EXPECT_EQ(activityMainInfo().PayFeedbackInfo.openTime, "2026年07月01日");
    EXPECT_EQ(activityMainInfo().PayFeedbackInfo.closeTime, "2026年07月31日");
}

TEST_F(ActivityHandlerTest, ASignInDayHasItsFirstRewardAndTheBonusFromItsVipLevel) {
    // Gold and money of 0 are passed over, and of the two props only the first counts. The
    // multiple applies from VIP level 2 on: 2 at level 1, 2 * 3 = 6 at level 2.
    const auto day =
        LandAwardDay::of({.sysId = 3, .gold = 0, .money = 0, .props = "1103,2;1001,1", .multiple = 3, .vipLevel = 2});
    ASSERT_TRUE(day);
    EXPECT_EQ(std::tuple(day->type, day->id, day->num), std::tuple(SignInKind::prop, 1103, 2));
    EXPECT_EQ(day->amountFor(1), 2);
    EXPECT_EQ(day->amountFor(2), 6);
    EXPECT_EQ(LandAwardDay::of({.sysId = 4, .gold = 50, .multiple = 1})->amountFor(9), 50);
    // A row in which no field names a reward gives no day, so callers have to test the result
    // before using it.
    EXPECT_FALSE(LandAwardDay::of({.sysId = 5, .props = "0", .equipment = "0", .card = "0", .fragment = "0"}));
}

} // namespace
} // namespace qm
