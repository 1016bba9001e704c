/*
 * Opens the team dungeon screen and measures its layout in world coordinates instead of comparing
 * pictures. The nodes are found by walking the scene for a type, a picture or a shown text, after
 * a second's wait for the screen to settle.
 */
#include "game/views/layers/teamfb/TeamFbUILayer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/text/Label.h"
#include "platform/native/ui/ZoomScrollView.h"
#include "tests/support/GameTest.h"
#include "tests/support/Nodes.h"

#include <algorithm>

namespace qm {
namespace {

using TeamFbUILayerTest = GameTest;

TEST_F(TeamFbUILayerTest, TheListShowsNineRowsUnderTheHeadsUpBar) {
    enterAs("veteran");
    play("open TeamFb");
    play("wait 1");
    const Node& scene = *Engine::fun_Instance().scene();
    const std::vector<const TeamFbUILayer*> screens = nodesOf<const TeamFbUILayer>(scene);
    ASSERT_EQ(screens.size(), 1U);
    const std::vector<const ui::ZoomScrollView*> lists = nodesOf<const ui::ZoomScrollView>(*screens[0]);
    ASSERT_EQ(lists.size(), 1U);
    const Rect view = lists[0]->worldBounds();
    EXPECT_EQ(view.size(), (Size{400, 530}));
    const std::vector<const ui::ZoomItem*> items = nodesOf<const ui::ZoomItem>(*lists[0]);
    // A row counts when its centre lies inside the list, so one cut by the edge is in or out by
    // its larger half.
    const auto inView = std::ranges::count_if(items, [&view](const ui::ZoomItem* item) {
        return item->isVisible() && view.contains(item->worldBounds().center());
    });
    EXPECT_EQ(inView, 9);

    const std::vector<const Node*> nodes = nodesOf<const Node>(scene);
    const auto bar =
        std::ranges::find_if(nodes, [](const Node* node) { return node->shownPicture() == "top_ui/header_bg2.png"; });
    ASSERT_NE(bar, nodes.end());
    // Takes the highest of all rows, in view or not. With y growing upwards, its top may at most
    // touch the lower edge of the bar.
    const auto top = std::ranges::max(items, {}, [](const ui::ZoomItem* item) { return item->worldBounds().top(); });
    EXPECT_LE(top->worldBounds().top(), (*bar)->worldBounds().y);
}

TEST_F(TeamFbUILayerTest, TheIntroductionWrapsAt20In430By180AboveTheContribution) {
    enterAs("veteran");
    play("open TeamFb");
    play("wait 1");
    const Label* intro = nullptr;
    const Label* contribution = nullptr;
    for (const Label* label : nodesOf<const Label>(*Engine::fun_Instance().scene())) {
        if (label->shownText().starts_with("仓库被一伙"))
            intro = label;
        else if (label->shownText() == "贡献0%")
            contribution = label;
    }
    ASSERT_TRUE(intro && contribution);
    EXPECT_EQ(intro->fontSize(), 20);
    EXPECT_EQ(intro->size(), (Size{430, 180}));
    EXPECT_EQ(intro->lineCount(), 2);
    // Measures the written text and not the label, whose 180 high box is larger than its two lines
    // need and says little about where they stand.
    const Rect text = intro->worldTransform().apply(intro->textBounds());
    EXPECT_GT(text.y, contribution->worldBounds().top());
}

} // namespace
} // namespace qm
