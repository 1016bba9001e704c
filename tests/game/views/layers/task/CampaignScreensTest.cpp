/*
 * Tests the campaign's chapter wheel and section map, partly by scripted taps and drags, partly by
 * direct calls on the screens and the task data. A test logs in through openChapters() and goes on
 * through openSections(); sections() and wheel() then reach into whatever layer TaskLogic holds at
 * that moment. Calling the screens directly lets a test apply a win's outcome step by step,
 * without a battle.
 */
#include "frame/managers/LogicSystemManager.h"
#include "game/data/UserInfo.h"
#include "game/data/task/TaskMainInfo.h"
#include "game/logic/TaskLogic.h"
#include "game/views/layers/container/RootContainerLayer.h"
#include "game/views/layers/task/ChapterScreen.h"
#include "game/views/layers/task/SectionScreen.h"
#include "game/views/layers/task/TaskControlLayer.h"
#include "platform/engine/nodes/Shapes.h"
#include "platform/engine/nodes/Sprite.h"
#include "platform/zq/LanguageProperties.h"
#include "tests/support/GameTest.h"
#include "tests/support/Nodes.h"

#include <algorithm>

namespace qm {
namespace {

// Searches one level down only and keeps the children's order; deeper nodes are not found.
template <class T>
std::vector<T*> childrenOf(const Node& parent) {
    std::vector<T*> found;
    for (Node* child : parent.children()) {
        if (auto* match = dynamic_cast<T*>(child))
            found.push_back(match);
    }
    return found;
}

class CampaignScreensTest : public GameTest {
protected:
    // `changes` overrides values of the named player at login, such as the level or the number of
    // main wins.
    void openChapters(const char* player, const Value& changes = {}) {
        enterAs(player, changes);
        play("tap picture main_ui/adventure_n.png");
        play("expect screen TaskMainChapter");
    }
    // Taps the chapter by its name, so the chapter screen must be up with that name in view.
    void openSections(std::string_view chapter) {
        play("tap text " + std::string(chapter));
        play("expect screen TaskMainSection");
    }
    // The cast is to a reference, so it throws when TaskLogic's layer is not the section screen.
    static SectionScreen& sections() { return dynamic_cast<SectionScreen&>(*logic<TaskLogic>().layer); }
    // Takes the layer's first wheel; at(0) throws when the layer has none. Call it anew after a
    // change of screen, as the layer may be another one.
    static TaskControlLayer& wheel() { return *childrenOf<TaskControlLayer>(*logic<TaskLogic>().layer).at(0); }
};

// At level 5 the second chapter is refused with a message naming level 6. Once the level is 6, the
// same chapter has to open after a return to the chapter screen.
TEST_F(CampaignScreensTest, AChapterThatWaitsForALevelOpensOnTheCachedScreenOnceThatIsReached) {
    openChapters("rookie", {{"mainWins", 10}, {"level", 5}});
    play("expect text 第1章");
    play("drag text 老街风云 by 0 -50");
    play("tap text 码头争锋");
    play("expect text 战队达到6级才能进入本章");

    play("drag text 码头争锋 by 0 50");
    openSections("老街风云");
    // The level is set straight on the data while the section map is up, so the chapter screen has
    // to notice it on its return.
    userInfo().level = 6;
    play("tap picture top_ui/backtomain_n.png");
    play("expect screen TaskMainChapter");
    play("expect no picture quest1_0_d.png");
    play("drag text 老街风云 by 0 -50");
    openSections("码头争锋");
    play("expect text 2-1");
}

// Nine wins leave 1010 as the section to be won. The level rises from 14 to 15 after the map has
// opened, as it would through a battle's reward.
TEST_F(CampaignScreensTest, AWinOfAChaptersLastSectionAddsItsResourceSectionAndMovesOn) {
    openChapters("rookie", {{"mainWins", 9}, {"level", 14}});
    openSections("老街风云");
    userInfo().level = 15;
    // The booked win yields two things: the resource sections to add to the chapter on show, and
    // the next section to move to. They are applied one after the other so that each effect can be
    // checked alone.
    const OpenedSections opened = taskMainInfo().addBackMainSection(*taskMainInfo().getSectionBySysId(1010));
    sections().addSourSections(opened.resources);
    play("expect text 1-11");
    play("expect text 3/3");
    play("expect no text 购买");

    sections().updateSections(opened.next);
    play("expect text 2-1");
    play("expect no text 3/3");
    play("tap picture top_ui/backtomain_n.png");
    play("expect text 第2章");
    play("expect picture a_new_icon.png");
}

// The same win as above, but at level 5, one short of what the second chapter asks for.
TEST_F(CampaignScreensTest, TheNextChaptersLevelIsToldOnceAndTheScreenStays) {
    openChapters("rookie", {{"mainWins", 9}, {"level", 5}});
    openSections("老街风云");
    const SectionEntry next = taskMainInfo().addBackMainSection(*taskMainInfo().getSectionBySysId(1010)).next;
    sections().updateSections(next);
    play("expect text 战队达到6级即可进入下一章");
    // The first message has to be gone before the second try, or the check after that try would
    // find the old one.
    play("expect no text 即可进入下一章");

    sections().jumpToNextSection(next->chapterData, *next->sectionData);
    play("wait 0.5");
    play("within 0.1 expect no text 即可进入下一章");
    play("expect text 1-10");
}

// A jump to a section of the chapter already on show fills the wheel again; a count above 11 would
// mean that the old rows had stayed.
TEST_F(CampaignScreensTest, RefillingKeepsOneSetOfRowsAndTheSwitchDiscardsTheHiddenChapters) {
    openChapters("veteran");
    openSections("工厂迷局");
    logic<TaskLogic>().fun_JumpToSection(1004, "Main");
    EXPECT_EQ(wheel().count(), 11);
    play("expect text 1-4");
    // Index 99 lies far past the eleven rows, and the wheel stops at the last, 1-11.
    sections().scrollToIndex(99);
    play("expect text 1-11");

    logic<TaskLogic>().fun_JumpToSection(1035, "Main");
    play("expect text " + zq::text("lchar_zhang_jie_wei_kai_qi"));
    play("tap picture task_ui/res/zhi_n.png");
    play("expect screen TaskSubChapter");
    // The main chapters' screen was left hidden behind the section map; after the switch to the
    // side chapters only their own ChapterScreen may remain.
    EXPECT_EQ(childrenOf<ChapterScreen>(rootContainer()).size(), 1);
}

// The turning point lies between the two short drags: 24 snaps back without a report, 26 turns the
// wheel to 2. The drag of 140 then adds a single report, 1.
TEST_F(CampaignScreensTest, TheWheelTurnsAtHalfAStepAndSnapsBack) {
    openChapters("veteran");
    std::vector<int> reports;
    // Takes the place of the wheel's own callback, so the turns are only written down here.
    wheel().itemChangeInvoke = [&](int k) { reports.push_back(k); };
    play("drag text 工厂迷局 by 0 24");
    play("wait 1");
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(wheel().getSelectItemData<WheelEntry>()->scaleX(), 1);
    play("drag text 工厂迷局 by 0 26");
    play("drag text 码头争锋 by 0 140");
    EXPECT_EQ(reports, (std::vector{2, 1}));
}

// The arrows stand left of the dial's middle, each picture holding its arrow above or below; a hidden one is moved up
// out of sight.
TEST_F(CampaignScreensTest, TheWheelsArrowsAreHiddenAboveTheScreen) {
    openChapters("veteran");
    const auto arrows = [] {
        const std::vector<Sprite*> pictures = nodesOf<Sprite>(wheel());
        const auto place = [&](std::string_view picture) {
            // Positions are taken from the middle of the parent. The search result is used
            // unchecked, so both pictures must exist even while an arrow is hidden.
            const Sprite* found = *std::ranges::find(pictures, picture, &Sprite::shownPicture);
            return found->position() - found->parent()->size().center();
        };
        return std::pair(place("task_ui/res/moveup_n.png"), place("task_ui/res/movedown_n.png"));
    };
    // The second arrow starts 960 up, out of sight; one turn of the wheel brings it down to 0
    // beside the first.
    EXPECT_EQ(arrows(), std::pair(Vec2(-62, 0), Vec2(-62, 960)));
    play("drag text 工厂迷局 by 0 26");
    EXPECT_EQ(arrows(), std::pair(Vec2(-62, 0), Vec2(-62, 0)));
}

// The section map darkens the world below the heads-up bar's strip, once, however often it is built.
TEST_F(CampaignScreensTest, TheSectionMapsShadeLeavesTheTopStrip) {
    openChapters("veteran");
    openSections("工厂迷局");
    const auto shades = [] {
        std::vector<Rect> found;
        for (const ColorLayer* shade : nodesOf<ColorLayer>(sections()))
            found.push_back(shade->worldBounds());
        return found;
    };
    // Comparing the whole list also checks the number: a second shade would add a second Rect.
    EXPECT_EQ(shades(), (std::vector{Rect(0, 0, 960, 592)}));
}

// With both task lines emptied there is no chapter name to take hold of, so the wheel is dragged
// by a bare point on the screen.
TEST_F(CampaignScreensTest, EmptyLinesShowEmptyScreens) {
    enterAs("rookie");
    play("wait 1");
    taskMainInfo().initTaskMainAndSub({});
    play("tap picture main_ui/adventure_n.png");
    play("expect screen TaskMainChapter");
    play("drag 700 290 by 0 60");
    play("open TaskSubChapter");
    play("expect text 开启支线任务");
    play("tap picture top_ui/backtomain_n.png");
    play("expect screen Main");
}

} // namespace
} // namespace qm
