/*
 * Covers the parts of the bag that the played journeys do not reach: the sell box, the use of a
 * prop without the screen, the jump from the encounter and the zoom list. Those are started by
 * direct calls, and the outcome is read from the screen, the account or the bag's data. The last
 * two tests measure the panels instead, comparing font sizes, text boxes and the grid of the
 * detail rows. The bag's layer exists only after the screen is open, so openBag comes before
 * whatever needs it.
 */
#include "game/views/layers/bag/BagUILayer.h"

#include "frame/managers/LogicSystemManager.h"
#include "game/data/UserInfo.h"
#include "game/logic/BagLogic.h"
#include "game/views/layers/bag/BagDetialInfoLayer.h"
#include "game/views/layers/bag/BagScrollLayer.h"
#include "game/views/layers/bag/SellCountDialog.h"
#include "game/views/public/layer/TableScrollLayer.h"
#include "platform/engine/text/Label.h"
#include "tests/support/GameTest.h"
#include "tests/support/Nodes.h"

namespace qm {
namespace {

// What no tap in the bag leads to. The rest is played by the journeys.
class BagUILayerTest : public GameTest {
protected:
    // Gold starts at 0 and energy at 1, so the accounts expected later show the gains directly:
    // 1500 from the sale and 30 from the energy prop.
    BagUILayerTest() { enterAs("veteran", {{"gold", 0}, {"energy", 1}}); }

