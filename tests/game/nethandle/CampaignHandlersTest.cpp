/*
 * Drives the sweep, battle result and attempt reset replies of the campaign through the registered
 * handlers and checks what they leave in the player's data. The fixture fills the tables first and
 * registers the handlers, then parses one won main section and one won sub section. A test sends a
 * request, answers it with receive() or refuse(), and reads the task, bag, card and user records.
 * Several replies name no section, so the request sent just before is what ties them to one.
 */
#include "frame/base/BaseLogic.h"
#include "frame/managers/NativeDbManager.h"
#include "frame/managers/NetHandleManager.h"
#include "game/Features.h"
#include "game/data/UserInfo.h"
#include "game/data/bag/BagMainInfo.h"
#include "game/data/battle/PVECombatMainInfo.h"
#include "game/data/card/CardMainInfo.h"
#include "game/data/task/TaskMainInfo.h"
#include "rules/BagRows.h"
#include "tests/support/FrameTest.h"
#include "tests/support/SampleTables.h"

namespace qm {
namespace {

using namespace NetModule;

constexpr int kMainSection = 101;
constexpr int kSubSection = 1101;

/// The campaign's replies, with the test as their server and no campaign screen open: what they bring is stored all
/// the same.
class CampaignHandlersTest : public FrameTest {
protected:
    CampaignHandlersTest() {
        StaticData& tables = NativeDbManager::fun_Instance().data;
        putSampleTables(tables);
        addGameHandlers(NetHandleManager::fun_Instance());
        tables.PropsData.put({.sysId = kSweepScrollId});
        // One chapter of each type with a single section apiece, so sectionIds is just that
        // section's id as text. A count of 3 is the full number of attempts that the later checks
        // start from or return to.
        for (const auto& [chapter, type, section] :
             {std::tuple(1, ChapterType::Main, kMainSection), std::tuple(11, ChapterType::Sub, kSubSection)}) {
            tables.ChapterData.put(
                {.sysId = chapter, .type = type, .chapterNo = 1, .sectionIds = std::to_string(section)});
            tables.SectionData.put({.sysId = section, .chapterId = chapter, .sectionNo = 1, .count = 3});
        }
        // Both won with three stars; two of the sub section's three attempts are left.
        taskMainInfo().parseMainAndSubSection(
            Value::row(Value::row(kMainSection, 3, 1), Value::row(kSubSection, 3, 1, 2, 0)));
    }

    static const SectionInfo& section(int id) { return *taskMainInfo().getSectionBySysId(id); }
    static int scrolls() {
        // Without a scroll in the bag the lookup gives null, which counts as 0 here.
        const PropsInfo* held = bagMainInfo().getScrollProps();
        return held ? held->num : 0;
    }
};

TEST_F(CampaignHandlersTest, ASweepSpendsTheAttemptsThatTheSectionCountsAndTheScrollsThatThePlayerHas) {
    struct Case {
        int section;
        int scrollsHeld;
        int fights;
        int attemptsAfter;
        int scrollsAfter;
    };
    // The sub section has 2 attempts left, so 2 fights leave 0 and take 5 scrolls down to 3. The
    // main section keeps its 3 attempts whatever is fought, and 3 fights with 1 scroll end at 0
    // scrolls, not at -2.
    for (const Case& sweep : {Case{kSubSection, 5, 2, 0, 3}, Case{kMainSection, 1, 3, 3, 0}}) {
        bagMainInfo().initNewProps({{.id = 9, .propsId = kSweepScrollId, .num = sweep.scrollsHeld}});
        BaseLogic::fun_Request(combat::sweep, {{"sectionId", sweep.section}, {"num", sweep.fights}});
        // The reply tells neither the section nor the number of fights; both have to come from the
        // request.
        receive(combat::sweep_back, {{"energy", 30}, {"energyTime", 0}, {"money", 77}, {"rewards", Value::array()}});
        EXPECT_EQ(section(sweep.section).num, sweep.attemptsAfter) << sweep.section;
        EXPECT_EQ(scrolls(), sweep.scrollsAfter) << sweep.section << ": the missing scrolls were paid for";
        EXPECT_EQ(userInfo().money, 77);
    }
}

TEST_F(CampaignHandlersTest, AWonBattleIsWrittenIntoItsSectionWhenTheServerAgrees) {
    const Value won{{"sectionId", kSubSection}, {"star", 1}, {"id", 7}};
    BaseLogic::fun_Request(combat::result, won);
    refuse(combat::result_back, 101);
    // Still the fixture's values: a refused result must not touch the section.
    EXPECT_EQ(std::tie(section(kSubSection).star, section(kSubSection).num), std::tuple(3, 2));

    cardMainInfo().initCards({{.id = 1, .cardId = 211, .exp = 30, .level = 5}});
    // Level 4 and energy 9 differ from what the reply brings, so the last check can tell a value
    // kept from before the reply from one read after it.
    userInfo().init({{"level", 4}, {"energy", 9}});
    BaseLogic::fun_Request(combat::result, won);
    receive(combat::result_back, {{"account", Value::row(5, 60)},
                                  {"star", 1},
                                  {"combatCards", Value::row(Value::row(1, 20, 7, 900))},
                                  {"energy", 20},
                                  {"energyTime", 0}});
    // Fewer stars replace the old ones, and the sub line counts the fight.
    EXPECT_EQ(std::tie(section(kSubSection).star, section(kSubSection).num), std::tuple(1, 1));
    ASSERT_TRUE(taskMainInfo().lastWin);
    // The 3 stars have to be read before the reply's 1 overwrites them in the section.
    EXPECT_EQ(std::tie(taskMainInfo().lastWin->sectionId, taskMainInfo().lastWin->oldStar), std::tuple(kSubSection, 3));
    EXPECT_EQ(userInfo().energy, 20);
    // With no battle screen open the cards take their exp all the same, and the level-ups are told from before.
    EXPECT_EQ(cardMainInfo().getCardById(1)->level, 7);
    EXPECT_EQ(std::tie(combatMainInfo().oldLevel, combatMainInfo().oldEnergy), std::tuple(4, 9));
}

TEST_F(CampaignHandlersTest, BuyingAttemptsBackFillsTheDayAgainOnlyOnceTheServerAgrees) {
    BaseLogic::fun_Request(task::reset, {{"sectionId", kSubSection}});
    refuse(task::reset_back, 101);
    EXPECT_EQ(std::tie(section(kSubSection).num, section(kSubSection).resetNum), std::tuple(2, 0));

    BaseLogic::fun_Request(task::reset, {{"sectionId", kSubSection}});
    // The reply holds just the money. The attempts return to the section's count, from 2 to 3, and
    // resetNum goes from 0 to 1.
    receive(task::reset_back, {{"money", 40}});
    EXPECT_EQ(std::tie(section(kSubSection).num, section(kSubSection).resetNum), std::tuple(3, 1));
    EXPECT_EQ(userInfo().money, 40);
}

} // namespace
} // namespace qm
