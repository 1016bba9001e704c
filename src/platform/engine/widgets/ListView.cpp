/*
 * Keeps handles to its items in order and lays them out in two passes: the first adds up their
 * lengths to size the content, the second places each one. Every change to the list ends in
 * `refreshView`, and `update` calls it too when an item has vanished or changed its size since it
 * was last placed.
 */
#include "platform/engine/widgets/ListView.h"

#include <algorithm>

namespace qm {
namespace {

/// Moves a node so that, unscaled, it would cover the rectangle from `corner`.
void placeCorner(Node& node, Vec2 corner) {
    const Vec2 scale(node.scaleX(), node.scaleY());
    // The bounding box depends on the scale, so it is measured at 1 and the scale is put back
    // afterwards.
    node.setScale(1);
    node.setPosition(node.position() + corner - node.boundingBox().origin());
    node.setScale(scale.x, scale.y);
}

} // namespace

void ListView::appendItem(Node& item) {
    placeItem(items_.size(), item);
}

void ListView::placeItem(std::size_t index, Node& item) {
    if (item.parent() != &content())
        item.moveToParent(content());
    enlist(index, item);
}

void ListView::enlist(std::size_t index, Node& item) {
    // An index beyond the end appends.
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(std::min(index, items_.size())), {item});
    refreshView();
}

void ListView::removeAllItems() {
    // The entries are left to `refreshView`, which drops those whose node is gone.
    content().removeAllChildren();
    refreshView();
}

std::vector<Node*> ListView::items() const {
    std::vector<Node*> nodes;
    for (const Item& item : items_) {
        if (item.node)
            nodes.push_back(item.node.get());
    }
    return nodes;
}

void ListView::setItemMargin(double margin) {
    margin_ = margin;
    refreshView();
}

void ListView::setItemAlign(Align align) {
    align_ = align;
    refreshView();
}

void ListView::refreshView() {
    std::erase_if(items_, [](const Item& item) { return !item.node; });
    const bool horizontal = direction() == Direction::Horizontal;
    const auto lengthOf = [horizontal](Size size) { return horizontal ? size.width : size.height; };

    // Starts one margin short, as there is one gap fewer than items: three of 60 with margin 10
    // give -10 + 3 * 70 = 200.
    double length = -margin_;
    for (Item& item : items_) {
        item.placedSize = item.node->size();
        length += lengthOf(item.placedSize) + margin_;
    }
    setContentSize(horizontal ? Size(length, 0) : Size(0, length));

    const Size room = content().size();
    double start = 0;
    for (const auto& [node, size] : items_) {
        placeCorner(*node, horizontal ? Vec2(start, (room.height - size.height) / 2)
                                      : Vec2((room.width - size.width) * shareBefore(align_),
                                             room.height - start - size.height));
        start += lengthOf(size) + margin_;
    }
}

void ListView::update(double seconds) {
    if (std::ranges::any_of(items_,
                            [](const Item& item) { return !item.node || item.node->size() != item.placedSize; }))
        refreshView();
    ScrollView::update(seconds);
}

} // namespace qm
