#pragma once

#include "game/views/layers/bag/BagItemNode.h"

#include <span>
#include <vector>

namespace qm {

/// One line of the bag's list: a shelf with up to three cells.
class ListLineItem : public Node {
public:
    static constexpr Size kSize{360, 110};

    /// Line `line` (from 1) of those that the items fill; an empty shelf beyond them.
    ListLineItem(std::span<const BagItem> items, int line, BagItemNode::Use use = BagItemNode::Use::List);

    static int fun_CountLine(std::span<const BagItem> items);

    const std::vector<Handle<BagItemNode>>& cells() const { return cells_; }

private:
    std::vector<Handle<BagItemNode>> cells_;
};

} // namespace qm
