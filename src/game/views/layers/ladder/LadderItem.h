#pragma once

#include "game/data/ladder/LadderMainInfo.h"
#include "platform/engine/Node.h"

#include <functional>

namespace qm {

/// One rival: portrait, level and name, and with `challenge` also the rank, the power and the challenge button.
/// Laid out around its position.
class LadderItem : public Node {
public:
    using Callback = std::function<void(const LadderEnemyInfo&)>;

    LadderItem(LadderEnemyInfo rival, bool challenge);

    /// Each is called with the rival; either may be empty.
    void initFunc(Callback onPortrait, Callback onChallenge);

private:
    LadderEnemyInfo rival_;
    Callback onPortrait_;
    Callback onChallenge_;
};

} // namespace qm
