/*
 * Opens the gift box from the main screen and measures its list there: whether the rows move under
 * a drag, and how wide a description is laid out. The tests seed the account with gift ids, let
 * scripted steps tap and drag, then read positions and sizes from the nodes found under
 * layerContainer().
 */
#include "frame/managers/NativeDbManager.h"
#include "game/views/layers/container/LayerContainer.h"
#include "game/views/layers/giftbox/GiftBoxItem.h"
#include "game/views/public/layer/TableScrollLayer.h"
#include "platform/engine/widgets/Button.h"
#include "tests/support/GameTest.h"
#include "tests/support/Nodes.h"

namespace qm {
namespace {

class GiftBoxUILayerTest : public GameTest {
protected:
    /// How far the rows of the open gift box have moved while the list is dragged up.
    Vec2 listAfterADrag() {
        play("tap picture main_ui/gifts_n.png");
        // Both callers seed at least three boxes, so waiting for the third title means the rows
        // are there before they are measured.
        play("expect text 开张贺礼 #3");
        const std::vector<const TableScrollLayer*> grids = nodesOf<const TableScrollLayer>(layerContainer());
        // ASSERT cannot be used in a function that returns a value. The zero returned here would
        // satisfy the three-box check by itself, so it is ADD_FAILURE that fails the test.
        if (grids.empty()) {
            ADD_FAILURE() << "no list";
            return {};
        }
        const TableScrollLayer* grid = grids.back();
        const Vec2 before = grid->contentPosition();
        play("drag 480 200 480 400");
        return grid->contentPosition() - before;
    }
};

TEST_F(GiftBoxUILayerTest, OnlyAListOfMoreThanThreeBoxesScrolls) {
    enterAs("rookie", {{"giftBox", Value::row(7300, 7300, 7300)}});
    EXPECT_EQ(listAfterADrag(), Vec2()) << "three boxes";
    enterAs("rookie", {{"giftBox", Value::row(7300, 7300, 7300, 7300)}});
    EXPECT_NE(listAfterADrag(), Vec2()) << "four boxes";
}

TEST_F(GiftBoxUILayerTest, ADescriptionWrapsAt340BesideTheClaimButton) {
    enterAs("rookie", {{"giftBox", Value::row(7300)}});
    play("tap picture main_ui/gifts_n.png");
    play("expect text 开张贺礼");
    const std::vector<const GiftBoxItem*> rows = nodesOf<const GiftBoxItem>(layerContainer());
    ASSERT_FALSE(rows.empty());
    const GiftBoxItem* row = rows.front();
    // The label has no name to find it by, so it is picked out by the words that the static data
    // holds for this gift.
    const std::string& words = staticData().GiftBagData.orBlank(row->giftId).description;
    const Label* description = nullptr;
    for (const Node* child : row->children())
        if (const auto* label = dynamic_cast<const Label*>(child); label && label->text() == words)
            description = label;
    ASSERT_TRUE(description);
    EXPECT_EQ(description->size().width, 340);
    EXPECT_LT(description->worldBounds().right(), row->btn->worldBounds().x);
}

} // namespace
} // namespace qm