    BagUILayer& openBag() {
        play("open Bag");
        play("expect screen Bag");
        return *logic<BagLogic>().layer;
    }
};

TEST_F(BagUILayerTest, TheSellBoxSellsAllThatIsTickedAndLeavesNoMarks) {
    BagUILayer& bag = openBag();
    bag.ShowSellBox(true);
    play("tap picture props/1011.png #1");
    // Leaving the box by its back button sells nothing and must also clear the mark, or the next
    // sale would start with this prop ticked.
    play("tap text 返回 near 售价");
    EXPECT_EQ(bagMainInfo().getSamePropById(1011)->sellNum, std::nullopt);

    bag.ShowSellBox(true);
    // The first and last taps hit the same cell, so that one is unticked again and the sale covers
    // the other two. Prop 1001 accordingly keeps its 5, while 1002 is gone from the bag.
    for (const char* tick : {"tap 101 495", "tap 208 495", "tap 315 495", "tap 101 495"})
        play(tick);
    play("expect text 1500");
    play("tap text 确定");
    play("expect account gold=1500");
    play("expect no widget BagSellBoxLayer");
    EXPECT_EQ(bagMainInfo().getSamePropById(1001)->num, 5);
    EXPECT_EQ(bagMainInfo().getSamePropById(1002), nullptr);
    game->compareBooks();
}

TEST_F(BagUILayerTest, AnEnergyPropIsUsedWithoutTheScreen) {
    // The request takes the id of the entry in the bag, not the prop id 1002 it is looked up by.
    logic<BagLogic>().send_UseEn_OutBagUI(bagMainInfo().getSamePropById(1002)->id);
    play("expect account energy=31");
    game->compareBooks();
}

TEST_F(BagUILayerTest, TheEncounterOpensTheHeroFragments) {
    // The bag has not been opened before, so the notice alone has to open it, switch to the third
    // tab and select a fragment.
    fun_Notifier(LOGIC::BAG, LOGIC_ACTION::Encounter2Bag);
    play("expect picture bag_ui/item3btn_s.png");
    EXPECT_EQ(logic<BagLogic>().selection()->sysId, 10001);
}

TEST_F(BagUILayerTest, TheZoomListShowsTheLinesOfATab) {
    // Added straight to the bag's layer, with the kind of fragments given to it, so it does not
    // depend on the tab that is open.
    auto& list = openBag().addAt<BagScrollLayer>({500, 100}, "bag", BagKind::CardFragment);
    EXPECT_EQ(list.totalCount(), 3);
    play("expect text 120/10");
    // Switched after the lines are built; the check boxes have to appear on the lines already
    // there.
    list.setMultiple(true);
    play("expect picture a_check_box_normal.png");
}

TEST_F(BagUILayerTest, ThePanelsAndTheSellDialogSetTheirNamesAndTextsInTheirOwnSizes) {
    // Takes the first visible label with exactly this text. Hidden ones are passed over, as a
    // label may stay in the tree without being shown.
    const auto labelIn = [](const Node& root, std::string_view text) -> const Label* {
        for (const Label* label : nodesOf<const Label>(root))
            if (label->text() == text && label->isVisible())
                return label;
        return nullptr;
    };
    struct Case {
        std::string_view toTab;
        std::string_view name;
        double nameSize;
        std::string_view text;
        Size textBox;
    };
    const Case cases[] = {
        {"", "小面包", 24, "刚出炉的点心，恢复10点体力。", {330, 65}},
        {"tap picture bag_ui/item2btn_n.png", "木柄铁锤", 23, "敲敲打打，生意就这样开了张。", {420, 65}},
    };
    BagUILayer& bag = openBag();
    for (const Case& c : cases) {
        // The first case has no tap and so reads the tab that the bag opens with.
        if (!c.toTab.empty())
            play(c.toTab);
        const Label* name = labelIn(bag, c.name);
        const Label* text = labelIn(bag, c.text);
        ASSERT_TRUE(name && text) << c.name;
        EXPECT_EQ(name->fontSize(), c.nameSize) << c.name;
        EXPECT_EQ(text->size(), c.textBox) << c.name;
        // The box has a fixed width, so a text that begins at 0 within it is set to the left and
        // not centred.
        EXPECT_EQ(text->textBounds().x, 0) << "left-aligned: " << c.name;
    }

    play("tap picture bag_ui/item1btn_n.png");
    play("tap text 出售");
    const std::vector<const SellCountDialog*> dialogs = nodesOf<const SellCountDialog>(bag);
    ASSERT_EQ(dialogs.size(), 1U);
    // Searched from the dialog, because the panel behind it holds the same text in a box of 330 by
    // 65.
    const Label* text = labelIn(*dialogs.front(), cases[0].text);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->size(), Size(255, 70));
    EXPECT_EQ(text->textBounds().x, 0);
}

TEST_F(BagUILayerTest, TheDetailPanelSetsEachRowInACellOfTheScrollGrid) {
    openBag();
    play("tap picture bag_ui/item2btn_n.png");
    play("tap text 详情");
    const std::vector<BagDetialInfoLayer*> panels = nodesOf<BagDetialInfoLayer>(*logic<BagLogic>().layer);
    ASSERT_EQ(panels.size(), 1U);
    const std::vector<TableScrollLayer*> grids = nodesOf<TableScrollLayer>(*panels.front());
    ASSERT_EQ(grids.size(), 1U);
    const TableScrollLayer& grid = *grids.front();
    EXPECT_EQ(grid.size(), Size(455, 385));

    // Rows from the top, one to a cell of 455 x 40; the titles in the order of the sections.
    std::vector<std::string> titles;
    const std::vector<Node*> rows = grid.items();
    // More than three rows, so that there are entries besides the three titles.
    ASSERT_GT(rows.size(), 3U);
    const double top = rows.front()->position().y;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const Node& row = *rows[index];
        EXPECT_EQ(row.size(), Size(455, 40));
        // The rows are placed by their middle: 227.5 is half the width of 455, and the row with
        // index 2 stands 80 below the first.
        EXPECT_EQ(row.position(), Vec2(227.5, top - 40.0 * static_cast<double>(index))) << index;
        // The middle of the row and its position must meet in the world, which fails for a row
        // anchored at a corner.
        EXPECT_EQ(row.toWorld(row.size().at(Anchor::center)), row.parent()->toWorld(row.position())) << index;
        for (const Label* label : nodesOf<const Label>(row))
            if (label->fontSize() == 23)
                titles.push_back(label->text());
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"掉落途径", "可合成装备", "可装备英雄"}));
}

} // namespace
} // namespace qm
