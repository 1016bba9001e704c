#include "game/views/layers/encounter/fragSelect/FragSelectLayer.h"
#include "game/views/layers/container/RootContainerLayer.h"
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
        std::ranges::copy(cellsOf(*child), std::back_inserter(cells));
    }
    std::ranges::sort(cells, {}, &CardBookItem::mId);
    return cells;
}

TEST_F(FragSelectLayerTest, TheFragmentsStandRowByRowOnEachPage) {
    enterAs("veteran");
    BaseLayer* encounter = rootContainer().fun_Show("Encounter");
    ASSERT_NE(encounter, nullptr);
    const auto& book = encounter->add<FragSelectLayer>([](int) {});
    const std::vector<const CardBookItem*> cells = cellsOf(book);
    ASSERT_GE(cells.size(), 4U) << "the veteran's bag holds fragments of four heroes or more";
    const auto at = [&](std::size_t n) { return cells[n - 1]->toWorld({}); };
    // The two above, from the left, then the two below, 140 apart and 185 between the rows.
    EXPECT_NEAR(at(2).x - at(1).x, 140, 0.01);
    EXPECT_NEAR(at(2).y, at(1).y, 0.01);
    EXPECT_NEAR(at(3).x, at(1).x, 0.01);
    EXPECT_NEAR(at(1).y - at(3).y, 185, 0.01);
    EXPECT_NEAR(at(4).x, at(2).x, 0.01);
    EXPECT_NEAR(cells[0]->scaleX(), 0.74, 0.001);
}

} // namespace
} // namespace qm
