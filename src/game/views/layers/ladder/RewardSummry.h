#pragma once

#include "platform/engine/Node.h"

namespace qm {

/// The daily rewards of the ladder's ranks, from the static bands and their gift bags, with the player's own, on one
/// page that scrolls under the title. A tap beside its window closes it.
class RewardSummry : public Layer {
public:
    RewardSummry();

private:
    // Each builds on the scrolling page, from its top down.
    void addOwnRank(Node& page);
    void addRules(Node& page);
    void addBands(Node& page);
};

} // namespace qm
