/*
 * Tests the smaller task screens and dialogs: the line-up bar and book, the goal boards,
 * achievements, activities, forks, result cards, drops and popups. The fixture logs in as the
 * veteran and waits, so that a test starts from a settled home screen. Some tests then play
 * through the screens as a player would, while others build one widget with data of their own and
 * read its nodes through under(). look() draws and records a screen on the way.
 */
#include "frame/managers/GameManager.h"
#include "frame/managers/NativeDbManager.h"
#include "game/data/UserInfo.h"
#include "game/data/card/CardMainInfo.h"
#include "game/data/task/TaskGroup.h"
#include "game/views/layers/container/DialogContainer.h"
#include "game/views/layers/container/LayerContainer.h"
#include "game/views/layers/container/RootContainerLayer.h"
#include "game/views/layers/lineup/SelectHelperBookLayer.h"
#include "game/views/layers/lineup/SelectHelperLineupLayer.h"
#include "game/views/layers/task/GetThingsLayer.h"
#include "game/views/layers/task/RewardTuple.h"
#include "game/views/layers/task/TaskBreakUILayer.h"
#include "game/views/layers/task/TaskDropLayer.h"
#include "game/views/layers/task/TaskGoalChapterUILayer.h"
#include "game/views/layers/task/TaskGoalInfoLayer.h"
#include "game/views/layers/task/TaskResultCardLayer.h"
#include "game/views/layers/task/TaskSubResetDialogLayer.h"
#include "game/views/layers/task/TaskSweepDialogLayer.h"
#include "game/views/public/node/ItemIntro.h"
#include "game/views/public/node/PropSprite.h"
#include "platform/engine/nodes/Progress.h"
#include "platform/engine/text/Label.h"
#include "rules/TaskGoals.h"
#include "tests/support/GameTest.h"

namespace qm {
namespace {

using testing::ElementsAre;

// Collects all descendants of a type, depth first and without the node itself. A parent comes
// before its children and siblings keep their order, which the uses of at(0) and at(1) below rely
// on.
template <class T>
std::vector<T*> under(const Node& node) {
    std::vector<T*> found;
    for (Node* child : node.children()) {
        if (auto* wanted = dynamic_cast<T*>(child))
            found.push_back(wanted);
        std::ranges::copy(under<T>(*child), std::back_inserter(found));
    }
    return found;
}

class TaskScreensTest : public GameTest {
protected:
    // The base fixture is complete when this runs, so the game can already be entered here.
    TaskScreensTest() {
        enterAs("veteran");
        game->waitForInput();
    }

    // Shows a screen by its own id, past the buttons that normally lead there. The cast is to a
    // reference and throws if another type of layer comes back.
    template <class Screen>
    Screen& open() {
        auto& screen = dynamic_cast<Screen&>(*rootContainer().fun_Show(Screen::kScreen.id));
        game->waitForInput();
        return screen;
    }

    // Gives animations a second to end, so that the check and the picture see a settled screen.
    void look(const std::string& name) {
        game->wait(1);
        game->checkDrawing();
        play("shot " + name);
    }

