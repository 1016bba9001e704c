#pragma once

#include "frame/base/BaseContainer.h"
#include "frame/base/BaseLayer.h"

#include <any>
#include <string_view>

namespace qm {

/// Holds the battles and their results. Its screens have no level gate.
class FightContainer : public BaseContainer {
public:
    FightContainer() : BaseContainer(Container::FIGHT) {}

    /// `fun_Show`, with this container in place of the root container and the heads-up bar. When no screen opens, the
    /// containers stay as they were.
    BaseLayer* enter(std::string_view name);
    /// The way back: `fun_Show` of the root container, and the heads-up bar again. When no screen opens, the containers
    /// stay as they were.
    BaseLayer* leave(std::string_view name);
};

/// Throws outside the game scene.
FightContainer& fightContainer();

} // namespace qm
