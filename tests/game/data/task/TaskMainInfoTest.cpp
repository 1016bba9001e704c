/*
 * Checks how chapters, sections and tasks open as the player advances. A login replaces the
 * model's sections with the rows sent and opens what follows the last win; later wins are written
 * into a section and passed back to open the next. Sub chapters depend on main chapters as well as
 * on each other, and resource sections on the player's level. Tasks run in chains in which a
 * successor may appear once its predecessor is claimed.
 */
#include "game/data/task/TaskMainInfo.h"

#include "frame/managers/NativeDbManager.h"
#include "game/data/UserInfo.h"
#include "platform/core/Value.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

constexpr int kExchangeLevel = 15;

StaticData& tables() {
    return NativeDbManager::fun_Instance().data;
}

/// Main chapters 1 to 4 with the sections 101 to 111 and so on, and sub chapters 11 and 12 of two sections each.
class TaskMainInfoTest : public testing::Test {
protected:
    TaskMainInfoTest() {
        for (int no = 1; no <= 4; ++no)
            addChapter(no, ChapterType::Main, no, 11);
        for (int no = 1; no <= 2; ++no)
            addChapter(10 + no, ChapterType::Sub, no, 2);
        tables().SystemOpenData.put({.sysId = 5, .level = kExchangeLevel});
    }

    // Section ids are the chapter id times 100 plus the number, so sub chapter 11 has 1101 and
    // 1102. Number 11 is the resource section, which the sub chapters, with two sections each, do
    // not have.
    static void addChapter(int id, ChapterType type, int chapterNo, int sections) {
        ChapterRow& chapter = tables().ChapterData.put({.sysId = id, .type = type, .chapterNo = chapterNo});
        for (int no = 1; no <= sections; ++no) {
            tables().SectionData.put(
                {.sysId = id * 100 + no, .chapterId = id, .sectionNo = no, .type = no == 11, .count = 3});
            chapter.sectionIds += (no > 1 ? "," : "") + std::to_string(id * 100 + no);
        }
    }

    /// Logs in with the first chapters won, and further rows after them.
    void logIn(int chaptersWon, std::initializer_list<std::pair<int, int>> stars = {}) {
        Value rows = Value::array();
        for (int id = 1; id <= chaptersWon; ++id) {
            // Stops at section 10: the resource section is left out, so a test that needs its row
            // passes it in stars.
            for (int no = 1; no <= 10; ++no)
                rows.push(Value::row(id * 100 + no, 3, 1));
        }
        for (const auto& [id, star] : stars)
            rows.push(Value::row(id, star, 1));
        model.parseMainAndSubSection(rows);
    }

    // Marks a section as won and reports it, as after a battle. The section must already be held,
    // since the lookup is dereferenced; ids above 1000 belong to sub chapters.
    OpenedSections win(int sectionId) {
        SectionInfo& entry = *model.getSectionBySysId(sectionId);
        entry.star = 1;
        return sectionId > 1000 ? model.addBackSubSection(entry) : model.addBackMainSection(entry);
    }

    bool isPassed(int chapterId) const { return model.verifyIsChapterPass(staticData().ChapterData.at(chapterId)); }

    static std::vector<int> idsOf(const TaskMainInfo::Tasks& tasks) {
        std::vector<int> ids;
        for (const TaskGoalInfo& task : tasks)
            ids.push_back(task.taskId);
        return ids;
    }

    qm::Run run;
    TaskMainInfo model;
};

TEST_F(TaskMainInfoTest, ALoginOpensWhatFollowsTheLastWinAndPassesOverUnknownRows) {
    // Row 9999 has no section in the tables and is dropped, which leaves 101 and the newly opened
    // 102.
    logIn(0, {{101, 2}, {9999, 3}});
    ASSERT_EQ(model.TaskMainInfos.size(), 2);
    EXPECT_EQ(model.TaskMainInfos.back()->mainId, 102);

    logIn(1);
    EXPECT_TRUE(model.getSectionBySysId(201));
    EXPECT_EQ(model.TaskMainChapterInfos.front().newOpen, ChapterInfo::Age::Old);
    EXPECT_EQ(model.TaskMainChapterInfos.back().newOpen, ChapterInfo::Age::Newest);
    EXPECT_TRUE(model.TaskSubInfos.empty());
    EXPECT_FALSE(isPassed(1)) << "its resource section waits for the exchange";

    // The row lacks its other fields. The login throws, and section 201 from the one before is
    // still there.
    EXPECT_THROW(model.parseMainAndSubSection(Value::row(Value::row(101))), ValueError);
    EXPECT_TRUE(model.getSectionBySysId(201));
}

