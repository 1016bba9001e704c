#pragma once

#include "game/data/battle/CombatCardLevelupInfo.h"
#include "platform/engine/Node.h"

#include <vector>

namespace qm {

/// One fighter under an exp bar that runs through what it gained, with its feet on the node's position. Its skeleton
/// must be loaded.
class TaskResultCardNode : public Node {
public:
    explicit TaskResultCardNode(const CombatCardLevelupInfo& gain);

private:
    void celebrateLevelUp();

    Handle<class Skeleton> figure_;
    Handle<Node> expText_;
};

/// The fighters of a battle in a row, from right to left around the node's position. A spinner shows while they load.
class TaskResultCardLayer : public Node {
public:
    explicit TaskResultCardLayer(std::vector<CombatCardLevelupInfo> cardExps);

private:
    void addCards();

    std::vector<CombatCardLevelupInfo> cardExps_;
};

} // namespace qm
