/*
 * Sends touches to buttons, grids, page lists and zoom lists and checks what counts as a tap, a
 * hold, a drag or a glide. The fixture's callbacks write cell numbers, page numbers or item ids
 * into tapped, which the tests compare in order. Points are given in the design area and go
 * through at() to the window. Scroll positions are compared with exact figures, so a change to the
 * friction, the overshoot or the drag threshold shows up here.
 */
#include "frame/managers/GameManager.h"
#include "frame/managers/ZoomScrollListener.h"
#include "game/views/public/layer/ButtonLayer.h"
#include "game/views/public/layer/PageScrollLayer.h"
#include "game/views/public/layer/ScrollListLayer.h"
#include "game/views/public/layer/TableScrollLayer.h"
#include "tests/support/FrameTest.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kCell[] = "common/equip/a_eqitem0_bg.png";

/// On a wide window, where the design area does not begin at the origin.
class TappingTest : public FrameTest {
protected:
    TappingTest() : FrameTest(1136, 640) {}

    Vec2 at(double x, double y) const { return page.toWorld({x, y}); }

    /// Three cells wide and two high, at the origin of the design area.
    TableScrollLayer& addGrid(int cells, Direction direction = Direction::Vertical) {
        // The 300 by 200 view shows cells 100 apart. They are numbered from 1 as they are pushed,
        // and a tap records that number. refreshPosition() follows the last push, so the whole set
        // gets laid out.
        auto& grid = page.add<TableScrollLayer>(Size(300, 200));
        grid.setDirection(direction);
        for (int cell = 1; cell <= cells; ++cell)
            grid.pushItem<ButtonLayer>(kCell, [this, cell] { tapped.push_back(cell); });
        grid.refreshPosition();
        return grid;
    }

    Layer& page = engine.runScene().addAt<Layer>(gameManager().margins());
    std::vector<int> tapped;
};

TEST_F(TappingTest, ANodeTapsWhenTheFingerLiftsOnIt) {
    auto& button = page.addAt<ButtonLayer>({100, 100}, kCell, [this] { tapped.push_back(1); });
    button.setScale(2);
    drag(at(100, 100), at(300, 100));
    EXPECT_THAT(tapped, IsEmpty());

    // The finger lifts 76 points from the centre, which the picture covers at scale 2 but not at
    // the pressed 1.8. The release must be judged by the unpressed size, or taps near the edge
    // would be lost.
    engine.touches().begin(0, at(175, 100));
    wait(0.1);
    EXPECT_DOUBLE_EQ(button.scaleX(), 1.8);
    engine.touches().move(0, at(176, 100));
    engine.touches().end(0, at(176, 100));
    wait(0.1);
    EXPECT_THAT(tapped, ElementsAre(1)) << "at the edge, which the shrunken picture no longer covers";
    EXPECT_DOUBLE_EQ(button.scaleX(), 2);

    button.setTouchEnabled(false);
    tap(at(100, 100));
    EXPECT_THAT(tapped, ElementsAre(1));
}

TEST_F(TappingTest, ADelayedHoldNeedsTheFingerToStay) {
    auto& button = page.addAt<ButtonLayer>({100, 100}, kCell, [] {});
    button.setBeginListener([this] { tapped.push_back(1); }, 0.5);
    // Lifting before the 0.5 seconds are over cancels the hold, and the wait shows that it does
    // not fire late.
    tap(at(100, 100));
    wait(1);
    EXPECT_THAT(tapped, IsEmpty());
    engine.touches().begin(0, at(100, 100));
    wait(1);
    EXPECT_THAT(tapped, ElementsAre(1));
}

TEST_F(TappingTest, ATooltipStaysInTheWindowAndNeverOutlastsTheHold) {
    // The fourth cell stands first in the second row, centred at (50, 50).
    auto& cell = static_cast<ButtonLayer&>(*addGrid(9).items()[3]);
    cell.title = "面包";
    cell.enabled_ShowIntro(page, {-40, 20}, 0, true);
    // The finger lifts, or moves 15 points while still on the cell, or the cell is removed. The
    // removal comes last because the other two need the cell.
    const std::function<void()> endings[] = {[&] { engine.touches().end(0, at(50, 50)); },
                                             [&] { engine.touches().move(0, at(50, 65)); },
                                             [&] { cell.removeFromParent(); }};
    for (const auto& end : endings) {
        engine.touches().begin(0, at(50, 50));
        ASSERT_TRUE(shows("面包"));
        EXPECT_EQ(nodeShowing("面包")->parent()->worldBounds().origin(), Vec2());
        end();
        EXPECT_FALSE(shows("面包"));
    }
}

