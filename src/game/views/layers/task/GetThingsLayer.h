#pragma once

#include "game/data/battle/PVECombatMainInfo.h"
#include "game/views/layers/task/RewardTuple.h"
#include "platform/engine/Node.h"

#include <string_view>
#include <vector>

namespace qm {

/// The popup that shows what a claimed task gives, around the node's position. It closes at its button or at a touch
/// beside it, and leaves the level-up page behind if the player's level has risen since it was made.
class GetThingsLayer : public Node {
public:
    /// Puts a popup over the screens of the game scene.
    static GetThingsLayer& create(std::string_view title, const std::vector<RewardTuple>& rewards);

    /// Only the first three rewards are shown.
    GetThingsLayer(std::string_view title, const std::vector<RewardTuple>& rewards);

    void fun_close();

private:
    void addTitle(std::string_view title);
    void addReward(RewardTuple reward, Vec2 place);

    OldUserInfo oldInfo_;
};

} // namespace qm
