/*
 * Opens the ladder's summary and drags it, to show that the player's own record and the reward
 * bands lie on one scrolling page. A text counts as in view when its centre is inside the grid's
 * bounds, so the tests compare world positions before and after the drags.
 */
#include "game/views/layers/ladder/RewardSummry.h"
#include "game/views/public/layer/TableScrollLayer.h"
#include "platform/engine/Engine.h"
#include "tests/support/GameTest.h"
#include "tests/support/Nodes.h"

namespace qm {
namespace {

using RewardSummryTest = GameTest;

// Gives the first node whose whole shown text equals the one asked for, or null when there is
// none; a longer text that merely contains it does not match.
const Node* textUnder(const Node& root, std::string_view text) {
    for (const Node* node : nodesOf<const Node>(root)) {
        if (node->shownText() == text)
            return node;
    }
    return nullptr;
}

TEST_F(RewardSummryTest, TheWholeSummaryScrollsAndItsLastBandComesIntoView) {
    enterAs("veteran");
    play("tap picture main_ui/ladder_n.png");
    play("tap picture ladder_ui/jlsm_font.png");
    play("wait 1");
    const std::vector<const RewardSummry*> panels = nodesOf<const RewardSummry>(*Engine::fun_Instance().scene());
    ASSERT_EQ(panels.size(), 1U);
    const std::vector<const TableScrollLayer*> grids = nodesOf<const TableScrollLayer>(*panels[0]);
    ASSERT_EQ(grids.size(), 1U);
    const Node* history = textUnder(*grids[0], "历史最高排名：");
    const Node* lastBand = textUnder(*grids[0], "第501名以后");
    ASSERT_TRUE(history && lastBand) << "the own rank and the bands scroll as one page";
    const Rect view = grids[0]->worldBounds();
    EXPECT_TRUE(view.contains(history->worldBounds().center()));
    EXPECT_FALSE(view.contains(lastBand->worldBounds().center()));

    const double historyAt = history->worldBounds().center().y;
    const double bandAt = lastBand->worldBounds().center().y;
    // Each drag runs 320 points, from y 140 to 460, so the two ask for 640 together.
    play("drag 480 140 480 460");
    play("drag 480 140 480 460");
    play("wait 1");
    EXPECT_TRUE(view.contains(lastBand->worldBounds().center()));
    EXPECT_FALSE(view.contains(history->worldBounds().center()));
    // Equal shifts show that both texts ride on the same page; two lists scrolling apart could
    // pass the checks above.
    EXPECT_DOUBLE_EQ(history->worldBounds().center().y - historyAt, lastBand->worldBounds().center().y - bandAt);
}

} // namespace
} // namespace qm
