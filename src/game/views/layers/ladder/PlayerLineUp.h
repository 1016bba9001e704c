#pragma once

#include "game/data/ladder/LadderMainInfo.h"
#include "platform/engine/Node.h"

namespace qm {

/// A rival's defence, company and signature, over the ladder. A tap beside its window closes it.
class PlayerLineUp : public Layer {
public:
    explicit PlayerLineUp(const LadderEnemyInfo& rival);
};

} // namespace qm
