#pragma once

#include "platform/engine/Node.h"

namespace qm {

struct CombatCardLevelupInfo;

/// One card's level and the exp that it gained in a battle, around the node's position.
class TaskResultCardExpNode : public Node {
public:
    explicit TaskResultCardExpNode(const CombatCardLevelupInfo& gain);

private:
    void celebrateLevelUp();
};

} // namespace qm
