/*
 * Holds a finger on a gift's icon and checks the tooltip that appears, then lifts it and checks
 * that the tooltip is gone. The same steps run on two owners of such an icon, the box and the
 * picker's choice, both showing one item record kept by the fixture. Touches are sent to the
 * engine directly at the icon's world position.
 */
#include "game/data/friend/FriendMainInfo.h"
#include "game/views/layers/friends/AskPropsLayer.h"
#include "game/views/public/layer/ButtonLayer.h"
#include "platform/engine/text/Label.h"
#include "rules/tables/ItemRows.h"
#include "tests/support/FrameTest.h"

namespace qm {
namespace {

class WishTest : public FrameTest {
protected:
    WishTest() { flowers.PropsInfo = &flowersRow; }

    // Declared before the gift info that points to it, so it is destroyed after it.
    const PropsRow flowersRow{.sysId = 1061, .name = "鲜花", .pic = 1061, .remark = "送给好友的一份心意。"};
    AskGiftInfo flowers;
    Scene& page = engine.runScene();
};

// The gift's name in bright yellow over its description at 20 points, the tooltip's top right 30 points right of the
// icon and 150 above it; the lift takes the tooltip away and marks a choice of the picker.
TEST_F(WishTest, AHeldGiftTellsAboutItselfAboveAndRightOfItsIcon) {
    auto& box = page.addAt<AskBox>({500, 200});
    box.Init(flowersRow);
    int marked = 0;
    auto& choice = page.addAt<AskPropsItem>({800, 200}, flowers, page, [&](AskPropsItem&) { ++marked; });
    // Both types are handled as plain nodes, so the loop relies only on each having the icon
    // button as a direct child.
    for (Node* owner : {static_cast<Node*>(&box), static_cast<Node*>(&choice)}) {
        const auto children = owner->children();
        const auto icon = std::ranges::find_if(
            children, [](const Node* child) { return dynamic_cast<const ButtonLayer*>(child) != nullptr; });
        ASSERT_NE(icon, children.end());
        // The icon's position is relative to its owner and touches are in world space, hence the
        // conversion.
        const Vec2 place = owner->toWorld((*icon)->position());
        engine.touches().begin(0, place);
        const auto* remark = dynamic_cast<const Label*>(nodeShowing("送给好友的一份心意。"));
        ASSERT_NE(remark, nullptr);
        const Label* name = nullptr;
        // The name is sought among the siblings of the description, so the same word elsewhere on
        // the page does not count.
        for (const Node* line : remark->parent()->children()) {
            if (line->shownText() == "鲜花")
                name = dynamic_cast<const Label*>(line);
        }
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->color(), (Color{254, 246, 0}));
        EXPECT_EQ(remark->fontSize(), 20);
        EXPECT_EQ(remark->color(), Color::white());
        // Measured while the finger is still down, since the lift removes the tooltip.
        const Rect tooltip = remark->parent()->worldBounds();
        EXPECT_EQ(Vec2(tooltip.right(), tooltip.top()), place + Vec2(30, 150));
        engine.touches().end(0, place);
        EXPECT_FALSE(shows("送给好友的一份心意。"));
    }
    // Two lifts give one mark, because only the choice was given a callback.
    EXPECT_EQ(marked, 1);
}

} // namespace
} // namespace qm
