/*
 * Reaches the shop by the taps a player would make and checks how each of its cells is laid out.
 * The icon, the price and the name are picked out of a cell by type and compared in world
 * coordinates, where y grows upwards and a Rect's y is its lower edge.
 */
#include "game/views/layers/container/LayerContainer.h"
#include "game/views/layers/store/StoreShopItem.h"
#include "game/views/public/item/PriceItem.h"
#include "game/views/public/node/IconNode.h"
#include "platform/engine/nodes/NineSlice.h"
#include "tests/support/GameTest.h"
#include "tests/support/Nodes.h"

namespace qm {
namespace {

using ShopSlotTest = GameTest;

TEST_F(ShopSlotTest, ThePictureStandsAboveTheMiddleOverThePriceAndTheName) {
    enterAs("veteran");
    play("tap picture top_ui/shop_n.png");
    play("tap picture store_ui/item_buy.png");
    play("expect screen SHOP");
    const std::vector<const StoreShopItem*> cells = nodesOf<const StoreShopItem>(layerContainer());
    // With no cells the loop below would check nothing and still pass.
    ASSERT_FALSE(cells.empty());
    for (const StoreShopItem* cell : cells) {
        const IconNode* icon = nullptr;
        const PriceItem* price = nullptr;
        const Label* name = nullptr;
        // Looks at direct children only; of two children of one type the later would be kept.
        for (const Node* child : cell->children()) {
            if (const auto* found = dynamic_cast<const IconNode*>(child))
                icon = found;
            if (const auto* found = dynamic_cast<const PriceItem*>(child))
                price = found;
            if (const auto* found = dynamic_cast<const Label*>(child))
                name = found;
        }
        ASSERT_TRUE(icon && price && name);
        EXPECT_EQ(icon->position(), Vec2(0, 30));
        // The price is measured by its NineSlice child, not by the PriceItem node around it.
        const NineSlice* pill = nullptr;
        for (const Node* child : price->children())
            if (const auto* found = dynamic_cast<const NineSlice*>(child))
                pill = found;
        ASSERT_TRUE(pill);
        EXPECT_EQ(pill->size().height, 52);
        const Rect picture = icon->worldBounds();
        const Rect shownPrice = pill->worldBounds();
        EXPECT_LT(shownPrice.top(), picture.y) << "the price stays below the picture";
        EXPECT_LT(name->worldBounds().center().y, shownPrice.y) << "and the name below the price";
        // The limit lies 100 below the cell's origin, turned into world coordinates to compare
        // with the name's lower edge.
        EXPECT_GE(name->worldBounds().y, cell->toWorld({0, -100}).y) << "inside the cell";
    }
}

} // namespace
} // namespace qm
