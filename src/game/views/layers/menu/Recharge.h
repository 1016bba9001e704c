#pragma once

#include "game/views/layers/container/RootContainerLayer.h"

namespace qm {

/// Where every offer of more premium money leads.
inline void showRecharge() {
    rootContainer().fun_Show("Gold");
}

} // namespace qm
