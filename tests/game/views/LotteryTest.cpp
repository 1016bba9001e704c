/*
 * Drives the lottery through a played journey with altered server replies and checks what the
 * screen then shows: which symbols the reels stop on and where a prize's count is drawn. One test
 * leaves the screen aside and works on the reel data directly, to pin the order in which the
 * strips follow one another. Symbols are found by their place on the screen, by a search through
 * the whole layer.
 */
#include "frame/managers/LogicSystemManager.h"
#include "game/data/lottery/TigerMainInfo.h"
#include "game/logic/LotteryLogic.h"
#include "game/views/layers/lottery/LotteryMainUILayer.h"
#include "game/views/layers/lottery/SlotItem.h"
#include "game/views/public/node/IconNode.h"
#include "tests/support/GameTest.h"
#include "tests/support/Nodes.h"

namespace qm {
namespace {

class Lottery : public GameTest {
protected:
    Lottery() {
        enterAs("veteran");
        play("open Lottery");
        play("expect text 免费次数：5/5");
    }

    /// The pictures that lie around a point of the screen's reels.
    static void collectSymbols(const Node& node, Vec2 point, std::vector<std::string>& found) {
        // The symbols' names differ in one digit, so a picture is recognised by the length of its
        // path alone. Its middle must lie less than 2 units from the point.
        if (node.shownPicture().size() == std::string_view("lottery_ui/1.png").size() &&
            (node.toWorld(node.size().center()) - point).length() < 2)
            found.emplace_back(node.shownPicture());
        for (const Node* child : node.children())
            collectSymbols(*child, point, found);
    }

    static std::vector<std::string> symbolsAt(Vec2 point) {
        std::vector<std::string> found;
        collectSymbols(*logic<LotteryLogic>().layer, point, found);
        return found;
    }
};

TEST_F(Lottery, TheReelsStopOnTheSymbolsOfThePrizes) {
    play("alter lottery.gold_back randomList=[[1,1051,1],[2,1031,1],[3,1041,1],[11,2205,1],[6,2301,1],[7,2101,1],"
         "[4,10001,1],[3,1041,1],[1,1051,1]]");
    play("tap text 招募九次");
    play("expect widget LotteryResultLayer");

    // The symbol is mostly the first number of the prize's row, but the fourth prize, of kind 11,
    // shows symbol 4 just as the seventh, of kind 4, does.
    constexpr int kSymbols[] = {1, 2, 3, 4, 6, 7, 4, 3, 1};
    // The prizes fill the middle reel first, then the left and the right one, three to a reel from
    // the top. The prize with index 4 is thus sought at x 347 and y 422 - 80 = 342.
    constexpr double kReelX[] = {480, 347, 613};
    for (int prize = 0; prize < 9; ++prize) {
        // Comparing the whole list also catches a second symbol lying on the same spot.
        const std::vector<std::string> expected{"lottery_ui/" + std::to_string(kSymbols[prize]) + ".png"};
        EXPECT_EQ(symbolsAt({kReelX[prize / 3], 422.0 - 80 * (prize % 3)}), expected) << prize;
    }
}

TEST_F(Lottery, EachSingleResultTakesTheNextRunningOrder) {
    TigerInfo machine;
    EXPECT_EQ(machine.showList[3], (ReelStrip{{7, 6, 1, 5, 3, 2, 4}}));
    // A single prize moves the strips on from the initial order, and it is read as a fragment,
    // which shows in its title.
    machine.init({Prize::read(Value::row(9, 10101, 10))});
    EXPECT_EQ(machine.showList[1], (ReelStrip{{5, 2, 5, 1, 7, 6, 3}}));
    EXPECT_EQ(machine.showList[2], (ReelStrip{{3, 2, 5, 7, 4, 6, 1}}));
    EXPECT_TRUE(machine.randomList.front().isFragment);
    EXPECT_EQ(machine.randomList.front().itemData.title(), "石铁山(碎片)");
}

TEST_F(Lottery, APrizesCountBeginsRightOfAndBelowThePicturesMiddle) {
    play("alter lottery.gold_back randomList=[[1,1051,12]]");
    play("tap text 招募一次");
    play("within 30 expect text 恭喜您抽中了");
    play("wait 2");
    const std::vector<const SlotItem*> cells = nodesOf<const SlotItem>(*logic<LotteryLogic>().layer);
    ASSERT_EQ(cells.size(), 1U);
    const IconNode& picture = *cells.front()->item;
    ASSERT_TRUE(picture.lbl_num);
    const Vec2 middle = picture.worldBounds().center();
    const Rect count = picture.lbl_num->worldBounds();
    // The count is fixed by its left edge across but by its middle upwards, so a longer number
    // grows to the right and stays at the same height.
    EXPECT_NEAR(count.x, middle.x + 27, 0.5);
    EXPECT_NEAR(count.center().y, middle.y - 27, 0.5);
}

} // namespace
} // namespace qm