    // Helpers made here differ only in their member id and in the hire mark, the last value of the
    // row.
    static CardInfo helperCard(int memberId, int isHire) {
        CardInfo card;
        card.init3(Value::row(memberId, 10021, 20, 3, 900, isHire)).parse();
        return card;
    }
};

// Of the ids 1, 99, 1, 0 and 2 the bar drops the unknown 99 and the second 1. The 0 stands for the
// helper and keeps its place in the sea line-up, while the plain line-up leaves it out and reads
// "1,2".
TEST_F(TaskScreensTest, TheBarKeepsItsOrderWithoutGapsAndSkipsWhatItCannotHold) {
    CardMainInfo& cards = cardMainInfo();
    // The bar sorts by these positions, highest first, so they are set before it is built.
    for (const auto& [id, position] : {std::pair{1, 5}, {2, 3}, {3, 9}, {4, 1}})
        cards.findCard(id)->position = position;
    const CardInfo helper = helperCard(7, 0);
    auto& bar = rootContainer().add<SelectHelperLineupLayer>([](const CardInfo&) {}, Lineup{{1, 99, 1, 0, 2}, &helper});
    EXPECT_THAT(bar.getSeaLineup().ids, ElementsAre(1, 0, 2));
    EXPECT_EQ(bar.getLineup().text(), "1,2");

    // Without the helper, cards 3 and 4 fly in and 4 is taken out at once, before its flight can
    // end. Positions 9, 5 and 3 then give the order 3, 1, 2, with no gap where 4 would have stood.
    bar.removeCard(helper);
    bar.flyIn(*cards.getCardById(3), {});
    bar.flyIn(*cards.getCardById(4), {});
    bar.removeCard(*cards.getCardById(4));
    game->wait(1);
    EXPECT_THAT(bar.getSeaLineup().ids, ElementsAre(3, 1, 2));
    EXPECT_FALSE(bar.hasFriendCard());
    EXPECT_EQ(bar.combat(),
              cards.getCardById(1)->cardCombat + cards.getCardById(2)->cardCombat + cards.getCardById(3)->cardCombat);
}

// A full ring stands at 77 percent, not 100. Card 1 has 50 of 100 health and so shows 38.5; the
// other six rings, of card 2 and of the empty frames, are full.
TEST_F(TaskScreensTest, EveryFrameOfTheBarHasItsRingOfHealthFullWhenEmpty) {
    CardInfo& wounded = *cardMainInfo().findCard(1);
    wounded.seaCurHp = 50;
    wounded.seaHp = 100;
    auto& bar = rootContainer().add<SelectHelperLineupLayer>([](const CardInfo&) {}, Lineup{{1, 2}});
    std::vector<double> rings;
    for (const Progress* ring : under<Progress>(bar))
        rings.push_back(ring->percent());
    // Sorted because only the set of values matters, not which frame comes first in the tree.
    std::ranges::sort(rings);
    EXPECT_THAT(rings, ElementsAre(38.5, 77, 77, 77, 77, 77, 77));
}

TEST_F(TaskScreensTest, ABookOfFriendsTellsOfItsTabsAndOffersOnlyWhoIsNotHired) {
    // Takes both the tags of tabs and the member ids of cards offered, in the order in which they
    // are reported.
    std::vector<int> heard;
    const std::vector<CardInfo> friends{helperCard(7, 1), helperCard(8, 0)};
    Node& modal = dialogContainer().add();
    // Keeps the taps on the book from reaching the screen behind it.
    modal.blockTouches();
    // emplace_back returns the new element, so the card's callback writes the member id down and
    // answers true in one expression, as no id here is 0.
    auto& book = modal.addAt<SelectHelperBookLayer>(
        kDesignSize.center(), [&](int tag) { heard.push_back(tag); },
        [&](const CardInfo& card, Vec2) { return heard.emplace_back(card.memberId) != 0; });
    book.initButton("common_qiding", {"lchar_di", "lchar_zhang"}, "lchar_di");
    book.initialData({&friends[0], &friends[1]}, {}, true, BookMode::Friend);
    look("book-friends");
    for (const char* step : {"tap text 第", "tap text 章", "wait 0.5", "tap widget SelectHelperBookItem #1",
                             "tap widget SelectHelperBookItem #2", "tap widget SelectHelperBookItem #2"})
        play(step);
    // Five taps leave two reports. The tab 第 is already chosen, member 7 is hired, and the second
    // tap on member 8 finds the card already taken.
    EXPECT_THAT(heard, ElementsAre(SelectHelperBookLayer::kFirstTab + 1, 8));
}

// Normally the claimable tasks 2 and 4 lead, and the rest follow by rising id. Leaving for the
// unfinished task 3 puts it first and the others behind it by falling id, claimable or not. Task 4
// is already claimable, so leaving for it changes nothing.
TEST_F(TaskScreensTest, TheBoardLeadsWithTheTaskLeftForUnlessThatIsDone) {
    const auto order = [](std::optional<int> leftFor) {
        const TaskMainInfo::Tasks tasks{TaskGoalInfo(6), TaskGoalInfo(1), TaskGoalInfo(2, 1, TaskStatus::Claimable),
                                        TaskGoalInfo(3), TaskGoalInfo(4, 1, TaskStatus::Claimable)};
        std::vector<int> ids;
        for (const TaskGoalInfo& task : inBoardOrder(tasks, leftFor))
            ids.push_back(task.taskId);
        return ids;
    };
    EXPECT_THAT(order({}), ElementsAre(2, 4, 1, 3, 6));
    EXPECT_THAT(order(3), ElementsAre(3, 6, 4, 2, 1));
    EXPECT_THAT(order(4), ElementsAre(2, 4, 1, 3, 6));
}

// The list yields 50 gold, two of 1031, three of 1103 and one card. The pair of 9999 is passed
// over without upsetting the pairs after it, and the fragment "0" adds no entry.
TEST_F(TaskScreensTest, RewardListsAreReadPairByPair) {
    std::vector<Amount> counts;
    for (const RewardTuple& reward :
         getProps({.gold = 50, .props = "1031,2;9999,1;1103,3", .card = "10011", .fragment = "0"}))
        counts.push_back(reward.count);
    EXPECT_THAT(counts, ElementsAre(50, 2, 3, 1));
}

// Walks from the groups into a chain, claims there and goes back, so the chapter screen is seen
// both newly opened and on its return.
TEST_F(TaskScreensTest, AnAchievementIsClaimedFromItsChain) {
    play("open TaskAchievementChapter");
    play("expect text 夜巡：");
    play("drag text 夜巡 by 0 -250");
    play("expect text 商途：");
    look("achievement-groups");
    play("tap picture click_n.png");
    play("expect screen TaskAchievementSection");
    play("drag picture click_n.png by 0 -250");
    look("achievement-chain");
    play("tap text 领取奖励");
    play("expect text 已领取");
    EXPECT_EQ(achievementPoints(), 10);
    play("tap picture top_ui/backtomain_n.png");
    play("expect screen TaskAchievementChapter");
    EXPECT_EQ(gameManager().CurrentLayer->mLayerTag, 3) << "taken back from the cache, it comes in with its own tag";
    game->compareBooks();
}

TEST_F(TaskScreensTest, AnAchievementGroupShowsItsBoxOrElseItsTick) {
    // The last of one chain is to be claimed; another chain is claimed to its end.
    taskMainInfo().TaskDayInfos.emplace();
    // Replaces the player's achievements before the screen opens: one group has a reward waiting,
    // the other has nothing left to claim.
    taskMainInfo().TaskAchievementInfos = {TaskGoalInfo(33, 20, TaskStatus::Claimable),
                                           TaskGoalInfo(43, 25, TaskStatus::Claimed)};
    play("open TaskAchievementChapter");
    look("achievement-marks");
    play("expect picture clear_cheng.png");
    // Asks for a second tick: only the group claimed to its end may have one.
    play("expect no picture clear_cheng.png #2");
    // The group with the box is further down the list and has to be dragged into view.
    play("drag text 晋阶 by 0 -50");
    play("expect picture bounsbox_1.png");
}

TEST_F(TaskScreensTest, TheGoalSectionScreenListsAGroupAndSurvivesARefusal) {
    open<TaskGoalChapterUILayer>().goalChapterItemClick({kDailyTask, 5});
    play("expect screen TaskGoalSection");
    look("goal-section");
    // The refusal meets only the first claim. The second tap needs the same button again, so the
    // screen must not have marked the task as claimed.
    play("refuse task.finish");
    play("tap text 领取奖励");
    play("expect text 服务器拒绝了这次请求");
    play("tap text 领取奖励");
    play("expect text 已领取");
    game->compareBooks();
}

TEST_F(TaskScreensTest, TheActivityLineLeadsToALineUpAndBack) {
    // Two chapters of one section each, of which the server tells the later first.
    for (const auto& [chapterId, sectionId, name] : {std::tuple{21, 3001, "活动甲"}, {22, 3002, "活动乙"}}) {
        // The rows are copies of chapter 1 and section 1001, so only the fields that matter here
        // are set.
        ChapterRow chapter = staticData().ChapterData.at(1);
        SectionRow section = staticData().SectionData.at(1001);
        // Ties the section to its chapter; sectionIds below makes the same link from the chapter's
        // side.
        chapter.sysId = section.chapterId = chapterId;
        // Chapters 21 and 22 become numbers 1 and 2, so the text 第2章 belongs to 活动乙.
        chapter.chapterNo = chapterId - 20;
        chapter.name = name;
        chapter.type = ChapterType::Activity;
        chapter.sectionIds = std::to_string(sectionId);
        section.sysId = sectionId;
        NativeDbManager::fun_Instance().data.ChapterData.put(chapter);
        NativeDbManager::fun_Instance().data.SectionData.put(section);
    }

    // The server's answer names 3002 first, and the screen is expected to open on that section's
    // chapter, the second.
    play(R"(alter task.activity_back {"tasks": [[3002, 1, 3], [3001, 1, 3]]})");
    play("open TaskActivityChapter");
    play("expect text 第2章");
    look("activity-chapter");
    play("tap picture click_n.png");
    play("expect screen TaskActivitySection");
    play("expect text 活动乙");
    look("activity-section");
    // The line-up book opens whatever the energy; its battle button asks for it.
    userInfo().energy = 0;
    play("tap picture click_n.png");
    play("expect screen SelectHelper");
    // Each step back must lead to the screen that opened the one just left, down to the home
    // screen.
    for (const char* screen : {"TaskActivitySection", "TaskActivityChapter", "Main"}) {
        play("tap picture top_ui/backtomain_n.png");
        play(std::string("expect screen ") + screen);
    }
}

// The fork is entered after 1002 and offers 1003 and 1007. An arrow leads on to the line-up, and
// opening the fork again must still find the way back that was set before.
TEST_F(TaskScreensTest, AForksArrowsLeadToItsLineUpAndItsWayBackIsKept) {
    const auto& sections = staticData().SectionData;
    auto& fork = open<TaskBreakUILayer>();
    fork.setReturnType("Main");
    fork.initLayer(taskMainInfo().getSectionBySysId(1002), {&sections.at(1003), &sections.at(1007)});
    look("fork");
    play("tap picture roadarrow_n.png");
    play("expect screen SelectHelper");
    EXPECT_EQ(open<TaskBreakUILayer>().returnType, "Main");
}

// One card ends two levels above its old level and the other stays where it was, so exactly one of
// them may show the level-up picture.
TEST_F(TaskScreensTest, TheCardRowCheersOnlyForALevelGained) {
    const CardInfo& card = *cardMainInfo().getCardById(12);
    const CombatCardLevelupInfo risen({card.id, 5, card.level + 2, 0}, card);
    const CombatCardLevelupInfo stayed({card.id, 5, card.level, 0}, card);
    rootContainer().addAt<TaskResultCardLayer>({480, 200}, std::vector{risen, stayed});
    play("expect picture levelup_a.png");
    look("card-row");
    play("expect no picture levelup_a.png #2");
    play("expect no picture common/loading.png");
}

TEST_F(TaskScreensTest, ADropTellsOfItselfInThePanelsOwnTooltipAndTheClaimPopupTitlesInTheRegularFont) {
    // The panel stands on a section screen, which hides the home screen: an icon lets its touches through, and the
    // home screen's wheel would open the campaign.
    GameManager::fun_Instance().CurrentLayer->setVisible(false);
    auto& drops = rootContainer().add<TaskDropLayer>(false);
    // Picks a section that really drops a prop, as only a prop's icon is pressed below. At least
    // one section must do so, because the search result is used unchecked.
    const auto dropsAProp = [](const SectionRow& section) {
        return std::ranges::any_of(staticData().loadSectionDrop(section),
                                   [](const Drop& drop) { return drop.type == DropType::Prop; });
    };
    drops.refreshInfo(*std::ranges::find_if(staticData().SectionData, dropsAProp));
    const Vec2 icon = under<PropSprite>(drops).at(0)->worldBounds().center();
    struct Shown {
        Color titleColor;
        Vec2 titlePlace;
        double height;
        double descriptionHeight;
    };
    // Stays empty if the callback never runs, which the assertion after the press catches.
    std::optional<Shown> shown;
    // The tooltip lives only while the icon is held, so it is measured from within the press;
    // after the release it is gone. What is needed later is copied out as plain values, since the
    // nodes do not outlast it.
    game->afterThisFrame([&] {
        const ItemIntro& intro = *under<ItemIntro>(drops).at(0);
        const std::vector<Label*> texts = under<Label>(intro);
        const Label& title = *texts.at(0);
        const Size size = title.size();
        // Works out the middle of the title's left edge whatever its anchor. With an anchor of
        // (0.5, 0.5) and a width of 100, the point lies 50 left of the position and level with it.
        const Vec2 leftMiddle =
            title.position() - Vec2(title.anchor().x * size.width, (title.anchor().y - 0.5) * size.height);
        shown = {title.color(), leftMiddle, intro.size().height, texts.at(1)->size().height};
    });
    game->press(icon, 0.3);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->titleColor, Color(254, 246, 0));
    EXPECT_EQ(shown->titlePlace, Vec2(-243, -30));
    // The tooltip grows with its text: 100 above the description and 15 beneath it, however many
    // lines it has.
    EXPECT_DOUBLE_EQ(shown->height, 100 + shown->descriptionHeight + 15);
    EXPECT_TRUE(under<ItemIntro>(drops).empty());
    play("expect screen Main");

