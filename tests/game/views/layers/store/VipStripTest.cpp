/*
 * Checks that the words of the VIP strip, each a label of its own, join into an even line on two
 * screens. labelsOf() finds the labels of a line by their texts on the current screen, and the
 * test then compares each label's bounds with those of the one before it.
 */
#include "frame/base/BaseLayer.h"
#include "frame/managers/GameManager.h"
#include "platform/engine/text/Label.h"
#include "tests/support/GameTest.h"

#include <functional>
#include <string>
#include <vector>

namespace qm {
namespace {

using VipStripTest = GameTest;

/// The shown labels of the screen whose texts are these, in this order.
std::vector<const Label*> labelsOf(const std::vector<std::string>& texts) {
    // One slot for each text, in the order asked for; a text that is not found leaves its slot
    // null, so the caller can name the missing word.
    std::vector<const Label*> found(texts.size(), nullptr);
    const std::function<void(const Node&)> visit = [&](const Node& node) {
        if (const auto* label = dynamic_cast<const Label*>(&node)) {
            for (std::size_t index = 0; index < texts.size(); ++index) {
                // If several visible labels bear the same text, the one visited last is kept.
                if (label->text() == texts[index] && label->isVisible())
                    found[index] = label;
            }
        }
        for (const Node* child : node.children())
            visit(*child);
    };
    visit(*gameManager().CurrentLayer);
    return found;
}

TEST_F(VipStripTest, EachWordOfTheWayToTheNextLevelBeginsWhereTheOneBeforeEnds) {
    const struct {
        std::string_view screen;
        std::vector<std::vector<std::string>> lines;
    } cases[] = {
        {"Gold", {{"再充值", "750", "黄金即可成为", "VIP6"}}},
        {"Vip", {{"再充值", "750", "黄金即可"}, {"成为", "VIP6"}}},
    };
    // These 2250 points are what make the strips read 750 and VIP6; another value would need other
    // expected words.
    enterAs("veteran", {{"vipExp", 2250}});
    for (const auto& each : cases) {
        play("open " + std::string(each.screen));
        play("expect screen " + std::string(each.screen));
        for (const std::vector<std::string>& line : each.lines) {
            const std::vector<const Label*> labels = labelsOf(line);
            for (std::size_t index = 0; index < labels.size(); ++index)
                ASSERT_TRUE(labels[index]) << each.screen << ": " << line[index];
            // Starts at the second word, as the first has none before it. The Vip screen breaks
            // the sentence into two lines, so 成为 is not measured against 黄金即可.
            for (std::size_t index = 1; index < labels.size(); ++index) {
                const Rect before = labels[index - 1]->worldBounds();
                const Rect word = labels[index]->worldBounds();
                EXPECT_NEAR(word.x, before.right(), 0.5) << each.screen << ": " << line[index];
                EXPECT_NEAR(word.center().y, before.center().y, 0.5) << each.screen << ": " << line[index];
            }
        }
    }
}

} // namespace
} // namespace qm