TEST_F(TappingTest, AGridTellsATapFromADrag) {
    addGrid(12);
    tap(at(50, 150));
    tap(at(250, 50));
    // A finger that strays 10 points still taps, here cell 2, while 10.5 makes it a drag. The tap
    // after these falls below the view, where the third row is out of sight, so no cell may
    // answer.
    drag(at(150, 150), at(160, 150));
    drag(at(150, 150), at(160.5, 150));
    tap(at(50, -50));
    EXPECT_THAT(tapped, ElementsAre(1, 6, 2));
}

TEST_F(TappingTest, AGridGlidesAndSpringsBack) {
    TableScrollLayer& grid = addGrid(30);
    // Thirty cells make ten rows of 100, so the top row is in view at 200 - 1000 = -800.
    EXPECT_EQ(grid.contentPosition(), Vec2(0, -800));
    // A pull of 180 past the start gets 40 beyond it, and the grid is back within half a second.
    drag(at(150, 190), at(150, 10));
    EXPECT_EQ(grid.contentPosition().y, -840);
    wait(0.5);
    EXPECT_EQ(grid.contentPosition().y, -800);

    drag(at(150, 10), at(150, 110));
    // The drag of 100 leads to -700, and the first glide step of 9.5 is already added. Each later
    // step is 0.95 of the one before.
    EXPECT_DOUBLE_EQ(grid.contentPosition().y, -700 + 9.5);
    wait(2);
    // 32 steps add up to 9.5 * (1 - 0.95^32) / 0.05, about 153.2, so the grid rests near -546.8.
    EXPECT_NEAR(grid.contentPosition().y, -700 + 190 * (1 - std::pow(0.95, 32)), 0.01);
}

TEST_F(TappingTest, AShortGridReturnsToItsStart) {
    for (const Direction direction : {Direction::Vertical, Direction::Horizontal}) {
        TableScrollLayer& grid = addGrid(3, direction);
        // Vertical grids fill rows, so the third cell ends the top row. Horizontal ones fill
        // columns of two, so it heads the second column.
        EXPECT_EQ(grid.items()[2]->toWorld({}), direction == Direction::Vertical ? at(250, 150) : at(150, 150));
        const Vec2 start = grid.contentPosition();
        drag(at(290, 190), at(200, 100));
        wait(1);
        EXPECT_EQ(grid.contentPosition(), start);
    }
}

TEST_F(TappingTest, APageListKeepsOnlyTheNeighboursBuilt) {
    std::map<int, Handle<Node>> contents;
    auto& pages = page.add<PageScrollLayer>();
    pages.layerInit(5, {400, 200}, {380, 200}, 3);
    pages.onPageInit = [&](int index, Node& panel) {
        tapped.push_back(index);
        contents[index] = panel.add();
    };
    wait(0.2);
    pages.scrollToPage(5);
    wait(1);
    // Starting on page 3 builds 2, 3 and 4. Going to 5 builds 5, keeps its neighbour 4 without
    // building it again, and drops 2 and 3, whose handles turn empty.
    EXPECT_THAT(tapped, ElementsAre(2, 3, 4, 5));
    EXPECT_TRUE(!contents[2] && !contents[3] && contents[4] && contents[5]);
}

TEST_F(TappingTest, AZoomListReachesTheLivingHandlerOfItsName) {
    auto& listeners = ZoomScrollListener::fun_Instance();
    Node& screen = page.add();
    listeners.fun_regListener("friendsort.create", screen, [this](ui::ZoomItem& item) { tapped.push_back(item.id()); });
    // Names must match as a whole: taking this one as a prefix would remove the handler registered
    // above.
    listeners.fun_removeListener("friend");
    auto& list = page.add<ScrollListLayer>("friendsort");
    list.fun_initSort({});
    list.fun_initialize(3);
    list.fun_indexChange(2);
    EXPECT_EQ(tapped.size(), 9U);
    EXPECT_TRUE(shows("2/3"));

    // The handler was registered for this node, so it must not be called once the node is gone.
    // The count staying at 9 shows that the second fun_initialize() did not reach it.
    screen.removeFromParent();
    list.fun_initialize();
    EXPECT_EQ(tapped.size(), 9U);
}

} // namespace
} // namespace qm
