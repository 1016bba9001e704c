#pragma once

#include "platform/engine/text/Label.h"
#include "platform/engine/widgets/ScrollView.h"

#include <vector>

namespace qm {

/// A scroll view whose items stand one after another, from the top or from the left. Each takes the room of its own
/// unscaled size, whatever its anchor. The list follows by the next frame when an item is resized or removed.
class ListView : public ScrollView {
public:
    using ScrollView::ScrollView;

    /// Makes an item at the end: `auto& row = list.pushItem(Size(400, 60));` gives a plain node to fill.
    template <std::derived_from<Node> T = Node, class... Args>
    T& pushItem(Args&&... args) {
        return insertItem<T>(items_.size(), std::forward<Args>(args)...);
    }
    /// Makes an item before the one at `index`, which counts from 0.
    template <std::derived_from<Node> T = Node, class... Args>
    T& insertItem(std::size_t index, Args&&... args) {
        T& item = content().add<T>(std::forward<Args>(args)...);
        enlist(index, item);
        return item;
    }
    /// Makes an item, at the end, of a node that has a parent: a factory's, made with `.parent = &list.content()`.
    void appendItem(Node& item);
    /// The same, before the item at `index`.
    void placeItem(std::size_t index, Node& item);
    void removeAllItems();
    std::vector<Node*> items() const;

    /// The room between two items; below 0 they overlap.
    void setItemMargin(double margin);
    /// Where the items of a vertical list stand across it; at first in the middle, as those of a horizontal list do.
    void setItemAlign(Align align);
    /// Places the items now.
    void refreshView();

protected:
    void update(double seconds) override;

private:
    struct Item {
        Handle<Node> node;
        Size placedSize;
    };

    void enlist(std::size_t index, Node& item);

    std::vector<Item> items_;
    double margin_ = 0;
    Align align_ = Align::Center;
};

} // namespace qm
