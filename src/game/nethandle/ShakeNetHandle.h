#pragma once

#include "base/BaseNetHandle.h"

namespace qm {

/// The encounter's module. The settle of a replayed fight stores nothing: its rewards came with the fight.
class ShakeNetHandle : public BaseNetHandle {
public:
    ShakeNetHandle() : BaseNetHandle(NetModule::shake::name) {}
};

} // namespace qm
