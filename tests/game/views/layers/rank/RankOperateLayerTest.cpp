/*
 * Sets the heroes one after another on the lineup strip of the ranking panel and checks that no
 * figure rises above the panel's edge. The screen is opened once; after that the test hands single
 * cards to the strip directly and measures the skeleton that appears.
 */
#include "game/views/layers/rank/RankOperateLayer.h"
#include "frame/managers/NativeDbManager.h"
#include "game/views/layers/rank/RankLineupLayer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/animation/Skeleton.h"
#include "rules/tables/StaticData.h"
#include "tests/support/GameTest.h"

#include <set>

namespace qm {
namespace {

using RankOperateLayerTest = GameTest;

// Walks the tree depth first, parents before their children. A hidden node is left out, but its
// children are still searched and may be found.
template <class T>
void collect(Node& node, std::vector<T*>& found) {
    for (Node* child : node.children()) {
        if (auto* one = dynamic_cast<T*>(child); one && one->isVisible())
            found.push_back(one);
        collect(*child, found);
    }
}

template <class T>
std::vector<T*> allOf(Node& node) {
    std::vector<T*> found;
    collect(node, found);
    return found;
}

TEST_F(RankOperateLayerTest, EveryHeroOfTheBackRowStandsWithinThePanel) {
    enterAs("veteran");
    play("tap picture main_ui/ladder_n.png");
    play("tap text 排行榜");
    play("wait 1");
    const std::vector<RankOperateLayer*> panels = allOf<RankOperateLayer>(*Engine::fun_Instance().scene());
    ASSERT_EQ(panels.size(), 1U);
    const std::vector<RankLineupLayer*> strips = allOf<RankLineupLayer>(*panels[0]);
    ASSERT_EQ(strips.size(), 1U);
    // Within the gilt edge of the panel's picture.
    const double top = panels[0]->worldBounds().top() - 4;
    // A lone hero stands on the first spot, behind; a hero's figure is the same in each of his grades.
    std::set<int> figures;
    for (const CardRow& card : staticData().CardData) {
        // insert() reports false for an image already in the set, so each figure is measured once,
        // at the first card that carries it.
        if (card.roleClassify != 1 || !figures.insert(card.image).second)
            continue;
        strips[0]->refreshLineup({card.sysId});
        play("wait 0.5");
        const std::vector<Skeleton*> shown = allOf<Skeleton>(*strips[0]);
        ASSERT_EQ(shown.size(), 1U) << card.sysId;
        EXPECT_LE(shown[0]->worldBounds().top(), top) << "the hero of card " << card.sysId;
    }
    // Keeps the loop from passing with little or nothing measured, should the filter skip most
    // cards.
    EXPECT_GE(figures.size(), 20U);
}

} // namespace
} // namespace qm
