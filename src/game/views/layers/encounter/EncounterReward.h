#pragma once

#include "platform/engine/Node.h"

namespace qm {

/// The encounter's rules over its screen. A tap beside the window closes it.
class EncounterReward : public Layer {
public:
    EncounterReward();
};

} // namespace qm
