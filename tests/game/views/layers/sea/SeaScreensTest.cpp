/*
 * Plays the sea trip across its screens: the map with its posts, the fight and its result, the
 * reward dialog and the market. Tests reach the live map through SeaLogic's mapLayer and the run's
 * state through seaInfo(), and change that state directly where playing up to it would take long.
 * While a result is shown the map waits in the layer cache, and the way out decides whether it is
 * used again or given up.
 */
#include "frame/managers/LayerCacheManager.h"
#include "frame/managers/LogicSystemManager.h"
#include "game/data/sea/SeaMainInfo.h"
#include "game/logic/SeaLogic.h"
#include "game/views/layers/container/RootContainerLayer.h"
#include "game/views/layers/sea/main/SeaMapLayer.h"
#include "game/views/layers/sea/main/SeaRewardDialogLayer.h"
#include "game/views/layers/sea/main/SeaRewardItemNode.h"
#include "game/views/layers/sea/main/SeaUILayer.h"
#include "tests/support/GameTest.h"

#include <tuple>

namespace qm {
namespace {

class SeaScreensTest : public GameTest {
protected:
    void openSea() {
        play("open SeaMain");
        play("expect widget house1");
    }
    // Call it only while the map exists: after openSea(), and not once a way out has cleared
    // mapLayer.
    SeaUILayer& map() const { return *logic<SeaLogic>().mapLayer; }

