/*
 * Checks the task board from three sides: the rows that a request for the day's tasks returns, the
 * pushes that report progress, and the claims that pay. The helpers turn rows and pushes into
 * short strings, in which status 0 is unfinished and 1 can be claimed. A claimed task leaves the
 * board, and the clock decides whether it comes back.
 */
#include "tests/support/ServerTest.h"

#include <map>

namespace qm::server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kRaiseSkills = 3;
constexpr int kLogIn = 4;
constexpr int kFirstLevelTask = 21;

class TaskBoardModuleTest : public ServerTest {
protected:
    /// "progress/status" by task.
    std::map<int, std::string> board() {
        std::map<int, std::string> tasks;
        const Value rows = call(NetModule::task::day)["tasks"];
        for (const Value& row : rows.items())
            tasks[row.column(1).toInt()] = row.column(2).toString() + "/" + row.column(3).toString();
        return tasks;
    }

    /// "task:progress/status".
    std::vector<std::string> pushes() {
        std::vector<std::string> told;
        for (const Value& push : takePushes(NetModule::task::stutas_back))
            told.push_back(push["taskId"].toString() + ":" + push["taskParam"].toString() + "/" +
                           push["taskStatus"].toString());
        return told;
    }

    void raiseSkill() { call(NetModule::card::skill, {{"playerCardId", 1}, {"position", 1}}); }
    Value claim(int taskId) { return call(NetModule::task::finish, {{"taskId", taskId}}); }
};

TEST_F(TaskBoardModuleTest, ADailyTaskIsCountedPushedPaidOnceAndOfferedAgainTheNextDay) {
    logIn("veteran");
    EXPECT_EQ(board().at(kRaiseSkills), "0/0");
    raiseSkill();
    EXPECT_TRUE(refuses(NetModule::task::finish, {{"taskId", kRaiseSkills}}, "还没有完成"));
    for (int more = 0; more < 3; ++more)
        raiseSkill();
    // Four raises give three pushes: the third completes the task, and the fourth has nothing left
    // to report.
    EXPECT_THAT(pushes(), ElementsAre("3:1/0", "3:2/0", "3:3/1"));

    const Amount before = books()["account"]["gold"].toInt64();
    EXPECT_EQ(claim(kRaiseSkills)["gold"], 1000);
    EXPECT_TRUE(refuses(NetModule::task::finish, {{"taskId", kRaiseSkills}}));
    EXPECT_EQ(books()["account"]["gold"].toInt64(), before + 1000);
    EXPECT_FALSE(board().contains(kRaiseSkills));

    advance(24 * 3600);
    EXPECT_EQ(board().at(kRaiseSkills), "0/0");
}

TEST_F(TaskBoardModuleTest, AChainIsClaimedInOrderAndForGood) {
    logIn("veteran");
    board();
    // Task 22 is refused although its level is already reached, because 21 has not been claimed
    // yet.
    EXPECT_TRUE(refuses(NetModule::task::finish, {{"taskId", kFirstLevelTask + 1}}));
    for (int step = 0; step < 3; ++step)
        claim(kFirstLevelTask + step);
    // Each claim pushes the next task in the chain. Progress stops at a task's goal: 22 shows 20
    // while 23 shows 30, and 24 stays open at 30.
    EXPECT_THAT(pushes(), ElementsAre("22:20/1", "23:30/1", "24:30/0"));

    advance(24 * 3600);
    const auto tasks = board();
    EXPECT_FALSE(tasks.contains(kFirstLevelTask));
    EXPECT_EQ(tasks.at(kFirstLevelTask + 3), "30/0");
}

TEST_F(TaskBoardModuleTest, ALoginHearsOfATaskThatCanBeClaimed) {
    logIn("rookie");
    call(NetModule::home::player);
    EXPECT_THAT(pushes(), ElementsAre("4:1/1"));
}

TEST_F(TaskBoardModuleTest, ATaskAboveThePlayersLevelOrWithoutARowIsRefused) {
    logIn("rookie", {{"level", 2}});
    EXPECT_FALSE(board().contains(kLogIn));
    // Task 4 has a row but is closed to level 2; 0 and 9999 have no row at all.
    for (const int taskId : {kLogIn, 0, 9999})
        EXPECT_TRUE(refuses(NetModule::task::finish, {{"taskId", taskId}})) << taskId;
    EXPECT_THAT(pushes(), IsEmpty());
}

} // namespace
} // namespace qm::server