TEST_F(TaskMainInfoTest, AResourceSectionIsAddedOnceAndItsWinOpensNothing) {
    userInfo().level = kExchangeLevel;
    logIn(1, {{210, 0}, {211, 3}});
    // Section 210 is held but not won, so chapter 3 stays shut. Chapter 1 counts as passed at this
    // level although no row reports 111 as won.
    EXPECT_FALSE(model.getSectionBySysId(301));
    EXPECT_TRUE(isPassed(1));

    model.initResourcesTask();
    const OpenedSections opened = win(210);
    EXPECT_TRUE(opened.resources.empty());
    EXPECT_EQ(opened.next->mainId, 301);
    // Sections 210 and 211 are there once each, although the resource sections were set up a
    // second time.
    EXPECT_EQ(model.getSectionsBySysId(2).size(), 2);
}

TEST_F(TaskMainInfoTest, ASubChapterNeedsTheMainChapterAfterItAndTheSubChapterBefore) {
    logIn(2);
    win(1101);
    // Sub chapter 11 is finished but main chapter 3 is not, so the next step names chapter 12
    // without a section.
    EXPECT_FALSE(win(1102).next);
    const NextSection next = model.getNextSection(*model.getSectionBySysId(1102));
    EXPECT_EQ(next.chapter->sysId, 12);
    EXPECT_FALSE(next.section);

    logIn(2, {{310, 0}, {1101, 1}, {1102, 1}});
    win(310);
    EXPECT_TRUE(model.getSectionBySysId(1201));

    // The same two conditions met in the other order: winning 310 is not enough while 1102 is
    // open, and winning 1102 then opens 1201.
    logIn(2, {{310, 0}, {1101, 1}, {1102, 0}});
    win(310);
    EXPECT_FALSE(model.getSectionBySysId(1201));
    EXPECT_EQ(win(1102).next->mainId, 1201);
}

TEST_F(TaskMainInfoTest, TasksFollowLevelUpsPushesAndClaims) {
    const auto addTask = [](int id, int type, int code, int order, int level) {
        tables().TaskData.put(
            {.sysId = id, .taskType = type, .taskCode = code, .taskOrder = order, .level = level, .overId = 1});
    };
    addTask(1, 1, 2, 1, 1);
    addTask(2, 1, 2, 2, 1);
    addTask(3, 1, 3, 1, 9);
    addTask(4, 1, 4, 1, 11);
    addTask(11, 2, 1, 1, 10);
    addTask(12, 2, 1, 2, 10);
    addTask(13, 2, 2, 1, 1);
    // No task list has been received yet, so a level-up does not create one.
    model.add_newTaskInfo(1, 60);
    EXPECT_FALSE(model.TaskDayInfos);

    model.parseTask(Value::parse("[[13, 0, 0], [11, 0, 0], [1, 0, 1], [99, 0, 0]]"));
    // Going from 9 to 11 brings tasks above level 9 and up to 11. Task 4 is added, 3 belongs to
    // the old level, 11 is already held, and 12 waits behind it.
    model.add_newTaskInfo(9, 11);
    EXPECT_EQ(idsOf(*model.TaskDayInfos), (std::vector{1, 4}));
    EXPECT_EQ(idsOf(*model.TaskAchievementInfos), (std::vector{11, 13}));

    model.update_taskInfoById(TaskGoalInfo(11, 5, TaskStatus::Claimable));
    EXPECT_EQ(model.TaskAchievementInfos->front().taskParam, 5);

    // Claiming 11 brings in 12, the next of its chain. Claiming 1 does not bring in 2.
    model.delete_taskInfoById(11);
    model.delete_taskInfoById(1);
    EXPECT_EQ(idsOf(*model.TaskAchievementInfos), (std::vector{12, 13}));
    EXPECT_EQ(idsOf(*model.TaskDayInfos), std::vector{4}) << "the timed chain brings no successor";
}

} // namespace
} // namespace qm
