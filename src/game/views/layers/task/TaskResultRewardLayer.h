#pragma once

#include "game/data/battle/CombatCardLevelupInfo.h"
#include "platform/engine/Node.h"

#include <vector>

namespace qm {

struct CombatRewardInfo;
struct Reward;

/// The page of a won battle, laid out around the node's position: its stars, exp and coins, what each card gained, and
/// the drops. A drop without a static row is left out.
class TaskResultRewardLayer : public Node {
public:
    explicit TaskResultRewardLayer(const CombatRewardInfo& outcome);

private:
    void addStars(int stars);
    void addInfoRow(const Reward& reward);
    void addDivider();
    void addCardRow(const std::vector<CombatCardLevelupInfo>& cardExps);
    void addDrops(const Reward& reward);
};

} // namespace qm
