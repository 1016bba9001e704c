#include "game/views/layers/container/LayerContainer.h"
#include "game/views/public/layer/TableScrollLayer.h"
#include "tests/support/GameTest.h"

#include <functional>

namespace qm {
namespace {

class GiftBoxUILayerTest : public GameTest {
protected:
    /// How far the rows of the open gift box have moved while the list is dragged up.
    Vec2 listAfterADrag() {
        play("tap picture main_ui/gifts_n.png");
        play("expect text 开张贺礼 #3");
        const TableScrollLayer* grid = nullptr;
        const std::function<void(const Node&)> find = [&](const Node& node) {
            if (const auto* found = dynamic_cast<const TableScrollLayer*>(&node))
                grid = found;
            for (const Node* child : node.children())
                find(*child);
        };
        find(layerContainer());
        if (!grid) {
            ADD_FAILURE() << "no list";
            return {};
        }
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

} // namespace
} // namespace qm
