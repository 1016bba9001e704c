#pragma once

#include "platform/engine/Node.h"

namespace qm {

/// The daily rewards of the ladder's ranks, from the static bands and their gift bags, with the player's own. A tap
/// beside its window closes it.
class RewardSummry : public Layer {
public:
    RewardSummry();

private:
    void addOwnRank(Node& window);
    void addRules(Node& window);
    void addBands(Node& window);
};

} // namespace qm
