/*
 * Places up to three cells of the whole item list on one shelf, and counts the shelves a list
 * needs.
 */
#include "game/views/layers/bag/ListLineItem.h"

#include "platform/engine/nodes/Sprite.h"

namespace qm {
namespace {

constexpr int kCellsPerLine = 3;
constexpr double kCellPitch = 107;

} // namespace

ListLineItem::ListLineItem(std::span<const BagItem> items, int line, BagItemNode::Use use) : Node(kSize) {
    addAt<Sprite>(kSize.center(), "bag_ui/item_box.png");
    for (int column = 0; column < kCellsPerLine; ++column) {
        const Vec2 place = kSize.center() + Vec2((column - 1) * kCellPitch, 0);
        if (const int index = (line - 1) * kCellsPerLine + column; index < std::ssize(items))
            cells_.emplace_back(addAt<BagItemNode>(place, items[index], use));
    }
}

int ListLineItem::fun_CountLine(std::span<const BagItem> items) {
    // Rounds up: 7 items give 9 / 3 = 3 lines, none give 0.
    return (static_cast<int>(items.size()) + kCellsPerLine - 1) / kCellsPerLine;
}

} // namespace qm