    /// From the map through the line-up to the result of a fight that ends as the holder's cards say.
    void fightPost(int post, const std::string& holder) {
        play("tap widget house" + std::to_string(post));
        play("tap picture next_section.png");
        play("tap widget SelectHelperBookItem #1");
        // The reply is altered before the fight is started, since the cards in it settle who wins.
        play("alter sea.ready_back npcCardList=" + holder);
        play("tap picture go_t.png");
        play("within 180 expect screen SeaResult");
    }
};

/// Holders of posts 1 and 2, whose cards the server numbers 100 x post + place.
constexpr char kFallsAtOnce[] = "[[101,10087,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]]";
// Three of the fields that are 1, 1 and 0 above are 99999 here, so the player loses to this holder
// and beats the other.
constexpr char kStrikesHard[] = "[[201,10087,99999,99999,0,99999,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]]";

TEST_F(SeaScreensTest, TheCameraFollowsTheGroupOfThePostAndTheDragStopsAtBothEnds) {
    enterAs("veteran");
    openSea();
    SeaUILayer& screen = map();
    // The first and last post of each group: 1 to 4, 5 to 8, 9 to 11 and 12 to 15. A post taken
    // into the wrong group would show at one of these borders.
    for (const auto& [post, offset] : {std::pair{1, 0.0},
                                       {4, 0.0},
                                       {5, -655.0},
                                       {8, -655.0},
                                       {9, -1295.0},
                                       {11, -1295.0},
                                       {12, -1500.0},
                                       {15, -1500.0}}) {
        screen.moveMapLayer(post);
        EXPECT_EQ(screen.mapOffset(), offset) << post;
    }
    // The map stands at -1500 after post 15. One drag of 800 points must leave it between the
    // ends, while three more ask for 2400, beyond the whole range, so the map has to stop at 0.
    // The three drags back test the other end in the same way.
    play("drag 100 300 900 300");
    EXPECT_GT(screen.mapOffset(), -1500);
    EXPECT_LT(screen.mapOffset(), 0);
    for (int drag = 0; drag < 3; ++drag)
        play("drag 100 300 900 300");
    EXPECT_EQ(screen.mapOffset(), 0);
    for (int drag = 0; drag < 3; ++drag)
        play("drag 900 300 100 300");
    EXPECT_EQ(screen.mapOffset(), -1500);
}

TEST_F(SeaScreensTest, ATripAfterTheMapWasBuiltAgainTakesTheVehicleOfItsOwnRoute) {
    enterAs("veteran");
    openSea();
    play("tap widget house1");
    play("expect text 1/15");
    // The run stands at post 4, which the last fight opened; the map is built anew there with the boat of route 4.
    SeaMainInfo& sea = seaInfo();
    // Copied from post 1, so that post 4 has a holder to show without any fight having been
    // played.
    const SeaAdventure holder = *sea.getAdventureInfoById(1);
    for (int post = 1; post <= 3; ++post)
        sea.post(post)->status = SeaPostStatus::Passed;
    SeaStatusEntity& fourth = *sea.post(4);
    fourth.status = SeaPostStatus::Open;
    // Marks the trip to post 4 as still to be made; the flag has to be down again once the group
    // has arrived.
    fourth.isToolRun = true;
    fourth.adventure = holder;
    // Leaving for the main screen and coming back makes the map read the altered posts.
    play("open Main");
    openSea();
    EXPECT_EQ(map().map().vehicle(), "sea_boat");

    // The tap starts the trip, and the vehicle must change from the boat the map was built with to
    // the train.
    play("tap widget house4");
    EXPECT_EQ(map().map().vehicle(), "sea_train");
    play("within 40 expect text 4/15");
    EXPECT_FALSE(fourth.isToolRun);
}

TEST_F(SeaScreensTest, ABoxOfEveryKindShowsEachCellApartWithinTheDialog) {
    enterAs("veteran");
    openSea();
    Reward items;
    items.cards.push_back({.cardId = 10003});
    items.fragments.push_back({1, 10103, 4});
    items.equips.push_back({2, 2206, 1, 3});
    items.props.push_back({3, 1031, 2});
    auto& dialog = map().add<SeaRewardDialogLayer>([] {});
    dialog.setPosition(kDesignSize.center());
    dialog.initLayer(500, 20, items);
    play("wait 3");

    std::vector<Rect> cells;
    for (Node* child : dialog.children()) {
        // The cells are measured by their fixed size around their own position, whatever the
        // picture inside covers.
        if (dynamic_cast<SeaRewardItemNode*>(child))
            cells.push_back(Rect::around(child->toWorld({}), SeaRewardItemNode::kSize));
    }
    ASSERT_EQ(cells.size(), 7U);
    const Rect window = Rect::around(dialog.toWorld({}), {556, 415});
    for (std::size_t one = 0; one < cells.size(); ++one) {
        // With two opposite corners inside the window, the whole cell is inside.
        EXPECT_TRUE(window.contains(cells[one].origin()) && window.contains(cells[one].at({1, 1}))) << one;
        // Starting at one + 1 compares each pair once and no cell with itself: 21 pairs for 7
        // cells.
        for (std::size_t other = one + 1; other < cells.size(); ++other)
            EXPECT_FALSE(cells[one].intersects(cells[other])) << one << " " << other;
    }
}

TEST_F(SeaScreensTest, EveryWayOutOfAResultButNextGivesUpTheMapThatWaitedHidden) {
    enterAs("veteran");
    // A win passes post 1, so the loss is fought on post 2.
    for (const auto& [post, holder, way] : {std::tuple{1, kFallsAtOnce, "tap picture top_ui/backtomain_n.png"},
                                            std::tuple{2, kStrikesHard, "tap picture fighthero_btn.png"}}) {
        openSea();
        fightPost(post, holder);
        // The map has to be waiting before the way out is taken, or its absence afterwards would
        // prove nothing.
        ASSERT_TRUE(LayerCacheManager::fun_Instance().fun_poll("SeaMain")) << way;
        play(way);
        play("wait 1");
        EXPECT_FALSE(LayerCacheManager::fun_Instance().fun_poll("SeaMain")) << way;
        EXPECT_FALSE(logic<SeaLogic>().mapLayer) << way;
    }
    play("expect screen TrainSystem");
}

TEST_F(SeaScreensTest, NextAfterAWinMovesTheMapThatWaitedOnToTheNextPost) {
    enterAs("veteran");
    openSea();
    fightPost(1, kFallsAtOnce);
    play("tap picture next_section.png");
    play("expect screen SeaMain");
    // The run moved from post 1 to post 2 on the map that had waited.
    EXPECT_EQ(map().map().postIndex(), 2);
    play("expect widget house2");
    play("expect picture sea/box/1_1.png");
    game->compareBooks();
}

TEST_F(SeaScreensTest, TheMarketGoesOnCountingWhenAPaidRenewalIsRefused) {
    enterAs("veteran");
    openSea();
    play("tap text 商店");
    play("expect screen SeaShop");
    seaInfo().perCoolingTime = 100;
    // Set up before the tap, so that the paid renewal itself meets the refusal.
    play("refuse sea.marketlist");
    play("tap text 刷新");
    play("expect text 是否花费20黄金立即刷新？");
    play("tap text 确定");
    play("expect text 服务器拒绝了这次请求");
    play("wait 3");
    // The count was set to 100 and at least three seconds have passed, so below 98 means that it
    // still runs. Above 90 means that the refused renewal neither cleared it nor made it run
    // faster.
    EXPECT_LT(seaInfo().perCoolingTime, 98);
    EXPECT_GT(seaInfo().perCoolingTime, 90);
    play("expect screen SeaShop");
}

} // namespace
} // namespace qm