    GetThingsLayer::create("点石成金", {});
    const std::vector<Label*> titles = under<Label>(layerContainer());
    const auto title = std::ranges::find(titles, "点石成金", &Label::text);
    ASSERT_NE(title, titles.end());
    EXPECT_EQ((*title)->font(), kRegularFont);
}

// The first point lies on the popup's content and leaves it open; the second, further left, lies
// beside it and closes it.
TEST_F(TaskScreensTest, TheClaimPopupClosesOnATouchBesideItsContent) {
    for (const auto& [point, closes] : {std::pair{Vec2(760, 320), false}, {Vec2(204, 320), true}}) {
        GetThingsLayer::create("点石成金", {});
        game->press(point);
        game->wait(0.1);
        EXPECT_EQ(under<GetThingsLayer>(layerContainer()).empty(), closes) << point.x;
        // Clears a popup that stayed open, so that the next round counts only its own. The list is
        // a copy, so nodes can be removed while it is walked.
        for (GetThingsLayer* popup : under<GetThingsLayer>(layerContainer()))
            popup->removeFromParent();
    }
}

// Both dialogs use the same two captions, in size 24 in the reset dialog and 26 in the sweep
// dialog, so a size shared between them would fail one of the checks.
TEST_F(TaskScreensTest, TheResetDialogCaptionsItsButtonsInItsOwnSize) {
    const auto captionSizes = [](const Node& dialog) {
        std::vector<double> sizes;
        for (const char* caption : {"取消", "继续"}) {
            const std::vector<Label*> texts = under<Label>(dialog);
            // The search result is used unchecked, so each dialog must have both captions.
            sizes.push_back((*std::ranges::find(texts, caption, &Label::text))->fontSize());
        }
        return sizes;
    };
    EXPECT_THAT(captionSizes(dialogContainer().showCentered<TaskSubResetDialogLayer>(20, 1)), ElementsAre(24, 24));
    EXPECT_THAT(captionSizes(dialogContainer().showCentered<TaskSweepDialogLayer>(2)), ElementsAre(26, 26));
}

} // namespace
} // namespace qm
