/*
 * Opens the encounter screen through played gestures, as a player would, and measures the nodes
 * that result. Each test enters as the veteran, drags the main screen twice, taps the encounter's
 * picture and then goes on to the view it checks. Nodes are picked out of the live scene by the
 * text or picture they show, or by type, and their world bounds are compared with the wanted
 * layout. The gestures must come first, because the pointers taken from the scene describe it as
 * it stands at that moment.
 */
#include "game/views/layers/encounter/EncounterUILayer.h"
#include "game/views/layers/encounter/EncounterReward.h"
#include "platform/engine/Engine.h"
#include "platform/engine/nodes/Shapes.h"
#include "platform/engine/text/Label.h"
#include "platform/native/ui/ZoomScrollView.h"
#include "tests/support/GameTest.h"
#include "tests/support/Nodes.h"

#include <fmt/format.h>

namespace qm {
namespace {

using EncounterUILayerTest = GameTest;

// Searches depth first, testing a child before its descendants and a whole branch before the next
// sibling. The starting node itself is not tested. With several matches the first in that order is
// returned, and with none the result is null.
const Node* find(const Node& node, const std::function<bool(const Node&)>& fits) {
    for (const Node* child : node.children()) {
        if (fits(*child))
            return child;
        if (const Node* found = find(*child, fits))
            return found;
    }
    return nullptr;
}

TEST_F(EncounterUILayerTest, TheFragmentHintRunsBesideTheSlotWithinTheListFrame) {
    enterAs("veteran");
    play("drag 500 530 300 530");
    play("drag 500 530 300 530");
    play("tap picture main_ui/meetwar_n.png");
    play("tap picture encounter_ui/a_right_n.png");
    play("wait 1");
    const Node& scene = *Engine::fun_Instance().scene();
    // The cast gives null both when no node shows the text and when the node that does is not a
    // label, so the one assertion below covers either case.
    const auto* hint = dynamic_cast<const Label*>(
        find(scene, [](const Node& node) { return node.shownText() == "点左边的格子，挑一种想要的英雄碎片"; }));
    const Node* frame =
        find(scene, [](const Node& node) { return node.shownPicture() == "encounter_ui/list_frame.png"; });
    const Node* slot =
        find(scene, [](const Node& node) { return node.shownPicture() == "train_ui/a_eqitem_none.png"; });
    ASSERT_TRUE(hint && frame && slot);
    // Size 18 in a box of 220 by 54.
    EXPECT_EQ(hint->fontSize(), 18);
    EXPECT_EQ(hint->size(), (Size{220, 54}));
    const Rect box = hint->worldBounds();
    // The text bounds are in the label's own space, so they go through its world transform before
    // they can be compared with the frame. Box and drawn line are measured apart, since text can
    // be narrower or wider than the box it is set in.
    const Rect line = hint->worldTransform().apply(hint->textBounds());
    // The frame's gilt edge is 6 wide.
    const double inner = frame->worldBounds().right() - 6;
    EXPECT_LE(box.right(), inner);
    EXPECT_LE(line.right(), inner);
    EXPECT_EQ(hint->lineCount(), 2);
    EXPECT_LT(slot->worldBounds().right(), box.x);
}

TEST_F(EncounterUILayerTest, TheBattleListStandsAt35And30In330By590) {
    enterAs("veteran");
    play("drag 500 530 300 530");
    play("drag 500 530 300 530");
    play("tap picture main_ui/meetwar_n.png");
    // The list is recognised by its type rather than by a picture or text, and the first scroll
    // view in tree order is the one measured.
    const Node* list = find(*Engine::fun_Instance().scene(),
                            [](const Node& node) { return dynamic_cast<const ui::ZoomScrollView*>(&node) != nullptr; });
    ASSERT_TRUE(list);
    EXPECT_EQ(list->worldBounds(), (Rect{35, 30, 330, 590}));
}

TEST_F(EncounterUILayerTest, TheRulesStandInTheWideWindowOverADimOf150UnderATitleAt30) {
    enterAs("veteran");
    play("drag 500 530 300 530");
    play("drag 500 530 300 530");
    play("tap picture main_ui/meetwar_n.png");
    play("wait 1");
    play("tap picture ladder_ui/jlsm_font.png");
    play("wait 1");
    const std::vector<EncounterReward*> panels = nodesOf<EncounterReward>(*Engine::fun_Instance().scene());
    ASSERT_EQ(panels.size(), 1u);
    const EncounterReward& rules = *panels.front();
    // The search starts at the rules panel and not at the scene, so the same text or picture
    // elsewhere on the screen cannot stand in for the panel's own.
    const auto* title =
        dynamic_cast<const Label*>(find(rules, [](const Node& node) { return node.shownText() == "遭遇战说明"; }));
    const Node* window = find(rules, [](const Node& node) { return node.shownPicture() == "common/window_bg2.png"; });
    const std::vector<Veil*> dims = nodesOf<Veil>(rules);
    ASSERT_TRUE(title && window);
    // This must be fatal: the opacity check below reads the front element, which an empty vector
    // does not have.
    ASSERT_EQ(dims.size(), 1u);
    EXPECT_EQ(title->fontSize(), 30);
    EXPECT_EQ(dims.front()->opacity(), 150);
    EXPECT_TRUE(window->worldBounds().contains(title->worldBounds().center()));
    // The window keeps its own taps; one beside it closes the rules.
    const Vec2 inWindow = window->worldBounds().center();
    play(fmt::format("tap {} {}", static_cast<int>(inWindow.x), static_cast<int>(inWindow.y)));
    play("wait 1");
    EXPECT_EQ(nodesOf<EncounterReward>(*Engine::fun_Instance().scene()).size(), 1u);
    play("tap 480 20");
    play("wait 1");
    // The scene is searched afresh, because the panel, title and window found earlier belong to a
    // panel that should now be gone and must not be read again.
    EXPECT_TRUE(nodesOf<EncounterReward>(*Engine::fun_Instance().scene()).empty());
}

TEST_F(EncounterUILayerTest, TheTeamPickerIsShadedAboveAndBelowItsBook) {
    enterAs("veteran");
    play("drag 500 530 300 530");
    play("drag 500 530 300 530");
    play("tap picture main_ui/meetwar_n.png");
    play("wait 1");
    play("tap widget TeamLineup");
    play("expect screen LadderSelect");
    play("wait 1");
    const Node& scene = *Engine::fun_Instance().scene();
    const Node* above =
        find(scene, [](const Node& node) { return node.shownPicture() == "task_ui/res/shadowupside_bg.png"; });
    const Node* below =
        find(scene, [](const Node& node) { return node.shownPicture() == "task_ui/res/shadowunder_bg.png"; });
    ASSERT_TRUE(above) << "above";
    ASSERT_TRUE(below) << "below";
    // World y grows upward, so the upper shade is held by its top edge at 640 and the lower one by
    // its bottom edge at 0. The heights of the shades are left free.
    EXPECT_EQ(above->worldBounds().top(), 640);
    EXPECT_EQ(below->worldBounds().y, 0);
}

} // namespace
} // namespace qm
