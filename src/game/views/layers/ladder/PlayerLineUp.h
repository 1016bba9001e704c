#pragma once

#include "game/data/ladder/LadderMainInfo.h"
#include "platform/engine/Node.h"

namespace qm {

/// A rival's defence, company and signature, over the ladder. A tap beside its window closes it.
class PlayerLineUp : public Layer {
public:
    explicit PlayerLineUp(const LadderEnemyInfo& rival);
};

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

/// The window of a ladder panel, in the middle of the design area: a tap beside it closes the panel.
Node& addLadderWindow(Layer& panel, std::string_view titleKey);

} // namespace qm
