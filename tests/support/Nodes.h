#pragma once

#include "platform/engine/Node.h"

#include <vector>

namespace qm {

/// Every node of type `T` at or below `root`, each before its children. `T` may be const.
template <class T>
std::vector<T*> nodesOf(const Node& root) {
    std::vector<T*> found;
    const auto walk = [&found](const auto& self, Node& node) -> void {
        if (auto* match = dynamic_cast<T*>(&node))
            found.push_back(match);
        for (Node* child : node.children())
            self(self, *child);
    };
    // The engine hands out the children of a const node as it keeps them; so the root is taken the same way.
    walk(walk, const_cast<Node&>(root));
    return found;
}

} // namespace qm
