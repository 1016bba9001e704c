/*
 * Adds the fragment picker to the encounter and checks where its cells stand and how one is drawn.
 * The cells are gathered from the node tree and sorted by their place in the book, so that the
 * tests can speak of the first or the fourth. Positions and scales are read in world space, which
 * includes whatever the parents of a cell add.
 */
#include "game/views/layers/encounter/fragSelect/FragSelectLayer.h"
#include "game/views/layers/container/RootContainerLayer.h"
#include "platform/engine/text/Label.h"
#include "tests/support/GameTest.h"

#include <algorithm>

namespace qm {
namespace {

using FragSelectLayerTest = GameTest;

/// The book's cells on show, by their place in the book.
std::vector<const CardBookItem*> cellsOf(const Node& node) {
    std::vector<const CardBookItem*> cells;
    for (const Node* child : node.children()) {
        if (const auto* cell = dynamic_cast<const CardBookItem*>(child); cell && cell->isVisible())
            cells.push_back(cell);
        // The descent goes on below a hidden cell too; only the cell itself is left out.
        std::ranges::copy(cellsOf(*child), std::back_inserter(cells));
    }
    // Tree order need not be book order. The inner calls sort their own parts as well, but the
    // outermost sort settles the result.
    std::ranges::sort(cells, {}, &CardBookItem::mId);
    return cells;
}

TEST_F(FragSelectLayerTest, TheFragmentsStandRowByRowOnEachPage) {
    enterAs("veteran");
    BaseLayer* encounter = rootContainer().fun_Show("Encounter");
    ASSERT_NE(encounter, nullptr);
    const auto& book = encounter->add<FragSelectLayer>([](int) {});
    const std::vector<const CardBookItem*> cells = cellsOf(book);
    // Fatal, because the checks below read up to the fourth cell.
    ASSERT_GE(cells.size(), 4U) << "the veteran's bag holds fragments of four heroes or more";
    // Takes places counted from 1 and gives the world position of that cell's origin, so at(3)
    // reads cells[2].
    const auto at = [&](std::size_t n) { return cells[n - 1]->toWorld({}); };
    // The two above, from the left, then the two below, 140 apart and 185 between the rows.
    EXPECT_NEAR(at(2).x - at(1).x, 140, 0.01);
    EXPECT_NEAR(at(2).y, at(1).y, 0.01);
    EXPECT_NEAR(at(3).x, at(1).x, 0.01);
    EXPECT_NEAR(at(1).y - at(3).y, 185, 0.01);
    EXPECT_NEAR(at(4).x, at(2).x, 0.01);
}

/// How large a node stands on the screen against its own size.
double shownScale(const Node& node) {
    // Scales of the node and its parents multiply into this ratio. A node with no width of its own
    // has no meaningful scale here.
    return node.worldBounds().width / node.size().width;
}

/// The first node under `node` that shows a picture whose path begins with `prefix`.
const Node* showing(const Node& node, std::string_view prefix) {
    for (const Node* child : node.children()) {
        if (child->shownPicture().starts_with(prefix))
            return child;
        if (const Node* found = showing(*child, prefix))
            return found;
    }
    return nullptr;
}

TEST_F(FragSelectLayerTest, AFragmentIsDrawnAsTheSmallTileOfTheHeroPickers) {
    enterAs("veteran");
    BaseLayer* encounter = rootContainer().fun_Show("Encounter");
    ASSERT_NE(encounter, nullptr);
    const std::vector<const CardBookItem*> cells = cellsOf(encounter->add<FragSelectLayer>([](int) {}));
    ASSERT_FALSE(cells.empty());
    // The cell with the most stars is chosen so that there are gaps between stars to measure; with
    // a single star the spacing loop below would check nothing.
    const CardBookItem& cell = **std::ranges::max_element(cells, {}, [](const auto* c) { return c->data.star; });
    ASSERT_GE(cell.data.star, 2) << "a hero of the veteran's fragments has two stars or more";
    for (const auto& [picture, scale] :
         {std::pair{"common/card_bg/card_bg_big_", 0.55}, {"cards/player/", 0.55}, {"common/job_icon/", 0.65}}) {
        const Node* part = showing(cell, picture);
        ASSERT_TRUE(part) << picture;
        EXPECT_NEAR(shownScale(*part), scale, 0.001) << picture;
    }
    EXPECT_TRUE(showing(cell, "common/piece.png"));

    std::vector<double> stars;
    const Label* name = nullptr;
    // Stars and name are looked for among the cell's direct children, unlike the pictures above,
    // which may lie deeper.
    for (const Node* child : cell.children()) {
        if (child->shownPicture() == "common/card_star.png")
            stars.push_back(child->toWorld({}).x);
        if (const auto* label = dynamic_cast<const Label*>(child); label && label->text() == cell.data.name)
            name = label;
    }
    // The row of stars stops at five: a hero of three stars shows 3, and one of seven would show
    // 5.
    ASSERT_EQ(std::ssize(stars), std::min(cell.data.star, 5));
    // The difference is signed, so the stars must also be added from left to right.
    for (std::size_t n = 1; n < stars.size(); ++n)
        EXPECT_NEAR(stars[n] - stars[n - 1], 18, 0.01);
    ASSERT_TRUE(name);
    EXPECT_EQ(name->fontSize(), 14);
}

} // namespace
} // namespace qm
